/*
 * Wakes a TransferJob when its next step is due, with a single-shot timer that is rearmed after
 * every step and whenever the job signals a schedule change.
 */
#include "transfer/core/TransferTicker.h"

#include "transfer/core/TransferJob.h"

TransferTicker::TransferTicker(TransferJob &job) : m_job(job)
{
    m_elapsed.start();
    m_timer.setSingleShot(true);
    // A coarse timer may fire 5 % early: 48 ms for a pause of 51.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { QMetaObject::invokeMethod(this, &TransferTicker::step, Qt::QueuedConnection); });
    connect(&job, &TransferJob::scheduleChanged, this, &TransferTicker::arm);
}

qint64 TransferTicker::now() const
{
    return m_clock ? m_clock() : m_elapsed.elapsed();
}

void TransferTicker::setClock(Clock clock)
{
    m_clock = std::move(clock);
    arm();
}

void TransferTicker::arm()
{
    const qint64 due = m_job.nextDue();
    if (due == TransferJob::Never) {
        m_timer.stop();
        return;
    }
    // A step already overdue fires at once: due 100 at now 130 gives max(0, -30) = 0 ms.
    m_timer.start(int(qMax<qint64>(0, due - now())));
}

void TransferTicker::step()
{
    m_job.tick(now());
    arm();
}
