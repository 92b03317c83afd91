#include "app/core/SharedState.h"
#include "files/FileOperations.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/ports/LoopbackBackend.h"
#include "midi/ports/MidiPorts.h"
#include "midi/protocol/ProgramDumps.h"
#include "midi/protocol/SysexPacking.h"
#include "support/FactoryDumps.h"
#include "support/LoopbackInstrument.h"
#include "support/SteppedReceive.h"
#include "support/TestEnvironment.h"
#include "support/TransferBench.h"
#include "support/WidgetTestMain.h"
#include "transfer/BankReceiveWindow.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

using SharedState::BankPrograms;

namespace {

// Presses Start once the modal window runs.
void startSoon()
{
    QTimer::singleShot(0, [] { BankReceiveWindow::instance()->StartCom->click(); });
}

QByteArray storedBank(int bank)
{
    QByteArray all;
    for (const ProgramRef &program : BankPrograms[bank])
        all += program->Data;
    return all;
}

// Opens the receive window for a job on the stepped clock and presses Start.
BankReceiveWindow *startStepped(SteppedReceive &stepped, int job)
{
    BankReceiveWindow *window = BankReceiveWindow::instance();
    stepped.attach(window);
    window->SetJob(job);
    window->show();
    window->StartCom->click();
    return window;
}

// Bank 0 as the instrument holds it, whole.
void verifyWholeBank(const TransferBench &bench, int bank)
{
    for (int program = 0; program < 100; ++program)
        QVERIFY2(BankPrograms[bank][program]->Data == bench.banks[bank][program], qPrintable(QString::number(program)));
}

constexpr int Step = 5;

const QString question = QStringLiteral("Data not received or received incomplete - request again?");

// A user who leaves each question open: the clock goes on and events run
// under it until the program closes it, or for a minute; then OK.
void leaveQuestionsOpen(TransferBench &bench, SteppedReceive &stepped)
{
    bench.prompts.onAsk = [&bench, &stepped](const QString &text, UserInteraction::Buttons) {
        bench.boxes << text;
        const qsizetype closed = bench.prompts.closedByProgram.size();
        for (const qint64 end = stepped.clock + 60000;
             stepped.clock < end && bench.prompts.closedByProgram.size() == closed;)
            stepped.advance(Step);
        return UserInteraction::OK;
    };
}

}

