/*
 * Drives the bank transmit window end to end through the menu commands, a stubbed MIDI output and
 * a test bench, then checks three things: the dumps that go out, the bank store afterwards, and
 * the texts shown along the way. Each test builds a TransferBench, stages work on the shared queue
 * or job type, and queues its window actions with zero-delay timers. Those timers are needed
 * because the commands and ShowMe do not return until the window closes. The output hook records
 * each message and can also act at a chosen count, for example clicking close or injecting a
 * reply.
 */
#include "app/core/SharedState.h"
#include "app/core/TextResources.h"
#include "files/core/FileEvents.h"
#include "files/core/FileFormats.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/MidiWire.h"
#include "midi/ports/LoopbackBackend.h"
#include "midi/ports/MidiPorts.h"
#include "midi/protocol/ProgramDumps.h"
#include "support/LoopbackInstrument.h"
#include "support/TransferBench.h"
#include "support/WidgetTestMain.h"
#include "transfer/BankTransmitWindow.h"
#include "transfer/TransmitCommands.h"
#include "transfer/core/TransmitQueue.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>
#include <QTimer>

using SharedState::BankPrograms;

namespace {

// Queues a click on Start for the next event-loop turn, which runs only after the blocking command
// or ShowMe has opened the window.
void startSoon()
{
    QTimer::singleShot(0, [] { BankTransmitWindow::instance()->StartCom->click(); });
}

BankTransmitWindow *shownTransmitWindow()
{
    // Returns the first visible top-level transmit window, or null if none is shown; hidden
    // windows are skipped.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<BankTransmitWindow *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Should a transmit window open while the context lives, it is closed at
// once and the test fails; the check goes with the context, so it never
// reaches a later test.
void closeAnyTransmitWindowSoon(QObject *context)
{
    QTimer::singleShot(0, context, [] {
        if (BankTransmitWindow *window = shownTransmitWindow()) {
            window->close();
            QFAIL("the transmit window opened");
        }
    });
}

int byteAt(const QByteArray &message, int index)
{
    // Reads the byte as unsigned, so values from 0x80 up compare as 128 to 255 instead of negative
    // numbers.
    return static_cast<unsigned char>(message.at(index));
}

}

// The transmit window and the commands that fill its queue: what goes out,
// what the bank store holds afterwards, and the texts shown on the way.
class BankTransmitTest : public QObject {
    Q_OBJECT

private slots:
    void transmitUserBankSendsTheStoreInOrder()
    {
        TransferBench bench;
        // One entry per dump sent, in the same order as bench.sent.
        QStringList statuses;
        QList<int> intervals;
        // The status and pace in force as each dump goes out.
        MidiWire::setOutput([&](const QByteArray &message) {
            bench.sent << message;
            statuses << BankTransmitWindow::instance()->StatusText->text();
            intervals << BankTransmitWindow::instance()->transmit.period();
            return true;
        });
        QList<QByteArray> expected;
        for (int program = 0; program < 100; ++program)
            expected << ProgramDumps::Format_Program(BankPrograms[0][program]->Data, 0, program);
        // These are filled by the handlers inside the window, which run while Menu_Transmit_Bank
        // is still blocking.
        QString title;
        QString endStatus;
        int endProgress = -1;
        bool closed = false;
        QTimer::singleShot(0, [&] {
            BankTransmitWindow *window = BankTransmitWindow::instance();
            // Waits until the title label no longer reads ":", so the title is read only after the
            // window has set it up.
            QTRY_VERIFY(window->SType->text() != QStringLiteral(":"));
            title = window->SType->text();
            QObject::connect(window, &QObject::destroyed, [&closed] { closed = true; });
            // The end status and bar are read on `ended`, because the window later closes by
            // itself and is destroyed.
            QObject::connect(&window->transmit, &BankTransmitJob::ended, window, [&endStatus, &endProgress, window] {
                endStatus = window->StatusText->text();
                endProgress = window->PBar->value();
            });
            window->StartCom->click();
            // A 100-program bank gives a bar maximum of 101.
            QCOMPARE(window->PBar->maximum(), 101);
        });
        // Blocks through the confirm box, the run and the window's own close; the handlers queued
        // above run inside it.
        TransmitCommands::Menu_Transmit_Bank(0);

        QCOMPARE(bench.boxes, QStringList {QStringLiteral("This will replace Bank U: 000...099. Are you sure?")});
        QCOMPARE(title, QStringLiteral("Transmit Program Bank U0"));
        QCOMPARE(bench.sent, expected);
        QCOMPARE(statuses.first(), QStringLiteral("Transmiting Program: U0 :000 ") + BankPrograms[0][0]->Name());
        QCOMPARE(statuses.last(), QStringLiteral("Transmiting Program: U0 :099 ") + BankPrograms[0][99]->Name());
        // The pace is speed × 10 + 1 ms, so speed 1 gives 11.
        QCOMPARE(intervals.first(), 11); // the first opening applies speed 1
        QCOMPARE(endStatus, QStringLiteral("Program Bank U:0 Sent!"));
        // The bar is back at 0 by the time `ended` fires.
        QCOMPARE(endProgress, 0);
        // Nothing in this test closes the window, so it must close itself after the run.
        QTRY_VERIFY_WITH_TIMEOUT(closed, 30000);
        // Closing clears the job type.
        QCOMPARE(Midi::TransferJobType, 0);
        // The run does not consume the queue: it still holds all 100 dumps afterwards.
        QCOMPARE(TransmitQueue::BankQueue, expected);
    }

