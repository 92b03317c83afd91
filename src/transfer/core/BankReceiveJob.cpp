/*
 * Drives a receive of program dumps as a state machine ticked by the caller's clock. send() puts
 * the pending request out and enters Waiting. arrived() sorts each incoming dump against the
 * pending slot and the late-answer table. handOver() queues the next request behind the pause.
 * tick() sends once the pause is over, or raises the watchdog question after watchdogPeriod().
 * scheduleChanged goes out whenever nextDue may have moved, and questionStale whenever an open
 * question is overtaken.
 */
#include "transfer/core/BankReceiveJob.h"

using TransferJobs::ReceivedDump;

namespace {

int slotOf(int bank, int program)
{
    // Example: bank 2, program 17 gives slot 217; distinct slots need program below 100.
    return bank * 100 + program;
}

}

BankReceiveJob::BankReceiveJob(std::function<void(const Request &)> send) : m_send(std::move(send)) {}

void BankReceiveJob::setPause(int milliseconds)
{
    m_pause = milliseconds;
    if (m_state == State::Pausing)
        emit scheduleChanged();
}

void BankReceiveJob::start(const Request &first, qint64 now)
{
    // Begun again while a request is out: its answer may still come, and is
    // stored without moving or redirecting the new run, as are late answers
    // of the old run.
    if (requestOut())
        m_lateAnswers.insert(slotOf(m_pending.bank, m_pending.program), m_lastSent);
    dropQuestion();
    m_pending = first;
    m_pendingSent = false;
    m_pendingResent = false;
    m_wrongAsked = false;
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
    const int slot = slotOf(bank, program);
    if (requestOut() && m_pending.bank == bank && m_pending.program == program) {
        noteAnswer(m_lastSent, now);
        // A resent request may still get another reply; keeping its slot with the last sending
        // lets that copy count as Repeated instead of Unasked.
        if (m_pendingResent || m_lateAnswers.contains(slot))
            m_lateAnswers.insert(slot, m_lastSent);
        return ReceivedDump::Asked;
    }
    if (const auto repeated = m_lateAnswers.constFind(slot); repeated != m_lateAnswers.cend()) {
        // A repeat still feeds the slowest answer, measured from its request's last sending.
        noteAnswer(*repeated, now);
        return ReceivedDump::Repeated;
    }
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
    // Ignored when stopped, so a late dump handler call cannot restart the receive.
    if (m_state == State::Idle)
        return;
    dropQuestion();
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
        // Sending again returns to Waiting; Stalled has no due time, so tick does nothing until
        // askAgain, start or stop.
        send(now);
    } else {
        m_state = State::Stalled;
    }
    emit scheduleChanged();
}

void BankReceiveJob::askAgain(qint64 now)
{
    // Idle and Pausing are left alone: either no request is wanted or one is about to leave
    // anyway.
    if (m_state != State::Waiting && m_state != State::Asking && m_state != State::Stalled)
        return;
    dropQuestion();
    send(now);
    emit scheduleChanged();
}

void BankReceiveJob::stop()
{
    dropQuestion();
    m_state = State::Idle;
    emit scheduleChanged();
}

// Counted from the last sending, an answer never holds the time a question
// stood open before that sending.
void BankReceiveJob::noteAnswer(qint64 sent, qint64 now)
{
    // Example: sent at 1000, answered at 1700, gives 700, so the watchdog period becomes 1400.
    if (now - sent <= m_slowest)
        return;
    m_slowest = now - sent;
    if (m_state == State::Waiting)
        emit scheduleChanged();
}

qint64 BankReceiveJob::watchdogPeriod() const
{
    // Example: m_slowest 300 gives 1200 (the floor), 900 gives 1800, 6000 gives 10000 (the
    // ceiling).
    return qBound(qint64(WatchdogPeriod), 2 * m_slowest, qint64(LongestWatchdogPeriod));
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

void BankReceiveJob::dropQuestion()
{
    if (m_state == State::Asking)
        emit questionStale();
}

void BankReceiveJob::send(qint64 now)
{
    if (m_pendingSent)
        m_pendingResent = true;
    m_pendingSent = true;
    m_lastSent = now;
    m_since = now;
    m_state = State::Waiting;
    // State is set before the callback, so a reply delivered during m_send already finds the
    // request out and Waiting.
    m_send(m_pending);
}
