#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class TransferJob;

// Drives a job with the time of a steady clock: a precise single-shot timer
// wakes it when its next step is due. The tick itself goes through the event
// queue, so a reply that is already queued is handled before a watchdog
// judges that none came.
class TransferTicker : public QObject {
    Q_OBJECT

public:
    explicit TransferTicker(TransferJob &job);

    // Milliseconds since the ticker was made.
    qint64 now() const;

private:
    void arm();
    void fire();

    TransferJob &m_job;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
