#include "app/core/EditorPreferences.h"
#include "app/core/SharedState.h"
#include "banks/panels/BankListsPanel.h"
#include "banks/panels/BankView.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/ParameterPicture.h"
#include "controls/ScrollBars.h"
#include "editor/EditorSetup.h"
#include "editor/InstrumentDisplay.h"
#include "editor/MainWindow.h"
#include "editor/ParameterGroupPanel.h"
#include "editor/TopFrame.h"
#include "editor/ViewSwitching.h"
#include "editor/VoiceView.h"
#include "editor/core/GroupClipboards.h"
#include "generator/core/MorphStepStore.h"
#include "generator/core/SoundGenerator.h"
#include "midi/core/Midi.h"
#include "midi/core/ParameterReceiver.h"
#include "midi/core/ProgramSenders.h"
#include "midi/protocol/ProgramDumps.h"
#include "midi/protocol/SysexPacking.h"
#include "model/AppGlobals.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "model/ProgramEvents.h"
#include "model/UndoHistory.h"
#include "soundtools/ExcludedParametersList.h"
#include "soundtools/MorpherView.h"
#include "support/EndToEndSession.h"
#include "support/FactoryDumps.h"
#include "support/MouseInput.h"
#include "support/WidgetTestMain.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int MixerGroup = 4;
constexpr int Osc1Byte = 7; // "OSC 1" of the mixer, knob 0-127
constexpr int Osc1Nrpn = 2;

// The lines the test instrument logs for one NRPN on channel 1.
QByteArray nrpnLines(int nrpn, int value)
{
    return QStringLiteral("recv B0 63 %1\nrecv B0 62 %2\nrecv B0 06 %3\nrecv B0 26 %4\n")
        .arg(nrpn >> 7, 2, 16, QLatin1Char('0'))
        .arg(nrpn & 0x7F, 2, 16, QLatin1Char('0'))
        .arg(value >> 7, 2, 16, QLatin1Char('0'))
        .arg(value & 0x7F, 2, 16, QLatin1Char('0'))
        .toUpper()
        .replace("RECV", "recv")
        .toLatin1();
}

// Only what the editor sent as channel messages; polls may come between.
QByteArray channelLines(const QByteArray &log)
{
    QByteArray lines;
    for (const QByteArray &line : log.split('\n'))
        if (line.startsWith("recv B"))
            lines += line + '\n';
    return lines;
}

// The edit-buffer dumps the test instrument logged as received.
QList<QByteArray> editDumpsIn(const QByteArray &log)
{
    QList<QByteArray> dumps;
    for (const QByteArray &line : log.split('\n'))
        if (line.startsWith("recv F0 01 2D 03 "))
            dumps << QByteArray::fromHex(line.mid(5).replace(' ', ""));
    return dumps;
}

// The emulator's command that sends the bytes as one event.
QByteArray rawCommand(const QByteArray &bytes)
{
    return "raw " + bytes.toHex(' ');
}

}

// The main window on a real JACK server with the test instrument as a program
// of its own: a knob dragged on a panel goes out as NRPNs, and an NRPN from
// the instrument moves the knob on the panel without being sent back.
class EditorOnJackTest : public QObject {
    Q_OBJECT

    // Menus and questions of the whole run; each test says how they are answered.
    ExpectedPrompts prompts;

private:
    EndToEndSession session;
    EmulatorProcess &emulator = session.emulator;
    QList<QByteArray> &received = session.received;

    ParameterGroupPanel *mixer() { return MainWindow::instance()->EdP->ParGroupA(MixerGroup); }

