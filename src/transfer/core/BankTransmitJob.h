#pragma once

#include "transfer/core/TransferJob.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The bank transmit: the transmit queue goes out one program dump per period,
// and the staged program of each dump is copied into the bank store as the
// port takes it. One period after the last dump the job ends, "Sent!" only
// when the connection held until every dump had left, and the window closes
// ClosePeriod later. A queue holding anything but whole program dumps (a
// program without its 1024 bytes) is refused before anything is sent.
class BankTransmitJob : public TransferJob {
    Q_OBJECT

public:
    static constexpr int ClosePeriod = 300;

    enum class State {
        Idle,     // not started, stopped or ended by a refusal
        Sending,  // one dump per period
        Ending,   // every dump sent: the window closes at the end of this state
    };

    // send puts a dump on the wire and tells whether the port took it;
    // heldToTheEnd, asked once after the last dump, waits until every dump
    // has left and tells whether the connection held all the while.
    explicit BankTransmitJob(std::function<bool(const QByteArray &)> send,
                             std::function<bool()> heldToTheEnd = [] { return true; });

    // The time between two dumps.
    void setPeriod(int milliseconds);
    int period() const { return m_period; }

    // Starts (or starts again) at the head of the queue for the transfer job
    // code job; the first dump leaves one period later.
    void start(int job, qint64 now);
    void stop();

    State state() const { return m_state; }
    // Dumps sent in this run.
    int sentCount() const { return m_position; }

    qint64 nextDue() const override;
    void tick(qint64 now) override;

signals:
    void statusChanged(const QString &text);
    void progressChanged(int value);
    // The run is over: every dump sent, or one refused or perhaps lost.
    void ended(bool sent);
    // ClosePeriod after the last dump.
    void closeDue();

private:
    void sendNext(qint64 now);
    void end(bool sent, qint64 now);

    std::function<bool(const QByteArray &)> m_send;
    std::function<bool()> m_heldToTheEnd;
    State m_state = State::Idle;
    int m_job = 0;
    int m_period = 10;
    int m_position = 0;  // dumps sent, so the queue index of the next one
    qint64 m_due = 0;
};
