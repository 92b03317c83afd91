#include "app/core/SharedState.h"
#include "midi/protocol/ProgramDumps.h"
#include "support/MidiTestBench.h"
#include "transfer/core/BankReceiveJob.h"
#include "transfer/core/BankTransmitJob.h"
#include "transfer/core/OSUpdateJob.h"
#include "transfer/core/TransferTicker.h"
#include "transfer/core/TransmitQueue.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using SharedState::TransmitCopy;
using SharedState::BankPrograms;
using Request = BankReceiveJob::Request;
using State = BankReceiveJob::State;

namespace {

// Ticks the job every millisecond from `from` to `to`, as a clock would.
void runClock(TransferJob &job, qint64 from, qint64 to)
{
    for (qint64 now = from; now <= to; ++now)
        job.tick(now);
}

// A receive job whose requests are recorded with the time they went out.
struct ReceiveRig {
    qint64 clock = 0;
    QList<QPair<qint64, Request>> sent;
    BankReceiveJob job {[this](const Request &request) { sent.append({clock, request}); }};
    QSignalSpy questions {&job, &BankReceiveJob::questionDue};

    void runTo(qint64 to)
    {
        for (; clock <= to; ++clock)
            job.tick(clock);
        clock = to;
    }

    // Whether the next question comes exactly `period` after the last request.
    bool askedAfter(qint64 period)
    {
        const qsizetype before = questions.size();
        const qint64 sentAt = sent.last().first;
        runTo(sentAt + period - 1);
        if (questions.size() != before)
            return false;
        runTo(sentAt + period);
        return questions.size() == before + 1;
    }

    // A program dump arrives at `at`, as the dump handler takes it: an answer
    // to the request hands over the next one.
    TransferJobs::ReceivedDump reply(int bank, int number, qint64 at)
    {
        const TransferJobs::ReceivedDump kind = job.arrived(bank, number, at);
        if (kind == TransferJobs::ReceivedDump::Asked)
            job.handOver({5, bank, number + 1}, at);
        return kind;
    }

    QList<Request> requests() const
    {
        QList<Request> list;
        for (const auto &entry : sent)
            list << entry.second;
        return list;
    }
};

// What happens to a receive while its question may be open.
enum class Move { LateReply, InstrumentBack, StartAgain, Stop, AnswerOK, AnswerCancel };

Request program(int bank, int number)
{
    return {5, bank, number};
}

// Stages recognisable programs for bank 0 and queues their dumps.
void stageBank(int count)
{
    TransmitQueue::BankQueue.clear();
    for (int p = 0; p < count; ++p) {
        TransmitCopy[0][p] = std::make_shared<Program>();
        TransmitCopy[0][p]->Data = MidiTestBench::programData(9000 + p);
        QVERIFY(TransmitQueue::Format_Program_Set(*TransmitCopy[0][p], 0, p));
    }
}

// A job that only records when it was ticked and whether a reply came first.
class ProbeJob : public TransferJob {
public:
    qint64 due = Never;
    bool replyHandled = false;
    QList<bool> replyBeforeTick;
    void arm(qint64 at)
    {
        due = at;
        emit scheduleChanged();
    }
    qint64 nextDue() const override { return due; }
    void tick(qint64 now) override
    {
        if (due == Never || now < due)
            return;
        due = Never;
        replyBeforeTick << replyHandled;
    }
};

}

// The transfer jobs on a clock that the tests step: pacing, the watchdog and
// its question, retries, and what the transmit and the OS update send when.
class TransferJobsTest : public QObject {
    Q_OBJECT

private slots:
    void receivePausesBeforeEachRequest_data()
    {
        QTest::addColumn<int>("pause");
        QTest::newRow("10 ms") << 10;
        QTest::newRow("speed 5") << 51;
        QTest::newRow("speed 100") << 1001;
    }

