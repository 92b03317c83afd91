/*
 * Runs the paced send of an update file as a state machine that tick(now) drives. start() splits
 * the file and schedules the first piece StartPause later. Each due tick in Starting or Sending
 * sends one piece and schedules the next MessagePeriod later. After the last piece, Waiting and
 * Closing each last their set delay before closeDue. Every state change goes through enter(),
 * which emits scheduleChanged so that a ticker can rearm.
 */
#include "transfer/core/OSUpdateJob.h"

#include "transfer/core/OSUpdateData.h"

OSUpdateJob::OSUpdateJob(std::function<bool(const QByteArray &)> send) : m_send(std::move(send)) {}

void OSUpdateJob::setWaits(int wait, int close)
{
    m_wait = wait;
    m_close = close;
}

void OSUpdateJob::start(const QByteArray &bytes, qint64 now)
{
    // A port may refuse one very long message: the file goes out in pieces.
    m_pieces = OSUpdateData::SplitForSending(bytes);
    m_next = 0;
    enter(State::Starting, now + StartPause);
}

qint64 OSUpdateJob::nextDue() const
{
    return m_state == State::Idle ? Never : m_due;
}

void OSUpdateJob::tick(qint64 now)
{
    if (m_state == State::Idle || now < m_due)
        return;
    switch (m_state) {
    case State::Starting:
    case State::Sending:
        // An empty file sends nothing: m_next 0 is not below size 0, ++m_next gives 1, and the job
        // goes straight to Waiting and emits sent.
        if (m_next < m_pieces.size() && !m_send(m_pieces.at(m_next))) {
            enter(State::Idle, 0);
            emit refused();
            return;
        }
        if (++m_next < m_pieces.size()) {
            enter(State::Sending, now + MessagePeriod);
            return;
        }
        enter(State::Waiting, now + m_wait);
        emit sent();
        return;
    case State::Waiting:
        enter(State::Closing, now + m_close);
        return;
    case State::Closing:
        enter(State::Idle, 0);
        emit closeDue();
        return;
    case State::Idle:
        return;
    }
}

void OSUpdateJob::enter(State state, qint64 due)
{
    m_state = state;
    m_due = due;
    emit scheduleChanged();
}