    void speedSliderSetsThePace()
    {
        TransferBench bench;
        Midi::TransferJobType = 2;
        BankTransmitWindow *window = BankTransmitWindow::instance();
        window->show();
        // Opening the window applies speed 1 a moment later, hence QTRY.
        QTRY_COMPARE(window->HSms->value(), 1);
        QCOMPARE(window->SSms->text(), QStringLiteral("10 mS"));
        // Speed 50 gives 500 ms on the label and 50 × 10 + 1 = 501 ms as the period, and it is
        // stored as the shared speed.
        window->HSms->setValue(50);
        QCOMPARE(window->SSms->text(), QStringLiteral("500 mS"));
        QCOMPARE(window->transmit.period(), 501);
        QCOMPARE(SharedState::TransmitSpeed, 50);
        // Speed 0 still leaves a 1 ms period.
        window->HSms->setValue(0);
        QCOMPARE(window->transmit.period(), 1);
        window->close();
        // The closed window was dropped, so instance() builds a new one.
        BankTransmitWindow *next = BankTransmitWindow::instance();
        QVERIFY(next != window);
        // The earlier close reset the job type to 0, so it is set again before showing.
        Midi::TransferJobType = 2;
        next->show();
        // The new window applies speed 1 again, even though 0 was the last speed set.
        QTRY_COMPARE(next->transmit.period(), 11);
        next->close();
    }

    void portRefusalSaysNotSentAndKeepsTheStore()
    {
        TransferBench bench;
        // The bench makes each send fail.
        bench.refuse = true;
        const QByteArray before = MidiTestBench::bankStoreSnapshot();
        QString endStatus;
        QTimer::singleShot(0, [&] {
            BankTransmitWindow *window = BankTransmitWindow::instance();
            window->StartCom->click();
            // Start is enabled again only once the job has ended; the state must then be Idle.
            QTRY_VERIFY_WITH_TIMEOUT(window->StartCom->isEnabled(), 30000);
            endStatus = window->StatusText->text();
            QCOMPARE(window->transmit.state(), BankTransmitJob::State::Idle);
            window->close();
        });
        TransmitCommands::Menu_Transmit_Bank(7);
        // For a bank given as 7 the end text carries no "U:" prefix, unlike the U0 case.
        QCOMPARE(endStatus, QStringLiteral("Program Bank 7 Not Sent!"));
        // A failed run leaves every stored program as it was.
        QCOMPARE(MidiTestBench::bankStoreSnapshot(), before);
    }

    void closingAfterThirtyCopiesOnlyWhatWentOut()
    {
        TransferBench bench;
        const QByteArray before = MidiTestBench::bankStoreSnapshot();
        for (int program = 0; program < 100; ++program) {
            // Distinct data for each program, so copied and untouched slots can be told apart.
            SharedState::TransmitCopy[0][program] = std::make_shared<Program>();
            SharedState::TransmitCopy[0][program]->Data = MidiTestBench::programData(7000 + program);
        }
        TransmitQueue::Format_Program_Bank(SharedState::TransmitCopy, 0, true);
        Midi::TransferJobType = 1;
        MidiWire::setOutput([&bench](const QByteArray &message) {
            bench.sent << message;
            // Closes after the 30th dump. The click is queued so that it runs after this send
            // returns, not inside it.
            if (bench.sent.size() == 30)
                QTimer::singleShot(0, [] { BankTransmitWindow::instance()->PushButton1->click(); });
            return true;
        });
        startSoon();
        // Returns only after the window has closed, so the counts below are final.
        BankTransmitWindow::ShowMe();
        QCOMPARE(bench.sent.size(), 30);
        for (int program = 0; program < 100; ++program) {
            const QByteArray expected = program < 30 ? MidiTestBench::programData(7000 + program)
                                                     : before.mid((0 * 100 + program) * 1024, 1024);
            QCOMPARE(BankPrograms[0][program]->Data, expected);
        }
        QCOMPARE(Midi::TransferJobType, 0);
    }

