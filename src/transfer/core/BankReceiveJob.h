#pragma once

#include "transfer/core/TransferJob.h"

#include <functional>

// The bank receive loop. Start sends the first request; every reply that the
// program dump handler stores hands over the next request, which goes out
// after the pause; from then on the watchdog waits for the reply and, when
// none has come within its period, the job asks whether to request again.
// The first request has no watchdog.
class BankReceiveJob : public TransferJob {
    Q_OBJECT

public:
    static constexpr int WatchdogPeriod = 1200;

    struct Request {
        int type = 0;
        int bank = 0;
        int program = 0;
        bool operator==(const Request &) const = default;
    };

    enum class State {
        Idle,          // not started, or stopped
        WaitingFirst,  // the first request is out, without a watchdog
        Pausing,       // a reply came; the next request leaves after the pause
        Waiting,       // a request is out and the watchdog runs
        Asking,        // no reply in time: the question is open
        Stalled,       // the question was answered Cancel
    };

    // send puts a request on the wire.
    explicit BankReceiveJob(std::function<void(const Request &)> send);

    // The pause between a reply and the next request.
    void setPause(int milliseconds);
    int pause() const { return m_pause; }

    // Sends the first request at once; begins again when already running.
    void start(const Request &first);
    // The dump handler's next request after the reply it stored. The same
    // request handed over again comes from a repeated reply and is already
    // under way, so it changes nothing.
    void handOver(const Request &next, qint64 now);
    // The answer to the question: request again, or leave the receive stalled.
    // An answer to a question that progress has made stale changes nothing.
    void answer(bool again, qint64 now);
    void stop();

    State state() const { return m_state; }
    Request pending() const { return m_pending; }

    qint64 nextDue() const override;
    void tick(qint64 now) override;

signals:
    // The watchdog expired: ask "request again?" and give answer().
    void questionDue();

private:
    void send(qint64 now);

    std::function<void(const Request &)> m_send;
    State m_state = State::Idle;
    Request m_pending;
    int m_pause = 10;
    qint64 m_since = 0; // the last progress: the reply handed over or the request sent
};
