#include "transfer/core/BankReceiveJob.h"

using TransferJobs::ReceivedDump;

BankReceiveJob::BankReceiveJob(std::function<void(const Request &)> send) : m_send(std::move(send)) {}

void BankReceiveJob::setPause(int milliseconds)
{
    m_pause = milliseconds;
    if (m_state == State::Pausing)
        emit scheduleChanged();
}

void BankReceiveJob::start(const Request &first, qint64 now)
{
    m_pending = first;
    m_pendingSent = false;
    m_pendingResent = false;
    m_wrongAsked = false;
    m_answeredTwiceAsked.clear();
    m_slowest = 0;
    send(now);
    emit scheduleChanged();
}

bool BankReceiveJob::requestOut() const
{
    return m_state != State::Idle && m_pendingSent;
}

ReceivedDump BankReceiveJob::arrived(int bank, int program, qint64 now)
{
    const int slot = bank * 100 + program;
    if (requestOut() && m_pending.bank == bank && m_pending.program == program) {
        m_slowest = qMax(m_slowest, now - m_firstSent);
        if (m_pendingResent)
            m_answeredTwiceAsked.insert(slot);
        return ReceivedDump::Asked;
    }
    if (m_answeredTwiceAsked.contains(slot))
        return ReceivedDump::Repeated;
    // Asked again once, after the pause; should the instrument keep
    // answering wrongly, the watchdog's question follows.
    if (m_state == State::Waiting && !m_wrongAsked) {
        m_wrongAsked = true;
        m_since = now;
        m_state = State::Pausing;
        emit scheduleChanged();
    }
    return ReceivedDump::Unasked;
}

void BankReceiveJob::handOver(const Request &next, qint64 now)
{
    if (m_state == State::Idle)
        return;
    m_pending = next;
    m_pendingSent = false;
    m_pendingResent = false;
    m_wrongAsked = false;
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

void BankReceiveJob::askAgain(qint64 now)
{
    if (m_state != State::Waiting && m_state != State::Asking && m_state != State::Stalled)
        return;
    send(now);
    emit scheduleChanged();
}

void BankReceiveJob::stop()
{
    m_state = State::Idle;
    emit scheduleChanged();
}

qint64 BankReceiveJob::watchdogPeriod() const
{
    return qMax<qint64>(WatchdogPeriod, 2 * m_slowest);
}

qint64 BankReceiveJob::nextDue() const
{
    switch (m_state) {
    case State::Pausing:
        return m_since + m_pause;
    case State::Waiting:
        return m_since + watchdogPeriod();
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
    if (m_pendingSent)
        m_pendingResent = true;
    else
        m_firstSent = now;
    m_pendingSent = true;
    m_since = now;
    m_state = State::Waiting;
    m_send(m_pending);
}