    void dumpDuringTransmitIsNoReceiveReply()
    {
        TransferBench bench;
        int received = 0;
        MidiWire::setOutput([&](const QByteArray &message) {
            bench.sent << message;
            // `!received++` injects the reply only once, after the 10th dump.
            if (bench.sent.size() == 10 && !received++)
                QTimer::singleShot(0, [&bench] { MidiTestBench::receive({bench.programDump(1, 99)}); });
            return true;
        });
        bool finished = false;
        QObject::connect(&MidiEvents::instance(), &MidiEvents::receiveFinished, [&finished] { finished = true; });
        startSoon();
        TransmitCommands::Menu_Transmit_Bank(1);
        // The injected dump neither stops nor shortens the run.
        QCOMPARE(bench.sent.size(), 100);
        // No receive job was running, so no receive-finished signal is emitted.
        QVERIFY(!finished);
        // It is taken as a dump outside any transfer: into the edit buffer.
        QCOMPARE(SharedState::EditBuffer->Data, bench.banks[1][99]);
    }

    void statusesOfTheOtherJobs_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("end");
        // Each row pairs a job type with the title, the status prefix for the staged program, and
        // the end text. The status number depends on the job: ":600" for bank 6 program 0, and
        // "05", "312" or "801" for the all-bank jobs.
        QTest::newRow("F6") << 7 << 6 << 0 << "Transmit Factory Program Bank F6" << "Transmiting Program: F6 :600 "
                            << "Program Bank 6 Sent!";
        QTest::newRow("all, 0/5") << 11 << 0 << 5 << "Transmit Program Banks" << "Transmiting Program: 05 "
                                  << "Program Banks Sent!";
        QTest::newRow("all, 3/12") << 11 << 3 << 12 << "Transmit Program Banks" << "Transmiting Program: 312 "
                                   << "Program Banks Sent!";
        QTest::newRow("factory") << 12 << 8 << 1 << "Transmit Factory Program Banks" << "Transmiting Program: 801 "
                                 << "Program Banks Sent!";
    }

