#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/manager/BankManagerSetup.h"
#include "banks/manager/BankManagerWindow.h"
#include "banks/manager/ManagerList.h"
#include "banks/manager/core/BankManager.h"
#include "controls/PanelButton.h"
#include "files/FileOperations.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/MidiWire.h"
#include "midi/core/ParameterChange.h"
#include "midi/ports/MidiPorts.h"
#include "midi/protocol/ProgramDumps.h"
#include "midi/protocol/SysexPacking.h"
#include "support/EndToEndSession.h"
#include "support/WidgetTestMain.h"
#include "transfer/BankReceiveWindow.h"
#include "transfer/BankTransmitWindow.h"
#include "transfer/GlobalSettingsWindow.h"
#include "transfer/OSUpdate.h"
#include "transfer/TransferSetup.h"
#include "transfer/TransmitCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using SharedState::BankPrograms;

namespace {

// The instrument's own programs: every slot of banks 0-9 different.
QByteArray instrumentProgram(int bank, int program)
{
    return MidiTestBench::programData(3000 + bank * 100 + program);
}

// Closes every modal window still open, so that a lost first reply fails
// the test instead of hanging it.
void closeModalWindows()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isModal())
            widget->close();
}

}

// Bulk transfer, global settings and the OS update against the test
// instrument running as a program of its own on a JACK server.
class TransferOnJackTest : public QObject {
    Q_OBJECT

private:
    QTimer hangGuard; // the current test's limit; stopped when it ends
    EndToEndSession session;
    EmulatorProcess &emulator = session.emulator;
    QList<QByteArray> programDumps; // the program dumps the instrument sent
    QStringList boxes;
    QString syx; // the instrument's programs

    // The messages the instrument logged as received since the mark.
    QList<QByteArray> receivedByInstrument(qsizetype from = 0)
    {
        QList<QByteArray> messages;
        for (const QByteArray &line : emulator.log().mid(from).split('\n'))
            if (line.startsWith("recv "))
                messages << QByteArray::fromHex(line.mid(5).replace(' ', ""));
        return messages;
    }

    qsizetype mark() { return emulator.log().size(); }

    void pressStartSoon()
    {
        QTimer::singleShot(0, [] { BankReceiveWindow::instance()->StartCom->click(); });
        hangGuard.start(120000);
    }

    QList<QPair<int, int>> requestsSince(qsizetype from)
    {
        QList<QPair<int, int>> requests;
        for (const QByteArray &m : receivedByInstrument(from))
            if (m.size() == 7 && quint8(m.at(3)) == 0x05)
                requests.append({quint8(m.at(4)), quint8(m.at(5))});
        return requests;
    }

    // Waits until the instrument has received everything sent so far: it
    // gets a sysex message for no maker's device, which it logs and ignores.
    void settle()
    {
        const QByteArray mark = "recv F0 7D 00 F7\n";
        const qsizetype marks = emulator.log().count(mark);
        QVERIFY(MidiWire::send(hexBytes("F0 7D 00 F7")));
        QTRY_VERIFY_WITH_TIMEOUT(emulator.log().count(mark) > marks, 10000);
    }

    static bool instrumentConnected()
    {
        MidiPortBackend *client = MidiPorts::client();
        return client && client->outputConnected() && client->inputConnected(MidiInputRole::Instrument);
    }

