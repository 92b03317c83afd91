#pragma once

#include "midi/core/TransferJobs.h"
#include "transfer/core/TransferJob.h"

#include <QHash>

#include <functional>

// The bank receive loop. Start sends the first request; the dump that answers
// it is counted, and the dump handler hands over the next request, which goes
// out after the pause. Every request is guarded by the watchdog: when no
// answer has come within its period, the job asks whether to request again.
// Only the dump asked for counts: any other one neither moves nor redirects
// the receive, and a wrong answer is asked for again.
class BankReceiveJob : public TransferJob {
    Q_OBJECT

public:
    // The shortest wait for an answer. A slow instrument gets twice its
    // slowest answer in this transfer, each counted from the request's last
    // sending, up to the longest wait.
    static constexpr int WatchdogPeriod = 1200;
    static constexpr int LongestWatchdogPeriod = 10000;

    struct Request {
        int type = 0;
        int bank = 0;
        int program = 0;
        bool operator==(const Request &) const = default;
    };

    enum class State {
        Idle,     // not started, or stopped
        Pausing,  // the next request leaves after the pause
        Waiting,  // a request is out and the watchdog runs
        Asking,   // no answer in time: the question is open
        Stalled,  // the question was answered Cancel
    };

    // send puts a request on the wire.
    explicit BankReceiveJob(std::function<void(const Request &)> send);

    // The pause between an answer and the next request.
    void setPause(int milliseconds);
    int pause() const { return m_pause; }

    // Sends the first request at once; begins again when already running.
    void start(const Request &first, qint64 now);
    // A program dump of slot (bank, program) arrived: whether it answers the
    // request under way, is one more answer to a request that this transfer
    // sent more than once and has counted (or a late answer to the request
    // out when it began again), or was not asked.
    TransferJobs::ReceivedDump arrived(int bank, int program, qint64 now);
    // The dump handler's next request after the answer it stored.
    void handOver(const Request &next, qint64 now);
    // The answer to the question: request again, or leave the receive stalled.
    // An answer to a question that progress has made stale changes nothing.
    void answer(bool again, qint64 now);
    // The instrument is back: the request still unanswered goes again.
    void askAgain(qint64 now);
    void stop();

    State state() const { return m_state; }
    Request pending() const { return m_pending; }
    // How long the watchdog waits for an answer now.
    qint64 watchdogPeriod() const;

    qint64 nextDue() const override;
    void tick(qint64 now) override;

signals:
    // The watchdog expired: ask "request again?" and give answer().
    void questionDue();
    // The receive went on by itself or ended while the question was open:
    // its answer would change nothing, so nobody needs to give it.
    void questionStale();

private:
    void send(qint64 now);
    // An open question goes stale: the receive moves on or ends without its answer.
    void dropQuestion();
    bool requestOut() const;
    void noteAnswer(qint64 sent, qint64 now);

    std::function<void(const Request &)> m_send;
    State m_state = State::Idle;
    Request m_pending;
    bool m_pendingSent = false;  // the pending request has gone out at least once
    bool m_pendingResent = false; // ... and more than once
    bool m_wrongAsked = false;   // a wrong answer has had it asked again
    // Slots whose answer may come again or late, with their request's last
    // sending: answered requests that went out more than once (the replies
    // come in order, so the last copy answers the last sending), and the
    // request out when the receive began again.
    QHash<int, qint64> m_lateAnswers;
    int m_pause = 10;
    qint64 m_since = 0;          // the start of the pause or of the wait
    qint64 m_lastSent = 0;       // when the pending request last went out
    qint64 m_slowest = 0;        // the slowest answer in this transfer
};
