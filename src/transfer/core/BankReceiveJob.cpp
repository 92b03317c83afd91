#include "transfer/core/BankReceiveJob.h"

BankReceiveJob::BankReceiveJob(std::function<void(const Request &)> send) : m_send(std::move(send)) {}

void BankReceiveJob::setPause(int milliseconds)
{
    m_pause = milliseconds;
    if (m_state == State::Pausing)
        emit scheduleChanged();
}

void BankReceiveJob::start(const Request &first)
{
    m_pending = first;
    m_state = State::WaitingFirst;
    m_send(first);
    emit scheduleChanged();
}

void BankReceiveJob::handOver(const Request &next, qint64 now)
{
    if (m_state == State::Idle)
        return;
    const bool underWay = m_state == State::Pausing || m_state == State::Waiting || m_state == State::Asking;
    if (underWay && next == m_pending)
        return;
    m_pending = next;
    m_since = now;
    m_state = State::Pausing;
    emit scheduleChanged();
}

void BankReceiveJob::answer(bool again, qint64 now)
{
    if (m_state != State::Asking)
        return;
    if (again) {
        send(now);
    } else {
        m_state = State::Stalled;
    }
    emit scheduleChanged();
}

void BankReceiveJob::stop()
{
    m_state = State::Idle;
    emit scheduleChanged();
}

qint64 BankReceiveJob::nextDue() const
{
    switch (m_state) {
    case State::Pausing:
        return m_since + m_pause;
    case State::Waiting:
        return m_since + WatchdogPeriod;
    default:
        return Never;
    }
}

void BankReceiveJob::tick(qint64 now)
{
    const qint64 due = nextDue();
    if (due == Never || now < due)
        return;
    if (m_state == State::Pausing) {
        send(now);
        return;
    }
    m_state = State::Asking;
    emit questionDue();
}

void BankReceiveJob::send(qint64 now)
{
    m_since = now;
    m_state = State::Waiting;
    m_send(m_pending);
}