    void receivePausesBeforeEachRequest()
    {
        QFETCH(int, pause);
        ReceiveRig rig;
        rig.job.setPause(pause);
        rig.job.start(program(0, 0), rig.clock);
        QCOMPARE(rig.sent.size(), 1);
        rig.runTo(100);
        rig.job.handOver(program(0, 1), 100);
        rig.runTo(100 + pause - 1);
        QCOMPARE(rig.sent.size(), 1);
        rig.runTo(100 + pause);
        QCOMPARE(rig.sent.size(), 2);
        QCOMPARE(rig.sent.last(), qMakePair(qint64(100 + pause), program(0, 1)));
        QCOMPARE(rig.job.state(), State::Waiting);
    }

    void watchdogAsksOnlyWhenNoReplyCame_data()
    {
        QTest::addColumn<int>("answered");
        QTest::newRow("first request") << 0;
        QTest::newRow("later request") << 1;
    }

    void watchdogAsksOnlyWhenNoReplyCame()
    {
        QFETCH(int, answered);
        ReceiveRig rig;
        rig.job.start(program(1, 0), 0);
        for (int p = 0; p < answered; ++p) {
            rig.reply(1, p, rig.clock);
            rig.runTo(rig.clock + 10);
        }
        const qint64 sentAt = rig.sent.last().first;
        QCOMPARE(rig.sent.last().second, program(1, answered));
        rig.runTo(sentAt + BankReceiveJob::WatchdogPeriod - 1);
        QCOMPARE(rig.questions.size(), 0);
        rig.runTo(sentAt + BankReceiveJob::WatchdogPeriod);
        QCOMPARE(rig.questions.size(), 1);
        QCOMPARE(rig.job.state(), State::Asking);
        // No second question while the first is open.
        rig.runTo(20000);
        QCOMPARE(rig.questions.size(), 1);
    }

    void replyHandedOverBeforeALateTickIsNoTimeout()
    {
        ReceiveRig rig;
        rig.job.start(program(0, 0), rig.clock);
        rig.job.handOver(program(0, 1), 0);
        rig.runTo(10);
        // The machine stalls: the next tick comes long after the deadline,
        // but the reply was handled first.
        rig.clock = 3000;
        rig.job.handOver(program(0, 2), 3000);
        rig.job.tick(3000);
        QCOMPARE(rig.questions.size(), 0);
        rig.runTo(3010);
        QCOMPARE(rig.sent.last(), qMakePair(qint64(3010), program(0, 2)));
    }

    void okAsksAgainAndTheWatchdogCountsFromTheRetry()
    {
        ReceiveRig rig;
        rig.job.start(program(0, 0), rig.clock);
        rig.job.handOver(program(0, 40), 0);
        rig.runTo(1210);
        QCOMPARE(rig.questions.size(), 1);
        rig.clock = 4000; // the question stayed open for a while
        rig.job.answer(true, 4000);
        QCOMPARE(rig.sent.last(), qMakePair(qint64(4000), program(0, 40)));
        rig.runTo(4000 + BankReceiveJob::WatchdogPeriod - 1);
        QCOMPARE(rig.questions.size(), 1);
        rig.runTo(4000 + BankReceiveJob::WatchdogPeriod);
        QCOMPARE(rig.questions.size(), 2);
    }

    void cancelStallsAndALateReplyGoesOn()
    {
        ReceiveRig rig;
        rig.job.start(program(2, 0), rig.clock);
        rig.job.handOver(program(2, 7), 0);
        rig.runTo(1210);
        rig.job.answer(false, 1300);
        QCOMPARE(rig.job.state(), State::Stalled);
        QCOMPARE(rig.job.nextDue(), TransferJob::Never);
        const qsizetype sent = rig.sent.size();
        rig.runTo(9000);
        QCOMPARE(rig.sent.size(), sent);
        rig.job.handOver(program(2, 8), 9000);
        rig.runTo(9010);
        QCOMPARE(rig.sent.last().second, program(2, 8));
    }

