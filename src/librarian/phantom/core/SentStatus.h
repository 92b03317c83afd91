#pragma once

#include <QString>
#include <QtGlobal>

// The Phantom window's status line: "-" at first, "Sent: " and the program's
// name after an audition, empty again a second after the last audition. Time
// comes in from outside, in milliseconds.
class SentStatus {
public:
    static constexpr qint64 ShowMs = 1000;

    void sent(const QString &name, qint64 now);
    // Empties the line once ShowMs have passed since the last send; true
    // when it did.
    bool tick(qint64 now);
    // Milliseconds until the line is to be emptied; 0 when nothing waits.
    qint64 remaining(qint64 now) const;
    const QString &text() const { return m_text; }

private:
    QString m_text = QStringLiteral("-");
    qint64 m_sentAt = 0;
    bool m_waiting = false;
};