    // Fills bank U-0 with programs from `seed` on and transmits it at the
    // fastest pace, pressing Start again once the instrument is connected
    // after each "Not Sent!"; `progress` sees every dump the port takes.
    // Every run but the last must end "Not Sent!", the last "Sent!", and once
    // the instrument has logged `over` it must hold the bank: the last dump
    // it received for each program.
    void transmitBankZeroUntilSent(int seed, const std::function<void(int sent)> &progress, const QByteArray &over)
    {
        QTRY_VERIFY_WITH_TIMEOUT(instrumentConnected(), 10000);
        for (int program = 0; program < 100; ++program)
            BankPrograms[0][program]->Data = MidiTestBench::programData(seed + program);
        const qsizetype from = mark();
        QStringList endStatuses;
        QTimer::singleShot(0, [&] {
            BankTransmitWindow *window = BankTransmitWindow::instance();
            window->HSms->setValue(1);
            QObject::connect(&window->transmit, &BankTransmitJob::progressChanged, window, progress);
            QObject::connect(&window->transmit, &BankTransmitJob::ended, window, [&endStatuses, window](bool sent) {
                endStatuses << window->StatusText->text();
                if (sent)
                    return;
                QTimer::singleShot(0, window, [window] {
                    QTRY_VERIFY_WITH_TIMEOUT(instrumentConnected(), 10000);
                    window->StartCom->click();
                });
            });
            window->StartCom->click();
        });
        hangGuard.start(120000);
        TransmitCommands::Menu_Transmit_Bank(0);
        QVERIFY(!endStatuses.isEmpty());
        QCOMPARE(endStatuses.last(), QStringLiteral("Program Bank U:0 Sent!"));
        for (const QString &status : endStatuses.first(endStatuses.size() - 1))
            QCOMPARE(status, QStringLiteral("Program Bank U:0 Not Sent!"));
        QTRY_VERIFY_WITH_TIMEOUT(emulator.log().indexOf(over + '\n', from) >= 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(instrumentConnected(), 10000);
        settle();
        QList<QByteArray> held(100);
        for (const QByteArray &message : receivedByInstrument(from))
            if (message.size() == 1178 && message.startsWith(QByteArray("\xF0\x01\x2D\x02\x00", 5)))
                held[quint8(message.at(5))] = SysexPacking::UnPackData(message);
        for (int program = 0; program < 100; ++program)
            QVERIFY2(held.at(program) == BankPrograms[0][program]->Data,
                     qPrintable(QStringLiteral("program %1 is not on the instrument").arg(program)));
    }

private slots:
    void initTestCase()
    {
        ZV_REQUIRE_JACK();
        QByteArray programs;
        for (int bank = 0; bank < 10; ++bank)
            for (int program = 0; program < 100; ++program)
                programs += ProgramDumps::Format_Program(instrumentProgram(bank, program), bank, program);
        syx = session.home.path() + QStringLiteral("/instrument.syx");
        QFile file(syx);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(programs) == programs.size());
        file.close();

        QVERIFY2(session.start({QStringLiteral("--syx"), syx}), session.failure());
        const bool connected = session.connect([this](const QByteArray &m) {
            if (m.size() == 1178)
                programDumps << m;
            Midi::SysexFilter(m);
        });
        QVERIFY2(connected, session.failure());

        WindowRegistry::clear();
        TransferSetup::install();
        session.bench->prompts.onTell = [this](const QString &text) { boxes << text; };
        session.bench->prompts.onAsk = [this](const QString &text, UserInteraction::Buttons) {
            boxes << text;
            return UserInteraction::OK;
        };
        session.bench->prompts.onYesNo = [](const QString &) { return true; };
        OSUpdateWindow::WaitMilliseconds = 500;
        OSUpdateWindow::CloseMilliseconds = 200;
    }

    void init()
    {
        hangGuard.setSingleShot(true);
        hangGuard.callOnTimeout(closeModalWindows);
    }

    void cleanup()
    {
        hangGuard.stop();
        hangGuard.disconnect();
    }

    void cleanupTestCase()
    {
        session.stop();
    }