    void statusesOfTheOtherJobs()
    {
        QFETCH(int, job);
        QFETCH(int, bank);
        QFETCH(int, program);
        QFETCH(QString, title);
        QFETCH(QString, status);
        QFETCH(QString, end);
        TransferBench bench;
        auto staged = std::make_shared<Program>();
        staged->Data = MidiTestBench::programData(4242);
        SharedState::TransmitCopy[bank][program] = staged;
        // Cleared so that the queue holds only what this row stages.
        TransmitQueue::BankQueue.clear();
        // Job 7 queues the whole staged bank; the others queue only the one staged program.
        if (job == 7)
            TransmitQueue::Format_Program_Bank(SharedState::TransmitCopy, bank, true);
        else
            TransmitQueue::Format_Program_Set(*staged, bank, program);
        Midi::TransferJobType = job;
        QString shownStatus;
        MidiWire::setOutput([&](const QByteArray &message) {
            // Byte 5 carries the program number, so the status is taken while the staged program's
            // dump goes out.
            if (byteAt(message, 5) == program)
                shownStatus = BankTransmitWindow::instance()->StatusText->text();
            return true;
        });
        QString shownTitle;
        QString shownEnd;
        QTimer::singleShot(0, [&] {
            BankTransmitWindow *window = BankTransmitWindow::instance();
            QTRY_VERIFY(window->SType->text() != QStringLiteral(":"));
            shownTitle = window->SType->text();
            QObject::connect(&window->transmit, &BankTransmitJob::ended, window,
                             [&shownEnd, window] { shownEnd = window->StatusText->text(); });
            window->StartCom->click();
        });
        BankTransmitWindow::ShowMe();
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownStatus, status + staged->Name());
        QCOMPARE(shownEnd, end);
        // After the run the store holds the staged data at that slot.
        QCOMPARE(BankPrograms[bank][program]->Data, staged->Data);
    }

    void commandsQueueAndSetTheJob()
    {
        TransferBench bench;
        // Cancel the window at once: only the preparation is looked at.
        QList<int> jobs;
        // Records the job type the command set, then closes the window before anything is sent.
        const auto closeSoon = [&jobs] {
            QTimer::singleShot(0, [&jobs] {
                jobs << Midi::TransferJobType;
                BankTransmitWindow::instance()->close();
            });
        };
        closeSoon();
        TransmitCommands::Menu_Transmit_All_user();
        // The all-user command queues 500 dumps, bank by bank: dump i carries bank i / 100 at byte
        // 4 and program i % 100 at byte 5, so dump 345 is bank 3, program 45.
        QCOMPARE(TransmitQueue::BankQueue.size(), 500);
        for (int i = 0; i < 500; ++i) {
            QCOMPARE(byteAt(TransmitQueue::BankQueue.at(i), 4), i / 100);
            QCOMPARE(byteAt(TransmitQueue::BankQueue.at(i), 5), i % 100);
        }
        // That command opens no confirm box.
        QVERIFY(bench.boxes.isEmpty());

        closeSoon();
        TransmitCommands::Menu_Transmit_Bank(7);
        QCOMPARE(bench.boxes.last(), QStringLiteral("This will replace Bank F: 700...799. Are you sure?"));
        QCOMPARE(TransmitQueue::BankQueue.size(), 100);
        // The first and last dumps of bank 7 differ only in byte 5, the program number.
        QCOMPARE(TransmitQueue::BankQueue.first().left(6), hexBytes("F0 01 2D 02 07 00"));
        QCOMPARE(TransmitQueue::BankQueue.last().left(6), hexBytes("F0 01 2D 02 07 63"));
        // 11 was set by the all-user command and 8 by the bank 7 command.
        QCOMPARE(jobs, (QList<int> {11, 8}));

        // Answering No leaves the previous 100-dump queue in place and opens no window.
        bench.yesAnswer = false;
        TransmitCommands::Menu_Transmit_Bank(3);
        QCOMPARE(TransmitQueue::BankQueue.size(), 100);
        QCOMPARE(jobs.size(), 2);
    }

    void factoryProgramsSentOrOnlyLoaded()
    {
        TransferBench bench;
        const QByteArray body = FileFormats::GET_DATA_FROM_FILE(
            FileFormats::DataStart, FileFormats::DataEnd, TextResources::vi6d_user());
        // Skipped when the resource body is not the full size for all banks, since the offsets
        // below assume it.
        if (body.size() != FileFormats::AllBanksBodyBytes)
            QSKIP("the built-in program data is not in the resource file");
        // Each bank in the body is 100 × 1024 = 102400 bytes.
        const auto builtIn = [&body](int k, int p) { return body.mid(k * 102400 + p * 1024, 1024); };

        bench.boxAnswer = 2; // No: loaded, not sent
        // Factory bank 2 is loaded into user bank 1; answer 2 loads it without sending.
        TransmitCommands::Menu_Transmit_Bank_FactoryToUser(2, 1);
        QCOMPARE(bench.boxes.last(), QStringLiteral("Send Programs U 100-199 to Zevivav~6? "));
        QCOMPARE(BankPrograms[1][17]->Data, builtIn(2, 17));
        QVERIFY(bench.sent.isEmpty());

        // Answer 0 cancels before anything is loaded.
        bench.boxAnswer = 0; // Cancel: nothing changes
        const QByteArray before = MidiTestBench::bankStoreSnapshot();
        TransmitCommands::Menu_Transmit_All_Factory_Banks_Categorized();
        QCOMPARE(MidiTestBench::bankStoreSnapshot(), before);

        bench.boxAnswer = 1;
        startSoon();
        TransmitCommands::Menu_Transmit_All_Factory_Banks_Categorized();
        QCOMPARE(bench.boxes.last(), QStringLiteral("Send Banks to Zevivav~6? "));
        // The five factory banks go out as 500 dumps, bank numbers 5 through 9.
        QCOMPARE(bench.sent.size(), 500);
        QCOMPARE(byteAt(bench.sent.first(), 4), 5);
        QCOMPARE(byteAt(bench.sent.last(), 4), 9);
        // Store bank 9 is taken from body bank 4, so store bank k comes from body bank k − 5.
        QCOMPARE(BankPrograms[9][99]->Data, builtIn(4, 99));
    }

    void bankNames_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<QString>("name");
        // Banks 0 to 4 are named U and 5 to 9 are named F, each covering bank × 100 to bank × 100
        // + 99.
        QTest::newRow("0") << 0 << "U 000-099";
        QTest::newRow("3") << 3 << "U 300-399";
        QTest::newRow("5") << 5 << "F 500-599";
        QTest::newRow("9") << 9 << "F 900-999";
    }

    void bankNames()
    {
        QFETCH(int, bank);
        QFETCH(QString, name);
        QCOMPARE(TransmitCommands::GetBankName(bank), name);
    }

    void allBanksFileLoadAsksForTheTransmit()
    {
        TransferBench bench;
        // Answering Yes to the box that the file event raises starts the all-user transmit.
        bench.boxAnswer = 1;
        startSoon();
        emit FileEvents::instance().transmitAllUserRequested();
        QCOMPARE(bench.sent.size(), 500);
    }

    void instrumentLostAndBackBetweenTwoSearchesSaysNotSent_data()
    {
        QTest::addColumn<int>("lostAfter");
        QTest::newRow("in the middle") << 30;
        // 100 is the case where the last dump was just sent and the end has not yet been reported.
        QTest::newRow("after the last dump, before the end") << 100;
    }

    // The instrument is switched off and on between two runs of the port
    // search while a bank goes out: the search reconnects it at once, but a
    // dump taken just before may never have arrived, so the run is "Not Sent!".
    void instrumentLostAndBackBetweenTwoSearchesSaysNotSent()
    {
        QFETCH(int, lostAfter);
        TransferBench bench;
        LoopbackBus bus;
        const auto plugIn = [&bus] {
            bus.addSource(LoopbackInstrument::PortName);
            bus.addDestination(LoopbackInstrument::PortName, [](const QByteArray &) {});
        };
        plugIn();
        Midi::InstrumentInName = LoopbackInstrument::PortName;
        Midi::InstrumentOutName = LoopbackInstrument::PortName;
        MidiPorts::Initialize_MIDI(std::make_unique<LoopbackBackend>(bus));
        // Resets the ports when the test exits, even after a failed check.
        const auto closePorts = qScopeGuard([] { MidiPorts::reset(); });
        MidiPorts::SearchForIF()->stop(); // its runs are stepped here
        QVERIFY(MidiWire::hasOutput());

        QString endStatus;
        QTimer::singleShot(0, [&] {
            BankTransmitWindow *window = BankTransmitWindow::instance();
            // At the chosen count the port is removed and added again, then the ports are
            // reconnected right away.
            QObject::connect(&window->transmit, &BankTransmitJob::progressChanged, window, [&](int sent) {
                if (sent != lostAfter)
                    return;
                bus.removePort(LoopbackInstrument::PortName);
                plugIn();
                MidiPorts::ReconnectPorts();
            });
            QObject::connect(&window->transmit, &BankTransmitJob::ended, window, [&endStatus, window] {
                endStatus = window->StatusText->text();
                // The close is queued so that it runs after the other `ended` handlers.
                QTimer::singleShot(0, window, &QWidget::close);
            });
            window->StartCom->click();
        });
        TransmitCommands::Menu_Transmit_Bank(0);
        // The reconnect leaves the instrument present, yet the run must still report Not Sent.
        QVERIFY(!MidiPorts::InstrumentGone());
        QCOMPARE(endStatus, QStringLiteral("Program Bank U:0 Not Sent!"));
    }

    void programWithoutWholeDataIsRefused()
    {
        TransferBench bench;
        Program shortProgram;
        // Too short to be a whole program, so queuing it is refused and nothing is appended.
        shortProgram.Data = QByteArray(10, 0);
        TransmitQueue::BankQueue.clear();
        QVERIFY(!TransmitQueue::Format_Program_Set(shortProgram, 4, 9));
        QVERIFY(TransmitQueue::BankQueue.isEmpty());

        // A bank holding such a program is not sent, and its window does not open.
        BankPrograms[3][9]->Data = shortProgram.Data;
        const QByteArray before = MidiTestBench::bankStoreSnapshot();
        // The guard's timer is tied to this object, so it dies with the test.
        QObject whileThisTestRuns;
        closeAnyTransmitWindowSoon(&whileThisTestRuns);
        TransmitCommands::Menu_Transmit_Bank(3);
        QVERIFY(!shownTransmitWindow());
        // The command stops at the completeness check: no window opens, nothing is sent and the
        // store stays the same.
        QCOMPARE(bench.boxes.last(), QStringLiteral("Program Bank not complete!"));
        QVERIFY(bench.sent.isEmpty());
        QCOMPARE(MidiTestBench::bankStoreSnapshot(), before);
    }
};

ZV_WIDGET_TEST_MAIN(BankTransmitTest)
#include "tst_bank_transmit.moc"