    void replyDuringTheQuestionMakesItsAnswerStale()
    {
        ReceiveRig rig;
        rig.job.start(program(0, 0), rig.clock);
        rig.job.handOver(program(0, 5), 0);
        rig.runTo(1210);
        QCOMPARE(rig.questions.size(), 1);
        // The late reply arrives while the question is open.
        rig.job.handOver(program(0, 6), 1500);
        rig.runTo(1510);
        rig.job.answer(true, 1600);
        QCOMPARE(rig.requests(), (QList<Request> {program(0, 0), program(0, 5), program(0, 6)}));
        QCOMPARE(rig.job.state(), State::Waiting);
    }

    // Whatever moves the receive on or ends it while the question is open
    // makes the question stale, so that it can be closed; an answer does
    // not, nor does a move while no question is open.
    void questionGoesStaleWhenTheReceiveMovesOn_data()
    {
        QTest::addColumn<int>("move");
        QTest::addColumn<bool>("asking");
        QTest::addColumn<int>("stale");
        QTest::newRow("late reply") << int(Move::LateReply) << true << 1;
        QTest::newRow("instrument back") << int(Move::InstrumentBack) << true << 1;
        QTest::newRow("begun again") << int(Move::StartAgain) << true << 1;
        QTest::newRow("stopped") << int(Move::Stop) << true << 1;
        QTest::newRow("answered OK") << int(Move::AnswerOK) << true << 0;
        QTest::newRow("answered Cancel") << int(Move::AnswerCancel) << true << 0;
        QTest::newRow("reply, no question") << int(Move::LateReply) << false << 0;
        QTest::newRow("stopped, no question") << int(Move::Stop) << false << 0;
    }

    void questionGoesStaleWhenTheReceiveMovesOn()
    {
        QFETCH(int, move);
        QFETCH(bool, asking);
        QFETCH(int, stale);
        ReceiveRig rig;
        rig.job.start(program(0, 0), 0);
        rig.runTo(asking ? 1200 : 100);
        QCOMPARE(rig.job.state(), asking ? State::Asking : State::Waiting);
        QSignalSpy stales(&rig.job, &BankReceiveJob::questionStale);
        switch (Move(move)) {
        case Move::LateReply:
            rig.reply(0, 0, 1300);
            break;
        case Move::InstrumentBack:
            rig.job.askAgain(1300);
            break;
        case Move::StartAgain:
            rig.job.start(program(0, 0), 1300);
            break;
        case Move::Stop:
            rig.job.stop();
            break;
        case Move::AnswerOK:
        case Move::AnswerCancel:
            rig.job.answer(Move(move) == Move::AnswerOK, 1300);
            break;
        }
        QCOMPARE(stales.size(), stale);
    }

    // A request asked again after the question may be answered twice: the
    // second answer is stored but moves nothing. A second dump of a program
    // asked for once was not asked for.
    void repeatedReplyAsksOnlyOnce()
    {
        ReceiveRig rig;
        rig.job.start(program(0, 0), 0);
        rig.runTo(1200);
        rig.job.answer(true, 1200);
        QCOMPARE(rig.reply(0, 0, 1250), TransferJobs::ReceivedDump::Asked);
        QCOMPARE(rig.reply(0, 0, 1255), TransferJobs::ReceivedDump::Repeated);
        rig.runTo(1260);
        QCOMPARE(rig.reply(0, 0, 1270), TransferJobs::ReceivedDump::Repeated);
        QCOMPARE(rig.reply(0, 1, 1280), TransferJobs::ReceivedDump::Asked);
        QCOMPARE(rig.reply(0, 1, 1285), TransferJobs::ReceivedDump::Unasked);
        rig.runTo(2000);
        QCOMPARE(rig.requests(), (QList<Request> {program(0, 0), program(0, 0), program(0, 1), program(0, 2)}));
        QCOMPARE(rig.questions.size(), 1);
    }