    void receiveFactoryBank()
    {
        programDumps.clear();
        QString lastStatus;
        const auto connection = QObject::connect(&MidiEvents::instance(), &MidiEvents::receiveStatus,
                                                 [&lastStatus](const QString &text) { lastStatus = text; });
        pressStartSoon();
        BankReceiveWindow::ShowMe(6);
        QObject::disconnect(connection);

        QCOMPARE(lastStatus, QStringLiteral("Bank F5 Received."));
        QCOMPARE(programDumps.size(), 100);
        for (int program = 0; program < 100; ++program)
            QCOMPARE(BankPrograms[5][program]->Data, instrumentProgram(5, program));
        const QString path = session.home.path() + QStringLiteral("/F5.p6_b");
        session.bench->prompts.onFile = [&path](const UserInteraction::FileRequest &) { return path; };
        QVERIFY(FileOperations::Save_Single_Bank_As(5, QStringLiteral("F5")));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), programDumps.join());
    }

    void droppedReplyIsAskedAgain()
    {
        boxes.clear();
        session.instrumentCommand("lose 0 40");
        const qsizetype from = mark();
        pressStartSoon();
        BankReceiveWindow::ShowMe(1);
        for (int program = 0; program < 100; ++program)
            QCOMPARE(BankPrograms[0][program]->Data, instrumentProgram(0, program));
        // Each question was answered OK and asked for the same program again:
        // the lost reply's, and on a loaded machine perhaps one that came late.
        QTRY_VERIFY_WITH_TIMEOUT(requestsSince(from).size() >= 100 + boxes.size(), 10000);
        const auto requests = requestsSince(from);
        QList<QPair<int, int>> repeated;
        for (qsizetype i = 1; i < requests.size(); ++i)
            if (requests.at(i) == requests.at(i - 1))
                repeated << requests.at(i);
        QVERIFY(repeated.contains(qMakePair(0, 40)));
        QCOMPARE(repeated.size(), boxes.size());
        QCOMPARE(requests.size(), 100 + boxes.size());
        for (const QString &box : std::as_const(boxes))
            QCOMPARE(box, QStringLiteral("Data not received or received incomplete - request again?"));
    }

    void closingAfterThirtyPrograms()
    {
        for (int program = 0; program < 100; ++program)
            BankPrograms[2][program]->Data = MidiTestBench::programData(program);
        const qsizetype from = mark();
        const auto connection = QObject::connect(&MidiEvents::instance(), &MidiEvents::receiveProgress, [](int value) {
            if (value == 30)
                BankReceiveWindow::instance()->close();
        });
        pressStartSoon();
        BankReceiveWindow::ShowMe(3);
        QObject::disconnect(connection);
        // Nothing was asked after the close.
        settle();
        QVERIFY(!requestsSince(from).contains(qMakePair(2, 30)));
        QCOMPARE(requestsSince(from).last(), qMakePair(2, 29));
        for (int program = 0; program < 100; ++program)
            QCOMPARE(BankPrograms[2][program]->Data,
                     program < 30 ? instrumentProgram(2, program) : MidiTestBench::programData(program));
        QCOMPARE(Midi::TransferJobType, 0);
        QVERIFY(!CurrentProgram::BankReceiveRunning);
    }

    void allUserBanksInOrder()
    {
        const qsizetype from = mark();
        QStringList statuses;
        const auto connection = QObject::connect(&MidiEvents::instance(), &MidiEvents::receiveStatus,
                                                 [&statuses](const QString &text) { statuses << text; });
        pressStartSoon();
        BankReceiveWindow::ShowMe(11);
        QObject::disconnect(connection);
        QTRY_VERIFY_WITH_TIMEOUT(requestsSince(from).size() >= 500, 30000);
        // On a loaded machine the 1200 ms watchdog may ask for a late
        // program again: a repeat of the request just made is that retry.
        QList<QPair<int, int>> requests;
        for (const auto &request : requestsSince(from)) {
            if (requests.isEmpty() || requests.last() != request)
                requests << request;
        }
        QCOMPARE(requests.size(), 500);
        for (int i = 0; i < 500; ++i)
            QCOMPARE(requests.at(i), qMakePair(i / 100, i % 100));
        QVERIFY(statuses.contains(QStringLiteral("Receiving Bank U0 Program: 99")));
        QCOMPARE(statuses.last(), QStringLiteral(" Bank Received."));
    }

    void transmitUserBank()
    {
        for (int program = 0; program < 100; ++program)
            BankPrograms[0][program]->Data = MidiTestBench::programData(8000 + program);
        const qsizetype from = mark();
        int interval = 0;
        QString endStatus;
        QTimer::singleShot(0, [&] {
            BankTransmitWindow *window = BankTransmitWindow::instance();
            window->HSms->setValue(50);
            interval = window->transmit.period();
            // The fastest pace: a JACK period that gathers more dumps than a
            // port's buffer takes passes the rest on in the next periods.
            window->HSms->setValue(1);
            QObject::connect(&window->transmit, &BankTransmitJob::ended, window,
                             [&endStatus, window] { endStatus = window->StatusText->text(); });
            window->StartCom->click();
        });
        hangGuard.start(120000);
        TransmitCommands::Menu_Transmit_Bank(0);
        QCOMPARE(interval, 501);
        QCOMPARE(endStatus, QStringLiteral("Program Bank U:0 Sent!"));
        settle();
        const auto dumps = receivedByInstrument(from);
        for (int program = 0; program < 100; ++program) {
            QCOMPARE(dumps.at(program).left(6), (QByteArray("\xF0\x01\x2D\x02\x00", 5) + char(program)));
            QCOMPARE(SysexPacking::UnPackData(dumps.at(program)), BankPrograms[0][program]->Data);
        }
    }

    void globalSettings()
    {
        const qsizetype from = mark();
        bool dumpShown = false;
        const auto connection = QObject::connect(&MidiEvents::instance(), &MidiEvents::globalDumpReceived,
                                                 [&dumpShown] { dumpShown = true; });
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        // Its activation asks for the dump; another window may still hold the focus.
        window->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(receivedByInstrument(from).contains(hexBytes("F0 01 2D 0E F7")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(dumpShown, 20000);
        QObject::disconnect(connection);
        const int channel = KeyboardPlaying::MidiChannel;
        window->gPotMode->setCurrentIndex(0);
        window->gPotMode->setCurrentIndex(1);
        settle();
        const qsizetype beforeJump = mark();
        window->gPotMode->setCurrentIndex(2);
        QTRY_VERIFY_WITH_TIMEOUT(receivedByInstrument(beforeJump).size() >= 4, 5000);
        const char status = char(0xB0 + channel);
        const QByteArray channelByte(1, status);
        QCOMPARE(receivedByInstrument(beforeJump),
                 (QList<QByteArray> {channelByte + hexBytes("63 08"), channelByte + hexBytes("62 0D"),
                                     channelByte + hexBytes("06 00"), channelByte + hexBytes("26 02")}));
        const qsizetype beforeChannel = mark();
        window->gMIDIchannel->setCurrentIndex(channel == 4 ? 6 : 5);
        const char newStatus = char(0xB0 + KeyboardPlaying::MidiChannel);
        window->gMonoStereo->setCurrentIndex(window->gMonoStereo->currentIndex() == 1 ? 0 : 1);
        QTRY_VERIFY_WITH_TIMEOUT(receivedByInstrument(beforeChannel).size() >= 8, 5000);
        const auto sent = receivedByInstrument(beforeChannel);
        QCOMPARE(quint8(sent.at(0).at(0)), quint8(status));
        QCOMPARE(quint8(sent.at(4).at(0)), quint8(newStatus));
        QVERIFY(newStatus != status);
        window->close();
    }

    void operatingSystemUpdate()
    {
        QByteArray update;
        for (int m = 0; m < 4; ++m)
            update += hexBytes("F0 01 2D 40") + QByteArray(200, char(m + 1)) + hexBytes("F7");
        const QString path = session.home.path() + QStringLiteral("/os.syx");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(update) == update.size());
        file.close();
        session.bench->prompts.onFile = [&path](const UserInteraction::FileRequest &) { return path; };
        const qsizetype from = mark();
        QTimer::singleShot(0, [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *chooser = qobject_cast<OSUpdateChooser *>(widget); chooser && chooser->isVisible())
                    chooser->PushBut->click();
        });
        QTimer::singleShot(0, [] {
            const auto sender = [] {
                for (QWidget *widget : QApplication::topLevelWidgets())
                    if (auto *window = qobject_cast<OSUpdateWindow *>(widget); window && window->isVisible())
                        return window;
                return static_cast<OSUpdateWindow *>(nullptr);
            };
            QTRY_VERIFY_WITH_TIMEOUT(sender(), 10000);
            sender()->StartCom->click();
        });
        hangGuard.start(60000);
        OSUpdate::OSUPDATER();
        QTRY_COMPARE_WITH_TIMEOUT(receivedByInstrument(from).join(), update, 5000);
    }

    // The bank manager's RECEIVE and TRANSMIT buttons work on the bank it shows.
    void bankManagerReceivesAndTransmitsTheShownBank()
    {
        BankManagerSetup::install();
        QVERIFY(WindowRegistry::open(QStringLiteral("BankManagerWindow")));
        BankManagerWindow *window = BankManagerWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::mouseClick(window->ButB[2], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(BankManager::instance().Cur_Bank, 2);
        pressStartSoon();
        QTest::mouseClick(window->PushBB.at(3), Qt::LeftButton, {}, QPoint(5, 5));
        for (int program = 0; program < 100; ++program) {
            Program expected;
            expected.Data = instrumentProgram(2, program);
            QCOMPARE(BankPrograms[2][program]->Name(), expected.Name());
            QCOMPARE(window->PrGrid->cellText(program, 1), expected.Name());
        }

        for (int program = 0; program < 100; ++program)
            BankPrograms[2][program]->Data = MidiTestBench::programData(8200 + program);
        const qsizetype from = mark();
        QTimer::singleShot(0, [] {
            BankTransmitWindow *transmit = BankTransmitWindow::instance();
            transmit->HSms->setValue(5);
            transmit->StartCom->click();
        });
        hangGuard.start(120000);
        QTest::mouseClick(window->PushTRN, Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        QList<QByteArray> dumps;
        for (const QByteArray &message : receivedByInstrument(from))
            if (message.size() == 1178 && quint8(message.at(3)) == 0x02)
                dumps << message;
        QCOMPARE(dumps.size(), 100);
        for (int program = 0; program < 100; ++program)
            QCOMPARE(dumps.at(program).left(6), (QByteArray("\xF0\x01\x2D\x02\x02", 5) + char(program)));
        window->hide();
    }

    // The instrument quits in the middle of a bank and starts again.
    // The port search finds it by name, the receive asks again by itself
    // (the watchdog's question comes at most once), and knob changes reach it.
    void instrumentThatQuitsDuringAReceiveIsReconnected()
    {
        boxes.clear();
        const auto connection = QObject::connect(&MidiEvents::instance(), &MidiEvents::receiveProgress,
                                                 [this](int value) {
            if (value != 30 || !emulator.logged("ready"))
                return;
            emulator.stop();
            QTimer::singleShot(2000, [this] { QVERIFY(emulator.start({QStringLiteral("--syx"), syx})); });
        });
        QTimer gone;
        bool sawItGone = false;
        QObject::connect(&gone, &QTimer::timeout, [&sawItGone] { sawItGone = sawItGone || MidiPorts::InstrumentGone(); });
        gone.start(50);
        pressStartSoon();
        BankReceiveWindow::ShowMe(5);
        QObject::disconnect(connection);
        QVERIFY(sawItGone);
        QVERIFY(!MidiPorts::InstrumentGone());
        QVERIFY(boxes.size() <= 1);
        for (int program = 0; program < 100; ++program)
            QCOMPARE(BankPrograms[4][program]->Data, instrumentProgram(4, program));

        const qsizetype from = mark();
        ParameterChange::SendParamChange(0, 59, 10, 88, 200, true);
        const QByteArray nrpnHigh = char(0xB0 + KeyboardPlaying::MidiChannel) + hexBytes("63 00");
        QTRY_VERIFY_WITH_TIMEOUT(receivedByInstrument(from).contains(nrpnHigh), 5000);
    }

    // The instrument's ports go for 0.3 s in the middle of Transmit Bank
    // U-0, in a few runs: a run ends "Not Sent!" (and the user starts again
    // once the instrument is back) or "Sent!" with every program on the
    // instrument.
    void transmitWhileTheInstrumentIsGoneForAMomentIsNeverSentIncomplete()
    {
        for (int run = 0; run < 3; ++run) {
            bool vanished = false;
            transmitBankZeroUntilSent(9000 + run * 100, [&](int sent) {
                if (sent != 30 || vanished)
                    return;
                vanished = true;
                emulator.command("vanish 300");
            }, "ports back");
            QVERIFY(vanished);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void transmitOverAShortCutOfTheConnectionIsNeverSentIncomplete_data()
    {
        QTest::addColumn<int>("delay");
        for (int delay = 0; delay <= 40; delay += 10)
            QTest::addRow("cut %d ms after dump 99 was taken", delay) << delay;
    }

    // A patchbay cuts the editor's output off the instrument for 25 ms and
    // connects it again, the ports staying, around the delivery of the last
    // dumps of Transmit Bank U-0 at the fastest pace: the cut lands before,
    // during or after a JACK period carries a dump. The run ends "Not Sent!"
    // (and the user starts again) or "Sent!" with every program on the
    // instrument.
    void transmitOverAShortCutOfTheConnectionIsNeverSentIncomplete()
    {
        QFETCH(int, delay);
        bool cut = false;
        transmitBankZeroUntilSent(9300 + delay * 100, [&](int sent) {
            if (sent != 99 || cut)
                return;
            cut = true;
            emulator.command("cut " + QByteArray::number(delay) + " 25");
        }, "connection back");
        QVERIFY(cut);
        QVERIFY2(!emulator.log().contains("error no connection to cut"), emulator.log().constData());
    }
};

ZV_WIDGET_TEST_MAIN(TransferOnJackTest)
#include "tst_transfer_jack.moc"