    // Sends an NRPN and waits until the edit buffer has it, so that
    // everything the instrument sent before has been handled too.
    void settle()
    {
        const int value = SharedState::EditBuffer->byteAt(Osc1Byte) == 40 ? 41 : 40;
        emulator.command("nrpn " + QByteArray::number(Osc1Nrpn) + ' ' + QByteArray::number(value));
        QTRY_COMPARE_WITH_TIMEOUT(SharedState::EditBuffer->byteAt(Osc1Byte), value, 5000);
    }

private slots:
    void initTestCase()
    {
        ZV_REQUIRE_JACK();
        QVERIFY2(session.start(), session.failure());
        EditBufferUndo::History = std::make_unique<UndoHistory>();
        EditorPreferences::Pref_Control[1] = 1; // vertical drags: one step per pixel
        ParameterPicture::install();
        EditorSetup::install();
        prompts.onYesNo = [](const QString &) { return false; };
        QVERIFY2(session.connect(Midi::SysexFilter, Midi::Poll), session.failure());

        MainWindow *window = MainWindow::instance();
        window->setSize(1074, 746);
        ViewSwitching::OrganizeEdit(2);
        // The activation's request is answered before anything is dragged.
        QApplication::setActiveWindow(window);
        QTRY_VERIFY_WITH_TIMEOUT(emulator.logged("recv F0 01 2D 06 F7"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(window->DSPL->OLED->ONLINE_V, 5000);
        QVERIFY(mixer()->isVisible);
    }

    void cleanupTestCase()
    {
        session.stop();
    }

    void knobDragOnAPanelSendsTheExactNrpns()
    {
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(Osc1Byte);
        const int start = entry.xValue;
        QVERIFY(start < 120);
        const QByteArray before = channelLines(emulator.log());
        const QPoint press(entry.Left + 30, entry.Top + 40);
        MouseInput::send(mixer(), QEvent::MouseButtonPress, press, Qt::LeftButton);
        for (int step = 1; step <= 3; ++step)
            MouseInput::send(mixer(), QEvent::MouseMove, press - QPoint(0, step), Qt::LeftButton);
        MouseInput::send(mixer(), QEvent::MouseButtonRelease, press - QPoint(0, 3), Qt::NoButton);

        const QByteArray expected = nrpnLines(Osc1Nrpn, start + 1) + nrpnLines(Osc1Nrpn, start + 2)
            + nrpnLines(Osc1Nrpn, start + 3);
        QTRY_COMPARE_WITH_TIMEOUT(channelLines(emulator.log()).mid(before.size()), expected, 5000);
        QCOMPARE(entry.xValue, start + 3);
        QCOMPARE(SharedState::EditBuffer->byteAt(Osc1Byte), start + 3);
        QCOMPARE(EditBufferUndo::History->UndoText, QStringLiteral("Undo OSC 1"));
    }

    void instrumentNrpnMovesTheKnobInOneTimerRunWithoutEcho()
    {
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(Osc1Byte);
        const int target = entry.xValue == 90 ? 91 : 90;
        const QByteArray before = channelLines(emulator.log());
        received.clear();

        // The first run of the receive timer after the NRPN has arrived whole.
        int valueAfterFirstRun = -1;
        QImage panelAfterFirstRun;
        const QMetaObject::Connection watch = connect(
            &ParameterReceiver::instance().PArMIDITimer, &QTimer::timeout, this, [&] {
                if (received.size() >= 4 && valueAfterFirstRun < 0) {
                    valueAfterFirstRun = entry.xValue;
                    panelAfterFirstRun = mixer()->grab(QRect(entry.Left, entry.Top, entry.Width, entry.Height))
                                             .toImage()
                                             .convertToFormat(QImage::Format_RGB32);
                }
            });
        emulator.command("nrpn " + QByteArray::number(Osc1Nrpn) + ' ' + QByteArray::number(target));
        QTRY_VERIFY_WITH_TIMEOUT(valueAfterFirstRun >= 0, 5000);
        disconnect(watch);
        QCOMPARE(received.size(), 4);
        QCOMPARE(valueAfterFirstRun, target);
        QCOMPARE(SharedState::EditBuffer->byteAt(Osc1Byte), target);
        // The panel shows the knob's new picture.
        const QImage *picture = ParameterPicture::image(ParameterTable::ParameterObject(Osc1Byte));
        QVERIFY(picture);
        QCOMPARE(panelAfterFirstRun, picture->convertToFormat(QImage::Format_RGB32));

        emulator.command("clock 1"); // a message that comes back after anything echoed
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty() && received.last() == QByteArray(1, char(0xF8)), 5000);
        QCOMPARE(channelLines(emulator.log()).mid(before.size()), QByteArray()); // nothing went back
    }

    void burstOfForeignShortSysexShowsNothing()
    {
        // In batches, so that the instrument's own output buffer keeps up.
        for (int batch = 0; batch < 15; ++batch) {
            QByteArray lines;
            for (int i = 0; i < 200; ++i)
                lines += "raw F0 41 10 02 F7\n";
            emulator.command(lines + "identity 16 35 5 1");
            settle();
        }
        QCOMPARE(session.bench->messages, QStringList());
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(window == MainWindow::instance() || !window->isVisible(), qPrintable(window->windowTitle()));
    }

    void afterAnUnterminatedSysexTheNextNrpnAndDumpAreTaken()
    {
        QSignalSpy changed(&ProgramEvents::instance(), &ProgramEvents::parameterChanged);
        const QByteArray data = MidiTestBench::programData(5);
        emulator.command(rawCommand(ProgramDumps::Format_Program(MidiTestBench::programData(4), 1, 1).left(600)));
        emulator.command("nrpn " + QByteArray::number(Osc1Nrpn) + " 77");
        emulator.command(rawCommand(ProgramDumps::Format_Program(data, 2, 17)));
        QTRY_COMPARE_WITH_TIMEOUT(SharedState::BankPrograms[2][17]->Data, data, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(changed.contains(QVariantList {Osc1Byte, 77}), 5000);
        QCOMPARE(SharedState::BankPrograms[1][1]->Data, MidiTestBench::programData(101));
    }

    void dumpWithClockInsideArrivesWhole()
    {
        const QByteArray data = MidiTestBench::programData(6);
        const QByteArray dump = ProgramDumps::Format_Program(data, 3, 42);
        const QByteArray event = dump.left(100) + char(0xF8) + dump.mid(100, 500) + char(0xF8) + dump.mid(600);
        // Ending in F7: a port that joins events to an open sysex (RtMidi's
        // JACK input) would hold back one that ends otherwise.
        emulator.command(rawCommand(QByteArray::fromHex("B00764F8") + event));
        QTRY_COMPARE_WITH_TIMEOUT(SharedState::BankPrograms[3][42]->Data, data, 5000);
    }

    // A row clicked in the bank view selects the program on the instrument,
    // whose dump comes back into the edit buffer and the display.
    void bankRowClickShowsTheInstrumentsProgram()
    {
        Program written;
        written.Data = MidiTestBench::programData(8);
        written.SetNameA(QStringLiteral("Jack Choir"));
        ProgramSenders::Send_Write_Program(written, 1, 3);
        QTRY_VERIFY_WITH_TIMEOUT(emulator.log().contains("recv F0 01 2D 02 01 03 "), 5000);
        // The editor's own copy differs: only the instrument's reply shows the name.
        SharedState::BankPrograms[1][3]->SetNameA(QStringLiteral("Store Copy"));

        MainWindow *window = MainWindow::instance();
        ViewSwitching::OrganizeEdit(1);
        window->PRBK->BUT_UB_Changed();
        ProgramListGrid *grid = window->PRBK->BankHolder->PBGrid(1);
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(50, 3 * 46 + 10));
        QTRY_VERIFY_WITH_TIMEOUT(emulator.logged("recv F0 01 2D 05 01 03 F7"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(window->DSPL->OLED->CurSndT, QStringLiteral("Jack Choir"), 5000);
        QCOMPARE(window->DSPL->OLED->CurSndN, QStringLiteral("103"));
        QVERIFY(emulator.logged("recv B0 20 01\nrecv C0 03"));
        ViewSwitching::OrganizeEdit(2);
    }

    // View 3 morphs between two factory programs: every new value the bar
    // is dragged to goes out as one edit-buffer dump of that morph step, and
    // the instrument's edit buffer is then the step the bar shows.
    void morphBarSendsEachNewStepToTheInstrument()
    {
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QList<QByteArray> dumps = FactoryDumps::read(path);
        QCOMPARE(dumps.size(), FactoryDumps::Count);
        // The programs the view picks when it first opens.
        SharedState::BankPrograms[4][50]->Data = SysexPacking::UnPackData(dumps[450]);
        SharedState::BankPrograms[4][93]->Data = SysexPacking::UnPackData(dumps[493]);
        MorpherView *morpher = MainWindow::instance()->Morpher;
        QVERIFY(!morpher->Loaded);
        ViewSwitching::OrganizeEdit(3);
        QVERIFY(morpher->isVisible());
        PictureScrollBar *bar = morpher->SCR;
        QCOMPARE(bar->Value, 41);

        // The step computed apart from the view, from the same two programs.
        SoundGenerator engine;
        engine.GF_FILTER = morpher->GFT->GEN_OBJ.GF_FILTER;
        const auto step = [&engine](int value) {
            engine.MOM_D12.CopyFrom(*SharedState::BankPrograms[4][50]);
            engine.DAD_D12.CopyFrom(*SharedState::BankPrograms[4][93]);
            engine.Morph_Function();
            return MorphStepStore::Morphers[value]->Data;
        };
        QVERIFY(step(0) != step(100));
        QTRY_VERIFY_WITH_TIMEOUT(session.instrumentHolds(step(41)), 10000);

        const qsizetype from = emulator.log().size();
        const QPoint press(bar->CalculateTop() + 21, bar->height() / 2);
        MouseInput::send(bar, QEvent::MouseButtonPress, press, Qt::LeftButton);
        QVERIFY(bar->thumbHeld());
        QList<int> values; // each value the bar took, in order
        for (int dx : {1, 1, 5, 5, 40, -20, -20, 90}) {
            const int before = bar->Value;
            MouseInput::send(bar, QEvent::MouseMove, press + QPoint(dx, 0), Qt::LeftButton);
            if (bar->Value != before)
                values << bar->Value;
        }
        MouseInput::send(bar, QEvent::MouseButtonRelease, press + QPoint(90, 0), Qt::NoButton);
        QVERIFY(values.size() >= 4);
        QCOMPARE(values.last(), bar->Value);

        QTRY_VERIFY_WITH_TIMEOUT(session.instrumentHolds(step(bar->Value)), 10000);
        QList<QByteArray> expected;
        for (int value : values)
            expected << ProgramDumps::Format_Program_Edit(step(value));
        const QList<QByteArray> sent = editDumpsIn(emulator.log().mid(from));
        QCOMPARE(sent.size(), values.size());
        QCOMPARE(sent.first().size(), 1176);
        QCOMPARE(sent, expected);
        QCOMPARE(SharedState::EditBuffer->Data, step(bar->Value));
        ViewSwitching::OrganizeEdit(2);
    }

    void runningStatusNrpnsSetExactlyTheirBytes()
    {
        settle();
        QByteArray expected = SharedState::EditBuffer->Data;
        expected[172] = char(99);
        expected[ParameterTable::PAMP(288)] = char(5);
        emulator.command("raw B0 63 02 62 2C 06 00 26 63");
        emulator.command("raw B0 63 02 62 20 06 00 26 05");
        settle();
        expected[Osc1Byte] = char(SharedState::EditBuffer->byteAt(Osc1Byte));
        QCOMPARE(SharedState::EditBuffer->Data, expected);
    }
};

ZV_WIDGET_TEST_MAIN(EditorOnJackTest)
#include "tst_editor_jack.moc"
