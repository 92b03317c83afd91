#pragma once

#include <QObject>

// A transfer that runs by itself once started. It is driven by what arrives
// and by ticks that carry the time (milliseconds of a steady clock), so its
// pacing and watchdog follow the time it is given and tests can step it.
class TransferJob : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 Never = -1;

    // When the job next has something to do, or Never.
    virtual qint64 nextDue() const = 0;
    // Does what is due at time now.
    virtual void tick(qint64 now) = 0;

signals:
    // nextDue() has changed outside a tick.
    void scheduleChanged();
};
