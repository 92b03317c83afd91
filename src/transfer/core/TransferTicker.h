#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class TransferJob;

// Drives a job with the time of a steady clock: a precise single-shot timer
// wakes it when its next step is due. The tick itself goes through the event
// queue, so a reply that is already queued is handled before a watchdog
// judges that none came.
class TransferTicker : public QObject {
    Q_OBJECT

public:
    explicit TransferTicker(TransferJob &job);

    using Clock = std::function<qint64()>;

    // Milliseconds since the ticker was made, or the time of the clock set.
    qint64 now() const;
    // Takes the time from elsewhere (tests step it).
    void setClock(Clock clock);
    // Does what is due now and waits for the next step.
    void step();

private:
    void arm();

    TransferJob &m_job;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    Clock m_clock;
};
