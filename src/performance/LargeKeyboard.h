#pragma once

#include "performance/core/PianoKeys.h"

#include <QString>
#include <QWidget>

// The large keyboard: keys drawn from their own pictures, a press that may
// slide across keys, keys lit on the host's request, and a one-line status
// text under the keys.
class LargeKeyboard : public QWidget {
    Q_OBJECT

public:
    explicit LargeKeyboard(QWidget *parent = nullptr);

    QColor Backcolor = QColor(0x29, 0x29, 0x29);
    LargeKeyboardKeys &keys() { return m_keys; }
    const LargeKeyboardKeys &keys() const { return m_keys; }
    QString statusText() const { return m_status; }

    void PaintKeyDN(int key);
    void PaintKeyUP(int key);
    void SetParamerStat(const QString &text);

signals:
    void Key_OFF(int key);
    void Key_ON(int key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void raise(const QList<LargeKeyboardKeys::Change> &changes);

    LargeKeyboardKeys m_keys;
    QString m_status;
    bool m_pressed = false; // a taken press lasts
};