    // Only the dump asked for moves the receive on. Another one, while a
    // request is out, has the request sent again once, after the pause; a
    // second wrong answer is left to the watchdog.
    void otherDumpsNeitherMoveNorRedirect_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("number");
        QTest::newRow("other bank") << 3 << 5;
        QTest::newRow("later program") << 0 << 50;
        QTest::newRow("earlier program") << 0 << 2;
    }

    void otherDumpsNeitherMoveNorRedirect()
    {
        QFETCH(int, bank);
        QFETCH(int, number);
        ReceiveRig rig;
        rig.job.start(program(0, 0), 0);
        for (int p = 0; p < 20; ++p) {
            rig.reply(0, p, rig.clock);
            rig.runTo(rig.clock + 10);
        }
        QCOMPARE(rig.sent.last().second, program(0, 20));
        const qint64 at = rig.clock + 100;
        rig.runTo(at);
        QCOMPARE(rig.reply(bank, number, at), TransferJobs::ReceivedDump::Unasked);
        rig.runTo(at + 9);
        QCOMPARE(rig.sent.size(), 21);
        rig.runTo(at + 10);
        QCOMPARE(rig.sent.last(), qMakePair(at + 10, program(0, 20)));
        QCOMPARE(rig.reply(bank, number, at + 20), TransferJobs::ReceivedDump::Unasked);
        rig.runTo(at + 10 + BankReceiveJob::WatchdogPeriod - 1);
        QCOMPARE(rig.sent.size(), 22);
        QCOMPARE(rig.questions.size(), 0);
        rig.runTo(at + 10 + BankReceiveJob::WatchdogPeriod);
        QCOMPARE(rig.questions.size(), 1);
        // The answer asked for still counts, and the receive goes on from it.
        QCOMPARE(rig.reply(0, 20, rig.clock), TransferJobs::ReceivedDump::Asked);
        rig.runTo(rig.clock + 10);
        QCOMPARE(rig.sent.last().second, program(0, 21));
    }

    // The instrument may answer both the request and its repetition: the
    // second answer is a repeat and asks for nothing more.
    void answerToARepetitionAsksNothingMore()
    {
        ReceiveRig rig;
        rig.job.start(program(0, 0), 0);
        rig.reply(0, 0, 0);
        rig.runTo(10);
        rig.reply(3, 5, 20);
        rig.runTo(30); // program 1 asked again
        rig.reply(0, 1, 31);
        rig.runTo(41);
        QCOMPARE(rig.reply(0, 1, 45), TransferJobs::ReceivedDump::Repeated);
        rig.reply(0, 2, 50);
        rig.runTo(1000);
        QCOMPARE(rig.requests(), (QList<Request> {program(0, 0), program(0, 1), program(0, 1), program(0, 2),
                                                  program(0, 3)}));
        QCOMPARE(rig.questions.size(), 0);
    }

    // Begun again while the request for program 5 is out: its answer, when
    // it comes, is stored but neither moves nor redirects the new run, which
    // goes on from program 0 with no request twice.
    void answerToTheRequestOutAtARestartIsLate()
    {
        ReceiveRig rig;
        rig.job.start(program(0, 0), 0);
        for (int p = 0; p < 5; ++p) {
            rig.reply(0, p, rig.clock + 20);
            rig.runTo(rig.clock + 30);
        }
        QCOMPARE(rig.sent.last().second, program(0, 5));
        rig.job.start(program(0, 0), rig.clock + 5);
        QCOMPARE(rig.reply(0, 5, rig.clock + 20), TransferJobs::ReceivedDump::Repeated);
        rig.runTo(rig.clock + 30);
        QCOMPARE(rig.reply(0, 0, rig.clock + 40), TransferJobs::ReceivedDump::Asked);
        rig.runTo(rig.clock + 50);
        QList<Request> expected;
        for (int p = 0; p <= 5; ++p)
            expected << program(0, p);
        expected << program(0, 0) << program(0, 1);
        QCOMPARE(rig.requests(), expected);
        QCOMPARE(rig.questions.size(), 0);
    }

    // The watchdog waits at least twice the slowest answer of this transfer.
    void watchdogFollowsTheSlowestAnswer_data()
    {
        QTest::addColumn<QList<int>>("delays");
        QTest::addColumn<qint64>("period");
        QTest::newRow("quick") << QList<int> {5, 20, 3} << qint64(1200);
        QTest::newRow("slower than half") << QList<int> {700, 200} << qint64(1400);
        QTest::newRow("slow") << QList<int> {900, 1500, 1100} << qint64(3000);
        QTest::newRow("slower than the longest wait") << QList<int> {1000, 1900, 3700, 7000}
                                                      << qint64(BankReceiveJob::LongestWatchdogPeriod);
    }

    void watchdogFollowsTheSlowestAnswer()
    {
        QFETCH(QList<int>, delays);
        QFETCH(qint64, period);
        ReceiveRig rig;
        rig.job.start(program(0, 0), 0);
        for (int p = 0; p < delays.size(); ++p) {
            rig.runTo(rig.sent.last().first + delays.at(p));
            QCOMPARE(rig.reply(0, p, rig.clock), TransferJobs::ReceivedDump::Asked);
            rig.runTo(rig.clock + 10);
        }
        QCOMPARE(rig.questions.size(), 0);
        QCOMPARE(rig.job.watchdogPeriod(), period);
        QVERIFY(rig.askedAfter(period));
        // A new transfer starts from the shortest wait again.
        rig.job.start(program(0, 0), rig.clock);
        QCOMPARE(rig.job.watchdogPeriod(), qint64(BankReceiveJob::WatchdogPeriod));
    }

    // An answer counts from the last time its request went out, so the time
    // a question stood open is no slowness of the instrument. When both the
    // request and its repetition are answered, the second answer is the
    // repetition's and tells how slow the instrument is.
    void answerCountsFromTheLastSending_data()
    {
        QTest::addColumn<qint64>("answered"); // when the question was answered OK
        QTest::addColumn<QList<qint64>>("replies");
        QTest::addColumn<qint64>("period");
        QTest::newRow("question answered 2 s late") << qint64(3200) << QList<qint64> {3210} << qint64(1200);
        QTest::newRow("slow reply, then the repetition's") << qint64(1200) << QList<qint64> {1500, 2700}
                                                           << qint64(3000);
    }

    void answerCountsFromTheLastSending()
    {
        QFETCH(qint64, answered);
        QFETCH(QList<qint64>, replies);
        QFETCH(qint64, period);
        ReceiveRig rig;
        rig.job.start(program(0, 0), 0);
        rig.runTo(1200);
        QCOMPARE(rig.questions.size(), 1);
        rig.clock = answered;
        rig.job.answer(true, answered);
        for (const qint64 at : replies) {
            rig.runTo(at);
            rig.reply(0, 0, at);
        }
        rig.runTo(rig.clock + 10);
        QCOMPARE(rig.sent.last().second, program(0, 1));
        QCOMPARE(rig.job.watchdogPeriod(), period);
        QVERIFY(rig.askedAfter(period));
    }

    // The instrument is back: the request still unanswered goes again.
    void instrumentBackAsksAgain_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("sent");
        QTest::newRow("waiting") << int(State::Waiting) << true;
        QTest::newRow("asking") << int(State::Asking) << true;
        QTest::newRow("stalled") << int(State::Stalled) << true;
        QTest::newRow("pausing") << int(State::Pausing) << false;
        QTest::newRow("stopped") << int(State::Idle) << false;
    }

    void instrumentBackAsksAgain()
    {
        QFETCH(int, state);
        QFETCH(bool, sent);
        ReceiveRig rig;
        rig.job.start(program(4, 0), 0);
        switch (State(state)) {
        case State::Asking:
            rig.runTo(1200);
            break;
        case State::Stalled:
            rig.runTo(1200);
            rig.job.answer(false, 1200);
            break;
        case State::Pausing:
            rig.reply(4, 0, 5);
            break;
        case State::Idle:
            rig.job.stop();
            break;
        default:
            break;
        }
        QCOMPARE(int(rig.job.state()), state);
        const qsizetype before = rig.sent.size();
        rig.clock = 1300;
        rig.job.askAgain(1300);
        QCOMPARE(rig.sent.size(), before + (sent ? 1 : 0));
        if (!sent)
            return;
        QCOMPARE(rig.sent.last(), qMakePair(qint64(1300), program(4, 0)));
        QCOMPARE(rig.job.state(), State::Waiting);
        QCOMPARE(rig.job.nextDue(), qint64(1300 + BankReceiveJob::WatchdogPeriod));
    }

    void stoppedJobSendsNothing()
    {
        ReceiveRig rig;
        rig.job.start(program(0, 0), rig.clock);
        rig.job.handOver(program(0, 1), 0);
        rig.job.stop();
        rig.job.handOver(program(0, 2), 1);
        rig.runTo(5000);
        QCOMPARE(rig.sent.size(), 1);
        QCOMPARE(rig.questions.size(), 0);
    }

    void transmitSendsOneDumpPerPeriod_data()
    {
        QTest::addColumn<int>("period");
        QTest::newRow("speed 1") << 11;
        QTest::newRow("speed 5") << 51;
        QTest::newRow("speed 50") << 501;
    }

    void transmitSendsOneDumpPerPeriod()
    {
        QFETCH(int, period);
        MidiTestBench bench;
        stageBank(5);
        qint64 clock = 0;
        QList<qint64> times;
        BankTransmitJob job([&](const QByteArray &) {
            times << clock;
            return true;
        });
        QSignalSpy closes(&job, &BankTransmitJob::closeDue);
        job.setPeriod(period);
        job.start(1, 0);
        for (; clock <= 7 * period + BankTransmitJob::ClosePeriod; ++clock)
            job.tick(clock);
        QCOMPARE(times, (QList<qint64> {period, 2 * period, 3 * period, 4 * period, 5 * period}));
        // The end comes one period after the last dump, the close 300 ms later.
        QCOMPARE(closes.size(), 1);
        QCOMPARE(job.state(), BankTransmitJob::State::Idle);
    }

    void transmitCopiesWhatWentOutAndTellsIt()
    {
        MidiTestBench bench;
        stageBank(3);
        const QByteArray untouched = BankPrograms[0][2]->Data;
        int taken = 0;
        BankTransmitJob job([&](const QByteArray &) { return ++taken <= 2; });
        QSignalSpy statuses(&job, &BankTransmitJob::statusChanged);
        QSignalSpy ended(&job, &BankTransmitJob::ended);
        job.start(1, 0);
        runClock(job, 0, 100);
        QCOMPARE(statuses.first().first().toString(), QStringLiteral("Check MIDI Communication"));
        QCOMPARE(statuses.at(1).first().toString(),
                 QStringLiteral("Transmiting Program: U0 :000 ") + TransmitCopy[0][0]->Name());
        QCOMPARE(statuses.last().first().toString(), QStringLiteral("Program Bank U:0 Not Sent!"));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().first().toBool(), false);
        QCOMPARE(job.sentCount(), 2);
        QCOMPARE(BankPrograms[0][1]->Data, TransmitCopy[0][1]->Data);
        QCOMPARE(BankPrograms[0][2]->Data, untouched);
        QCOMPARE(job.nextDue(), TransferJob::Never);
    }

    void transmitRefusesAProgramWithoutItsData()
    {
        MidiTestBench bench;
        stageBank(3);
        const QByteArray before = MidiTestBench::bankStoreSnapshot();
        Program broken;
        broken.Data = QByteArray(10, 0);
        // The queue builder leaves such a program out ...
        QVERIFY(!TransmitQueue::Format_Program_Set(broken, 0, 3));
        QCOMPARE(TransmitQueue::BankQueue.size(), 3);
        TransmitCopy[0][4].reset();
        QVERIFY(!TransmitQueue::Format_Program_Bank(TransmitCopy, 0, true));
        // ... and a queue that holds anything but whole dumps sends nothing.
        stageBank(3);
        TransmitQueue::BankQueue.insert(1, ProgramDumps::Format_Program(broken.Data, 0, 1));
        QList<QByteArray> sent;
        BankTransmitJob job([&sent](const QByteArray &message) {
            sent << message;
            return true;
        });
        QSignalSpy statuses(&job, &BankTransmitJob::statusChanged);
        job.start(1, 0);
        runClock(job, 0, 1000);
        QVERIFY(sent.isEmpty());
        QCOMPARE(statuses.last().first().toString(), QStringLiteral("Program Bank U:0 Not Sent!"));
        QCOMPARE(MidiTestBench::bankStoreSnapshot(), before);
    }

    void transmitSpeedChangeAppliesFromTheNextDump()
    {
        MidiTestBench bench;
        stageBank(3);
        qint64 clock = 0;
        QList<qint64> times;
        BankTransmitJob job([&](const QByteArray &) {
            times << clock;
            return true;
        });
        job.setPeriod(11);
        job.start(1, 0);
        for (; clock <= 11; ++clock)
            job.tick(clock);
        job.setPeriod(101);
        for (; clock <= 400; ++clock)
            job.tick(clock);
        QCOMPARE(times, (QList<qint64> {11, 112, 213}));
    }

    void osUpdateTimeline()
    {
        const QList<QByteArray> pieces {"\xF0\x01\xF7", "\x42", "\xF0\x02\xF7"};
        qint64 clock = 0;
        QList<qint64> times;
        OSUpdateJob job([&](const QByteArray &) {
            times << clock;
            return true;
        });
        QSignalSpy sent(&job, &OSUpdateJob::sent);
        QSignalSpy closes(&job, &OSUpdateJob::closeDue);
        job.start(pieces.join(), 0);
        const int step = OSUpdateJob::MessagePeriod;
        const int afterSend = OSUpdateJob::StartPause + 2 * step;
        for (; clock < afterSend + 30000 + 10000; ++clock)
            job.tick(clock);
        QCOMPARE(times, (QList<qint64> {OSUpdateJob::StartPause, OSUpdateJob::StartPause + step, afterSend}));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(closes.size(), 0);
        job.tick(clock);
        QCOMPARE(closes.size(), 1);
    }

    void osUpdateStopsAtARefusal()
    {
        int offered = 0;
        OSUpdateJob job([&offered](const QByteArray &) { return ++offered < 2; });
        QSignalSpy refused(&job, &OSUpdateJob::refused);
        QSignalSpy sent(&job, &OSUpdateJob::sent);
        job.start("\xF0\x01\xF7\xF0\x02\xF7\xF0\x03\xF7", 0);
        runClock(job, 0, 60000);
        QCOMPARE(offered, 2);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(sent.size(), 0);
    }

    // On the real clock: a step never comes before its time (a coarse timer
    // fires up to 5 % early), however late a loaded machine makes it.
    void tickerNeverStepsEarly()
    {
        MidiTestBench bench;
        stageBank(4);
        QElapsedTimer clock;
        QList<qint64> times;
        BankTransmitJob job([&](const QByteArray &) {
            times << clock.elapsed();
            return true;
        });
        TransferTicker ticker(job);
        job.setPeriod(51);
        clock.start();
        job.start(1, ticker.now());
        QTRY_COMPARE_WITH_TIMEOUT(times.size(), 4, 30000);
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times.at(i) - times.at(i - 1) >= 50, qPrintable(QString::number(times.at(i) - times.at(i - 1))));
        job.stop();
    }

    // A reply already queued when the watchdog's time comes is handled first.
    void tickerStepsAfterWhatIsQueued()
    {
        ProbeJob job;
        TransferTicker ticker(job);
        job.arm(ticker.now());
        QMetaObject::invokeMethod(&job, [&job] { job.replyHandled = true; }, Qt::QueuedConnection);
        QTRY_COMPARE(job.replyBeforeTick.size(), 1);
        QVERIFY(job.replyBeforeTick.first());
    }
};

QTEST_GUILESS_MAIN(TransferJobsTest)
#include "tst_transfer_jobs.moc"