// The bank receive window against a stand-in instrument: the replies drive
// the loop, the watchdog asks again, and closing keeps what has arrived.
class BankReceiveTest : public QObject {
    Q_OBJECT

private slots:
    void factoryBankArrivesWholeAndSavesAsTheInstrumentsDumps()
    {
        TestEnvironment::TemporaryHome home;
        TransferBench bench;
        QString lastStatus;
        QObject::connect(&MidiEvents::instance(), &MidiEvents::receiveStatus,
                         [&lastStatus](const QString &text) { lastStatus = text; });
        startSoon();
        BankReceiveWindow::ShowMe(6);

        QCOMPARE(lastStatus, QStringLiteral("Bank F5 Received."));
        QByteArray expected;
        QByteArray dumps;
        for (int program = 0; program < 100; ++program) {
            expected += bench.banks[5][program];
            dumps += bench.programDump(5, program);
        }
        QCOMPARE(storedBank(5), expected);
        QCOMPARE(bench.requests().first(), qMakePair(5, 0));
        QCOMPARE(bench.requests().size(), 100);
        QCOMPARE(Midi::TransferJobType, 0);
        QVERIFY(!CurrentProgram::BankReceiveRunning);

        const QString path = home.path() + QStringLiteral("/F5.p6_b");
        bench.prompts.onFile = [&path](const UserInteraction::FileRequest &) { return path; };
        QVERIFY(FileOperations::Save_Single_Bank_As(5, QStringLiteral("F5")));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), dumps);
    }

    void titlesAndFirstRequest_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("requesting");
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("U0") << 1 << "Receive Program Bank U0" << "Requesting Program Bank U0"
                            << hexBytes("F0 01 2D 05 00 00 F7");
        QTest::newRow("F5") << 6 << "Receive Program Factory F5" << "Requesting Program Bank F5"
                            << hexBytes("F0 01 2D 05 05 00 F7");
        QTest::newRow("all") << 11 << "Receive Program Banks" << "Requesting All Program Banks "
                             << hexBytes("F0 01 2D 05 00 00 F7");
    }

    void titlesAndFirstRequest()
    {
        QFETCH(int, job);
        QFETCH(QString, title);
        QFETCH(QString, requesting);
        QFETCH(QByteArray, request);
        TransferBench bench;
        // The instrument stays silent, and the clock stands still between
        // Start and the look at the watchdog.
        SteppedReceive stepped(bench);
        stepped.muted = true;
        BankReceiveWindow *window = BankReceiveWindow::instance();
        stepped.attach(window);
        window->SetJob(job);
        window->show();
        QTRY_COMPARE(window->SType->text(), title);
        window->StartCom->click();
        QCOMPARE(window->StatusText->text(), requesting);
        QCOMPARE(bench.sent.last(), request);
        QCOMPARE(window->PBar->maximum(), 101);
        // The first request has the watchdog too.
        QCOMPARE(window->receive.state(), BankReceiveJob::State::Waiting);
        QCOMPARE(window->receive.nextDue(), window->ticker.now() + BankReceiveJob::WatchdogPeriod);
        window->close();
    }

    void droppedReplyIsAskedAgainAfterTheWatchdog()
    {
        TransferBench bench;
        bool dropped = false;
        bench.onRequest = [&](int, int program) {
            if (program == 40 && !dropped) {
                dropped = true;
                bench.dropReplies = 1;
            }
        };
        bench.boxAnswer = 1;
        startSoon();
        BankReceiveWindow::ShowMe(1);

        QCOMPARE(bench.boxes, QStringList {QStringLiteral("Data not received or received incomplete - request again?")});
        const auto requests = bench.requests();
        QCOMPARE(requests.size(), 101);
        QCOMPARE(requests.at(40), qMakePair(0, 40));
        QCOMPARE(requests.at(41), qMakePair(0, 40));
        QCOMPARE(requests.last(), qMakePair(0, 99));
        for (int program = 0; program < 100; ++program)
            QCOMPARE(BankPrograms[0][program]->Data, bench.banks[0][program]);
    }

    void cancelOnTheQuestionStallsAndStartBeginsAgain()
    {
        TransferBench bench;
        bench.boxAnswer = 0;
        bench.dropReplies = 0;
        bench.onRequest = [&](int, int program) {
            if (program == 3)
                bench.dropReplies = 1;
        };
        // A closed window deletes itself later: the pointer tells.
        QPointer<BankReceiveWindow> window = BankReceiveWindow::instance();
        window->SetJob(2);
        window->show();
        window->StartCom->click();
        QTRY_COMPARE_WITH_TIMEOUT(bench.boxes.size(), 1, 30000);
        QVERIFY(CurrentProgram::BankReceiveRunning);
        QCOMPARE(window->receive.state(), BankReceiveJob::State::Stalled);
        bench.onRequest = {};
        window->StartCom->click();
        QCOMPARE(bench.requests().last(), qMakePair(1, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!window || window->closed(), 30000);
        QCOMPARE(BankPrograms[1][99]->Data, bench.banks[1][99]);
    }

    void closingAfterThirtyKeepsWhatArrived()
    {
        TransferBench bench;
        const QByteArray before = storedBank(3);
        startSoon();
        // The reply to program 30 is lost with the window.
        bench.onRequest = [&bench](int, int program) {
            if (program == 30) {
                bench.dropReplies = 1;
                QTimer::singleShot(0, [] { BankReceiveWindow::instance()->PushButton1->click(); });
            }
        };
        BankReceiveWindow::ShowMe(4);

        for (int program = 0; program < 100; ++program) {
            const QByteArray expected = program < 30 ? bench.banks[3][program] : before.mid(program * 1024, 1024);
            QCOMPARE(BankPrograms[3][program]->Data, expected);
        }
        QCOMPARE(Midi::TransferJobType, 0);
        QVERIFY(!CurrentProgram::BankReceiveRunning);
        // A late reply is not part of a receive: it goes to the edit buffer.
        MidiTestBench::receive({bench.programDump(3, 30)});
        QCOMPARE(SharedState::EditBuffer->Data, bench.banks[3][30]);
    }

    void allUserBanksInOrderWithTheHandOver()
    {
        TransferBench bench;
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QList<QByteArray> dumps = FactoryDumps::read(path);
        QCOMPARE(dumps.size(), FactoryDumps::Count);
        for (int i = 0; i < FactoryDumps::Count; ++i)
            bench.banks[i / 100][i % 100] = SysexPacking::UnPackData(dumps.at(i));
        QStringList statuses;
        QObject::connect(&MidiEvents::instance(), &MidiEvents::receiveStatus,
                         [&statuses](const QString &text) { statuses << text; });
        QList<int> progress;
        QObject::connect(&MidiEvents::instance(), &MidiEvents::receiveProgress,
                         [&progress](int value) { progress << value; });
        startSoon();
        BankReceiveWindow::ShowMe(11);

        const auto requests = bench.requests();
        QCOMPARE(requests.size(), 500);
        for (int i = 0; i < 500; ++i)
            QCOMPARE(requests.at(i), qMakePair(i / 100, i % 100));
        QCOMPARE(statuses.at(99), QStringLiteral("Receiving Bank U0 Program: 99"));
        QCOMPARE(statuses.at(100), QStringLiteral("Receiving Programs U1 : 0"));
        QCOMPARE(statuses.last(), QStringLiteral(" Bank Received."));
        QCOMPARE(progress.at(100), 1);
        for (int i = 0; i < 500; ++i)
            QCOMPARE(ProgramDumps::Format_Program(BankPrograms[i / 100][i % 100]->Data, i / 100, i % 100), dumps.at(i));
    }

    void replyOutsideTheBanksIsIgnoredAndAskedAgain()
    {
        TransferBench bench;
        bench.boxAnswer = 0;
        // On line already: the edit-buffer dump below is no return of the instrument.
        SharedState::offline = true;
        const QByteArray snapshot = MidiTestBench::bankStoreSnapshot();
        BankReceiveWindow *window = BankReceiveWindow::instance();
        window->SetJob(1);
        window->show();
        bench.dropReplies = 2;
        window->StartCom->click();
        window->Fire_Req(5, 0, 1);
        QTRY_COMPARE(bench.requests().size(), 2);
        QByteArray wrong = bench.programDump(0, 1);
        wrong[4] = 10;
        MidiTestBench::receive({wrong});
        wrong = bench.programDump(0, 1);
        wrong[5] = 100;
        MidiTestBench::receive({wrong});
        // An edit-buffer dump carries no slot: the store stays as it was.
        MidiTestBench::receive({ProgramDumps::Format_Program_Edit(bench.banks[0][1])});
        QCOMPARE(MidiTestBench::bankStoreSnapshot(), snapshot);
        QCOMPARE(window->receive.state(), BankReceiveJob::State::Waiting);
        QTRY_COMPARE_WITH_TIMEOUT(bench.boxes.size(), 1, 30000);
        window->close();
    }

    // The instrument sends program 5 of bank 3 on its own in the middle of a
    // receive of bank 0: it is taken as outside a receive, and bank 0 is
    // received whole.
    void unaskedDumpLeavesTheReceiveOnItsBank()
    {
        TransferBench bench;
        SteppedReceive stepped(bench);
        bench.banks[3][5] = MidiTestBench::programData(777);
        const QByteArray bank3 = storedBank(3);
        QString lastStatus;
        QObject::connect(&MidiEvents::instance(), &MidiEvents::receiveStatus,
                         [&lastStatus](const QString &text) { lastStatus = text; });
        // It comes while the receive waits for the answer to program 40.
        stepped.delay = 50;
        stepped.answer = [&](int bank, int program) {
            if (bank == 0 && program == 40)
                stepped.sendAt(stepped.clock + 20, bench.programDump(3, 5));
            return QList<QByteArray> {bench.programDump(bank, program)};
        };
        startStepped(stepped, 1);
        QVERIFY(stepped.runUntilClosed(60000));

        QCOMPARE(lastStatus, QStringLiteral("Bank U0 Received."));
        verifyWholeBank(bench, 0);
        for (int program = 0; program < 100; ++program) {
            const QByteArray expected = program == 5 ? bench.banks[3][5] : bank3.mid(program * 1024, 1024);
            QVERIFY2(BankPrograms[3][program]->Data == expected, qPrintable(QString::number(program)));
        }
        QCOMPARE(SharedState::EditBuffer->Data, bench.banks[3][5]);
        for (const auto &request : bench.requests())
            QCOMPARE(request.first, 0);
        QVERIFY(bench.boxes.isEmpty());
    }

    // A wrong answer is asked for again: nothing is skipped.
    void misnumberedAnswerIsAskedAgain_data()
    {
        QTest::addColumn<int>("answered");
        QTest::newRow("later program") << 50;
        QTest::newRow("earlier program") << 3;
        QTest::newRow("other bank") << 420;
    }

    void misnumberedAnswerIsAskedAgain()
    {
        QFETCH(int, answered);
        TransferBench bench;
        SteppedReceive stepped(bench);
        bool wrong = true;
        stepped.answer = [&](int bank, int program) {
            if (bank == 0 && program == 20 && std::exchange(wrong, false))
                return QList<QByteArray> {bench.programDump(answered / 100, answered % 100)};
            return QList<QByteArray> {bench.programDump(bank, program)};
        };
        startStepped(stepped, 1);
        QVERIFY(stepped.runUntilClosed(60000));

        verifyWholeBank(bench, 0);
        const auto requests = bench.requests();
        QCOMPARE(requests.size(), 101);
        QCOMPARE(requests.at(20), qMakePair(0, 20));
        QCOMPARE(requests.at(21), qMakePair(0, 20));
        QCOMPARE(requests.at(22), qMakePair(0, 21));
        QVERIFY(bench.boxes.isEmpty());
    }

    // The instrument is silent when Start is pressed: the question comes
    // after the watchdog period, and the receive ends once it answers again,
    // after OK, or by itself when it is back on line after Cancel.
    void silentInstrumentAtStartIsAskedFor_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("OK") << 1;
        QTest::newRow("Cancel, then back on line") << 0;
    }

    void silentInstrumentAtStartIsAskedFor()
    {
        QFETCH(int, button);
        TransferBench bench;
        bench.boxAnswer = button;
        SteppedReceive stepped(bench);
        stepped.muted = true;
        BankReceiveWindow *window = startStepped(stepped, 1);
        QCOMPARE(window->StatusText->text(), QStringLiteral("Requesting Program Bank U0"));
        stepped.advance(BankReceiveJob::WatchdogPeriod - Step);
        QVERIFY(bench.boxes.isEmpty());
        stepped.muted = false;
        stepped.advance(2 * Step);
        QCOMPARE(bench.boxes, QStringList {question});
        if (button == 0) {
            stepped.advance(5000);
            QCOMPARE(bench.requests().size(), 1);
            // The instrument answers the editor's poll.
            SharedState::offline = false;
            MidiTestBench::receive({hexBytes("F0 7E 00 06 02 01 2D 00 00 00 23 05 01 00 F7")});
        }
        QVERIFY(stepped.runUntilClosed(60000));
        verifyWholeBank(bench, 0);
        QCOMPARE(bench.requests().size(), 101);
        QCOMPARE(bench.boxes.size(), 1);
    }

    // The instrument's ports vanish while the request for program 30 is out,
    // and come back: the port search's poll is answered with the global dump
    // alone, which is proof enough that it is back, and the receive goes on
    // by itself. Gone when the watchdog expires, it is asked for again
    // without a question; back but its answer to the poll not yet handled,
    // the question opens, and the receive closes it when it goes on.
    void instrumentBackDuringAReceiveGoesOnByItself_data()
    {
        QTest::addColumn<bool>("questionOpens");
        QTest::newRow("back long before the watchdog") << false;
        QTest::newRow("watchdog before the poll's answer") << true;
    }

    void instrumentBackDuringAReceiveGoesOnByItself()
    {
        QFETCH(bool, questionOpens);
        TransferBench bench;
        SteppedReceive stepped(bench);
        leaveQuestionsOpen(bench, stepped);
        LoopbackBus bus;
        auto instrument = std::make_unique<LoopbackInstrument>(bus);
        MidiPorts::setReceiver(Midi::SysexFilter);
        MidiPorts::setPoll(Midi::Poll);
        const auto restore = qScopeGuard([] {
            MidiPorts::KillMIDI();
            MidiPorts::setReceiver({});
            MidiPorts::setPoll({});
        });
        MidiPorts::Initialize_MIDI(std::make_unique<LoopbackBackend>(bus));
        MidiPorts::SearchForIF()->stop();
        QSignalSpy globalDumps(&MidiEvents::instance(), &MidiEvents::globalDumpReceived);
        MidiPorts::SearchForIF_Action();
        QCOMPARE(Midi::InstrumentOutName, LoopbackInstrument::PortName);
        QTRY_COMPARE(globalDumps.size(), 1);

        BankReceiveWindow *window = startStepped(stepped, 1);
        const auto reaches = [&](BankReceiveJob::State state) {
            for (int steps = 0; steps < 1000; ++steps) {
                if (window->receive.pending().program == 30 && window->receive.state() == state)
                    return true;
                stepped.advance(Step);
            }
            return false;
        };
        QVERIFY(reaches(BankReceiveJob::State::Pausing));
        instrument.reset();
        MidiPorts::ReconnectPorts();
        QVERIFY(MidiPorts::InstrumentGone());
        // The request goes out while nobody hears it.
        QVERIFY(reaches(BankReceiveJob::State::Waiting));
        instrument = std::make_unique<LoopbackInstrument>(bus);
        MidiPorts::ReconnectPorts();
        QVERIFY(!MidiPorts::InstrumentGone());
        if (questionOpens) {
            // The watchdog expires before the answer to the poll is handled.
            stepped.clock = window->receive.nextDue();
            window->ticker.step();
            QCOMPARE(window->receive.state(), BankReceiveJob::State::Asking);
        }

        QVERIFY(stepped.runUntilClosed(60000));
        QCOMPARE(globalDumps.size(), 2);
        const QStringList questions = questionOpens ? QStringList {question} : QStringList();
        QCOMPARE(bench.boxes, questions);
        QCOMPARE(bench.prompts.closedByProgram, questions);
        for (int program = 0; program < 100; ++program)
            QVERIFY2(BankPrograms[0][program]->Data == instrument->emulator.program(0, program),
                     qPrintable(QString::number(program)));
    }

    // The answer to a request comes after the watchdog has asked, while the
    // question is open: the receive goes on, or ends with it, closes the
    // question and asks for nothing twice.
    void lateAnswerClosesTheOpenQuestion_data()
    {
        QTest::addColumn<int>("late");
        QTest::newRow("program in the middle") << 50;
        QTest::newRow("last program") << 99;
    }

    void lateAnswerClosesTheOpenQuestion()
    {
        QFETCH(int, late);
        TransferBench bench;
        SteppedReceive stepped(bench);
        leaveQuestionsOpen(bench, stepped);
        stepped.answer = [&](int bank, int program) {
            stepped.delay = program == late ? BankReceiveJob::WatchdogPeriod + 100 : Step;
            return QList<QByteArray> {bench.programDump(bank, program)};
        };
        startStepped(stepped, 1);
        QVERIFY(stepped.runUntilClosed(60000));

        verifyWholeBank(bench, 0);
        QCOMPARE(bench.boxes, QStringList {question});
        QCOMPARE(bench.prompts.closedByProgram, QStringList {question});
        QCOMPARE(bench.requests().size(), 100);
    }

    // A slow instrument: the watchdog waits twice its slowest answer, so
    // only an answer slower than the shortest wait before any has been seen
    // is asked for.
    void slowAnswersAreWaitedFor_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("questions");
        QTest::newRow("slowing down") << 800 << 0;
        QTest::newRow("slow from the start") << 1500 << 1;
    }

    void slowAnswersAreWaitedFor()
    {
        QFETCH(int, first);
        QFETCH(int, questions);
        TransferBench bench;
        SteppedReceive stepped(bench);
        stepped.answer = [&](int bank, int program) {
            stepped.delay = bank == 0 && program == 0 ? first : 1500;
            return QList<QByteArray> {bench.programDump(bank, program)};
        };
        startStepped(stepped, 1);
        QVERIFY(stepped.runUntilClosed(100 * 4000));
        verifyWholeBank(bench, 0);
        QCOMPARE(bench.boxes.size(), questions);
        QCOMPARE(bench.requests().size(), 100 + questions);
    }

    // A lost reply is asked for within twice the slowest answer, counted from
    // each request's last sending, and never later than the longest wait.
    void lostReplyIsAskedForWithinTwiceTheSlowestAnswer_data()
    {
        QTest::addColumn<int>("questionOpen"); // ms the question on program 0 stays open; -1 no question
        QTest::addColumn<QList<int>>("delays"); // the answers before the lost reply
        QTest::addColumn<int>("wait");
        QTest::newRow("question answered 2 s late") << 2000 << QList<int> {10, 10}
                                                    << int(BankReceiveJob::WatchdogPeriod);
        QTest::newRow("slow answers") << -1 << QList<int> {1000} << 2000;
        QTest::newRow("slower than the longest wait") << -1 << QList<int> {1000, 1900, 3700, 7000}
                                                      << int(BankReceiveJob::LongestWatchdogPeriod);
    }

    void lostReplyIsAskedForWithinTwiceTheSlowestAnswer()
    {
        QFETCH(int, questionOpen);
        QFETCH(QList<int>, delays);
        QFETCH(int, wait);
        TransferBench bench;
        SteppedReceive stepped(bench);
        const int lost = int(delays.size());
        bool firstLost = questionOpen >= 0;
        bool lastLost = true;
        qint64 lostSent = -1;
        stepped.answer = [&](int bank, int program) {
            if ((program == 0 && std::exchange(firstLost, false))
                || (program == lost && std::exchange(lastLost, false))) {
                lostSent = stepped.clock;
                return QList<QByteArray> {};
            }
            stepped.delay = program < lost ? delays.at(program) : Step;
            return QList<QByteArray> {bench.programDump(bank, program)};
        };
        QList<qint64> asked;
        bench.prompts.onAsk = [&](const QString &text, UserInteraction::Buttons) {
            bench.boxes << text;
            asked << stepped.clock - lostSent;
            // The user takes a while to answer the first question.
            if (asked.size() == 1 && questionOpen > 0)
                stepped.clock += questionOpen;
            return UserInteraction::OK;
        };
        startStepped(stepped, 1);
        QVERIFY(stepped.runUntilClosed(100 * 1000));

        verifyWholeBank(bench, 0);
        QCOMPARE(asked.size(), questionOpen >= 0 ? 2 : 1);
        QVERIFY2(asked.last() >= wait && asked.last() <= wait + Step, qPrintable(QString::number(asked.last())));
    }

    // Start again, with Return (the window's default button) or the button
    // itself, while the reply to program 40 is on its way: the receive
    // begins at program 0 and ends without a question. The old reply is
    // stored in its slot and moves nothing: each press asks for program 0
    // once, no other request goes twice, and the edit buffer stays.
    void startAgainDuringAReceiveBeginsCleanly_data()
    {
        QTest::addColumn<bool>("returnKey");
        QTest::addColumn<int>("presses");
        QTest::newRow("Return") << true << 1;
        QTest::newRow("Start button") << false << 1;
        QTest::newRow("Return twice") << true << 2;
    }

    void startAgainDuringAReceiveBeginsCleanly()
    {
        QFETCH(bool, returnKey);
        QFETCH(int, presses);
        TransferBench bench;
        SteppedReceive stepped(bench);
        stepped.delay = 50;
        const QByteArray edit = SharedState::EditBuffer->Data;
        BankReceiveWindow *window = startStepped(stepped, 1);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (int steps = 0; window->receive.pending().program != 40; ++steps) {
            QVERIFY(steps < 10000);
            stepped.advance(Step);
        }
        stepped.advance(3 * Step);
        QCOMPARE(window->receive.state(), BankReceiveJob::State::Waiting);
        const qsizetype before = bench.requests().size();
        for (int press = 0; press < presses; ++press) {
            if (returnKey)
                QTest::keyClick(window, Qt::Key_Return);
            else
                window->StartCom->click();
            stepped.advance(Step);
        }
        QVERIFY(stepped.runUntilClosed(60000));

        verifyWholeBank(bench, 0);
        QCOMPARE(bench.boxes, QStringList());
        QList<QPair<int, int>> expected(presses, qMakePair(0, 0));
        for (int program = 1; program < 100; ++program)
            expected.append({0, program});
        QCOMPARE(bench.requests().mid(before), expected);
        QCOMPARE(SharedState::EditBuffer->Data, edit);
    }

    void speedSliderSetsThePause_data()
    {
        QTest::addColumn<int>("job");
        QTest::newRow("U1") << 2;
        QTest::newRow("F7") << 8;
    }

    void speedSliderSetsThePause()
    {
        QFETCH(int, job);
        TransferBench bench;
        BankReceiveWindow *window = BankReceiveWindow::instance();
        window->SetJob(job);
        window->show();
        QTRY_COMPARE(SharedState::ReceiveSpeed, 1);
        window->HScroll1->setValue(100);
        QCOMPARE(window->SSPanel1->text(), QStringLiteral("1000 mS"));
        QCOMPARE(window->receive.pause(), 1001);
        window->close();
        BankReceiveWindow *next = BankReceiveWindow::instance();
        QVERIFY(next != window);
        next->SetJob(job);
        next->show();
        QTRY_COMPARE(next->HScroll1->value(), 100);
        next->close();
    }
};

ZV_WIDGET_TEST_MAIN(BankReceiveTest)
#include "tst_bank_receive.moc"
