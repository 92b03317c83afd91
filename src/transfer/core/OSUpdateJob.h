#pragma once

#include "transfer/core/TransferJob.h"

#include <QByteArray>
#include <QList>

#include <functional>

// The operating-system update: a short pause after Start, then the file goes
// out message by message, paced, then the instrument is given time to update
// itself before the window closes.
class OSUpdateJob : public TransferJob {
    Q_OBJECT

public:
    static constexpr int StartPause = 500;
    static constexpr int MessagePeriod = 20;

    enum class State {
        Idle,      // not started, or ended by a refusal
        Starting,  // the pause after Start
        Sending,   // one piece of the file per period
        Waiting,   // the instrument updates itself
        Closing,   // the window closes at the end of this state
    };

    // send puts a piece on the wire and tells whether the port took it.
    explicit OSUpdateJob(std::function<bool(const QByteArray &)> send);

    // The wait after the send and the closing delay after it.
    void setWaits(int wait, int close);
    void start(const QByteArray &bytes, qint64 now);

    State state() const { return m_state; }

    qint64 nextDue() const override;
    void tick(qint64 now) override;

signals:
    // The whole file went out.
    void sent();
    // The port refused a piece; nothing more is sent.
    void refused();
    void closeDue();

private:
    void enter(State state, qint64 due);

    std::function<bool(const QByteArray &)> m_send;
    State m_state = State::Idle;
    QList<QByteArray> m_pieces;
    int m_next = 0;
    int m_wait = 30000;
    int m_close = 10000;
    qint64 m_due = 0;
};
