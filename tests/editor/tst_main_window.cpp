/*
 * Widget tests of the editor's main window, covering layout geometry at given sizes, the voice
 * grid, view switching and scrolling, the group menu, wheel input, the display, the sequencer
 * switch, dropped files and closing. A single MainWindow and the SharedState globals live across
 * every test. Tests therefore lay the voice view out again with voiceViewAt and put changed
 * globals back when they finish. EditorState::sent() collects every message bound for the
 * instrument and is cleared in init. ExpectedPrompts answers the menus and questions. initTestCase
 * has to let the first activation's edit-buffer request go out before any test counts sent
 * messages.
 */
#include "midi/core/ParameterChange.h"
#include "support/EditorState.h"
#include "support/ExpectedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"

#include "app/core/AppSteps.h"
#include "app/core/EditorPreferences.h"
#include "app/core/SharedState.h"
#include "banks/panels/BankView.h"
#include "controls/EnvelopeGraph.h"
#include "controls/PanelButton.h"
#include "controls/ParameterPicture.h"
#include "controls/ScrollBars.h"
#include "editor/EditorSetup.h"
#include "editor/InstrumentDisplay.h"
#include "editor/MainWindow.h"
#include "editor/PageTabs.h"
#include "editor/ParameterGroupPanel.h"
#include "editor/SidePanel.h"
#include "editor/TopFrame.h"
#include "editor/ViewSwitching.h"
#include "editor/VoiceView.h"
#include "editor/core/GroupClipboards.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/SequencerSwitch.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/ParameterTable.h"
#include "programs/RenameDialog.h"
#include "ui/ControlMenus.h"

#include <QFile>
#include <QScopeGuard>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using SharedState::EditBuffer;

namespace {

// Maps the widget's origin into the main window's Content coordinates while keeping its size, so
// that positions can be compared however deeply the widget is nested.
QRect inContent(const QWidget *widget)
{
    return QRect(widget->mapTo(MainWindow::instance()->Content, QPoint(0, 0)), widget->size());
}

MainWindow *window()
{
    return MainWindow::instance();
}

// Lays the window out at a size and shows the voice view afresh.
void voiceViewAt(int width, int height)
{
    // OrganizeEdit(1) runs before OrganizeEdit(2), so the second call lays view 2 out again even
    // when that view is already showing.
    window()->setSize(width, height);
    ViewSwitching::OrganizeEdit(1);
    ViewSwitching::OrganizeEdit(2);
}

}

class MainWindowTest : public QObject {
    Q_OBJECT

    // Menus and questions of the whole run; each test says how they are answered.
    ExpectedPrompts prompts;

private slots:
    void initTestCase()
    {
        EditorState::reset();
        ParameterPicture::install();
        EditorSetup::install();
        // The default answer is No, so a stray exit question leaves the window open.
        prompts.onYesNo = [](const QString &) { return false; };
        // The window's first activation asks for the edit buffer a moment
        // later; that request goes out here, not in the middle of a test.
        QApplication::setActiveWindow(window());
        QTRY_VERIFY(window()->isActiveWindow());
        QTRY_VERIFY(!EditorState::sent().isEmpty());
        // Also waits for Timer1 to stop, so that nothing it fires later is counted in a test.
        QTRY_VERIFY(!window()->Timer1->isActive());
    }

    // Each test counts only the messages it sends itself.
    void init() { EditorState::sent().clear(); }

    void layoutAt1074x746()
    {
        voiceViewAt(1074, 746);
        // At a width of 1074 the right wood starts at 1074 - 33 = 1041. The display runs from 37
        // to 1040, and the voice panel is 700 high even though the window is only 746.
        QCOMPARE(inContent(window()->WoodL), QRect(0, 0, 33, 746));
        QCOMPARE(inContent(window()->WoodR), QRect(1041, 0, 33, 746));
        QCOMPARE(inContent(window()->DSPL), QRect(37, 0, 1003, 100));
        QCOMPARE(inContent(window()->DSPL->OLED), QRect(97, 10, 240, 62));
        const PageTabs *tabs = window()->DSPL->ParamBar;
        QCOMPARE(inContent(tabs->BUTB), QRect(99, 80, 78, 15));
        QCOMPARE(inContent(tabs->BUT0), QRect(178, 80, 78, 15));
        QCOMPARE(inContent(tabs->BUT5), QRect(257, 80, 78, 15));
        // The three display groups sit side by side in the order 17, 19, 18: 475 + 180 = 655, 655
        // + 241 = 896, and 896 + 141 = 1037.
        QCOMPARE(inContent(window()->DSPL->ParGroupA(17)), QRect(475, 2, 180, 98));
        QCOMPARE(inContent(window()->DSPL->ParGroupA(19)), QRect(655, 2, 241, 98));
        QCOMPARE(inContent(window()->DSPL->ParGroupA(18)), QRect(896, 2, 141, 98));
        QCOMPARE(inContent(window()->EdP), QRect(33, 100, 1005, 700));
    }

    void voiceGrid_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QRect>("place");
        // Grid rows are 98 high and start at y 100, then 198, 296, 394, 492 and 590. MIXER spans
        // two rows (196). Every row ends at x 1037, for example 37 + 438 + 180 + 382.
        QTest::addRow("OSCILLATOR 1") << 1 << QRect(37, 100, 438, 98);
        QTest::addRow("MIXER") << 4 << QRect(475, 100, 180, 196);
        QTest::addRow("HIGH PASS FILTER") << 10 << QRect(655, 100, 382, 98);
        QTest::addRow("OSCILLATOR 2") << 2 << QRect(37, 198, 438, 98);
        QTest::addRow("LOW PASS FILTER") << 11 << QRect(655, 198, 382, 98);
        QTest::addRow("EFFECT A") << 6 << QRect(37, 296, 340, 98);
        QTest::addRow("DISTORT") << 5 << QRect(377, 296, 98, 98);
        QTest::addRow("FILTER ENVELOPE") << 12 << QRect(475, 296, 562, 98);
        QTest::addRow("EFFECT B") << 13 << QRect(37, 394, 340, 98);
        QTest::addRow("AMPLIFIER ENVELOPE") << 3 << QRect(377, 394, 660, 98);
        QTest::addRow("LFO") << 7 << QRect(37, 492, 568, 98);
        QTest::addRow("UNISON") << 16 << QRect(605, 492, 184, 98);
        QTest::addRow("GLIDE") << 14 << QRect(789, 492, 248, 98);
        QTest::addRow("POLY MOD") << 9 << QRect(37, 590, 386, 98);
        QTest::addRow("AFTERTOUCH") << 8 << QRect(423, 590, 366, 98);
        QTest::addRow("MISCELLANEOUS") << 15 << QRect(789, 590, 248, 98);
    }
    void voiceGrid()
    {
        QFETCH(int, group);
        QFETCH(QRect, place);
        voiceViewAt(1074, 746);
        const ParameterGroupPanel *panel = window()->EdP->ParGroupA(group);
        // isVisible is the panel's own flag and is read as a field here, not through QWidget's
        // method.
        QVERIFY(panel->isVisible);
        QCOMPARE(inContent(panel), place);
    }

    void envelopesLieInTheirPanels()
    {
        voiceViewAt(1074, 746);
        // Both envelopes share x 768, and their y values differ by 98, which is one grid row, just
        // as their panels do (296 and 394).
        QCOMPARE(window()->EdP->EnvA(12)->geometry(), QRect(768, 209, 218, 80));
        QCOMPARE(window()->EdP->EnvA(3)->geometry(), QRect(768, 307, 218, 80));
    }

    void resizeTo1200x800()
    {
        voiceViewAt(1074, 746);
        // The window grows by 126 px, and the right wood and the display width grow by the same
        // 126 (1041 → 1167, 1003 → 1129). The voice panel's width matches
        // ParameterChange::ViewWidth.
        window()->setSize(1200, 800);
        QCOMPARE(inContent(window()->WoodL), QRect(0, 0, 33, 800));
        QCOMPARE(inContent(window()->WoodR), QRect(1167, 0, 33, 800));
        QCOMPARE(ParameterChange::ViewWidth, 1133);
        QCOMPARE(inContent(window()->DSPL), QRect(37, 0, 1129, 100));
        QCOMPARE(inContent(window()->EdP), QRect(33, 100, 1133, 700));
    }

    void tinyWindowClampsHeights()
    {
        voiceViewAt(1074, 746);
        window()->setSize(400, 64);
        // A height too small for the voice panel is clamped to 0 rather than going negative.
        QCOMPARE(window()->EdP->height(), 0);
        // The window is shared, so the normal layout is restored for the tests that follow.
        voiceViewAt(1074, 746);
    }

    void narrowPanelHidesRightGroups_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("shown");
        // At 600 px, groups 10, 11, 14 and 15 are hidden. At 622 px, 10 and 11 fit again. At 340
        // px only the leftmost column is left.
        QTest::addRow("600") << 600 << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16};
        QTest::addRow("622") << 622 << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16};
        QTest::addRow("340") << 340 << QList<int> {1, 2, 6, 7, 9, 13};
    }
    void narrowPanelHidesRightGroups()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, shown);
        voiceViewAt(1074, 746);
        VoiceView *voice = window()->EdP;
        voice->setBounds(voice->x(), voice->y(), width, 700);
        // setBounds alone does not rearrange the panels; ArrangeVoice(0) applies the new width.
        voice->ArrangeVoice(0);
        for (int group = 1; group <= 16; ++group)
            QCOMPARE(voice->ParGroupA(group)->isVisible, shown.contains(group));
        // The envelope widgets of groups 3 and 12 hide and show together with their panels.
        QCOMPARE(voice->EnvA(3)->isHidden(), !shown.contains(3));
        QCOMPARE(voice->EnvA(12)->isHidden(), !shown.contains(12));
    }

    void viewsSwitchAndPark()
    {
        voiceViewAt(1024, 746);
        // BUTB selects view 1. The voice panel is hidden and moved to ParkedTop, and the bank view
        // fills 1024 - 66 = 958 by 746 - 100 = 646.
        QTest::mouseClick(window()->DSPL->ParamBar->BUTB, Qt::LeftButton);
        QCOMPARE(GroupClipboards::LastView, 1);
        QVERIFY(window()->EdP->isHidden());
        QCOMPARE(window()->EdP->y(), ViewSwitching::ParkedTop);
        QCOMPARE(inContent(window()->PRBK), QRect(33, 100, 958, 646));
        QTest::mouseClick(window()->DSPL->ParamBar->BUT0, Qt::LeftButton);
        QCOMPARE(GroupClipboards::LastView, 2);
        QCOMPARE(inContent(window()->EdP), QRect(33, 100, 955, 700));
        QVERIFY(window()->PRBK->isHidden());
        // BUT5 leaves LastView at 2.
        QTest::mouseClick(window()->DSPL->ParamBar->BUT5, Qt::LeftButton);
        QCOMPARE(GroupClipboards::LastView, 2);
    }

    void scrollerMovesTheGridByRows()
    {
        voiceViewAt(1074, 746);
        SharedState::VoiceScrollShown = true;
        // Position 2 scrolls down two rows of 98, so VoiceScrollTop is -196. EFFECT A, normally
        // 196 below the panel's top, moves to 0.
        window()->WoodR->LS->SetPosition(2);
        QCOMPARE(SharedState::VoiceScrollTop, -196);
        QCOMPARE(window()->EdP->ParGroupA(6)->y(), 0);
        QCOMPARE(window()->EdP->ParGroupA(1)->y(), -196);
        // Resizing the window resets the scroll position, both the shared offset and the
        // scroller's value, back to the top.
        window()->setSize(1074, 740);
        QCOMPARE(SharedState::VoiceScrollTop, 0);
        QCOMPARE(window()->WoodR->LS->Value, 0);
        QCOMPARE(window()->EdP->ParGroupA(1)->y(), 0);
        // The scroller flag is shared state and is switched off again for later tests.
        SharedState::VoiceScrollShown = false;
    }

    void groupMenuCopyLoadPaste()
    {
        voiceViewAt(1074, 746);
        // byte % 100 makes each oscillator byte (all below 100) hold its own index, which is
        // checked after the paste.
        for (int byte = 0; byte < 128; ++byte)
            EditBuffer->setByte(byte, byte % 100);
        QStringList offered;
        // Records the entries the menu offers and picks the first one, Copy.
        prompts.chooseFromMenu([&offered](QMenu &menu) {
            for (const QAction *action : menu.actions())
                offered << action->text();
            return menu.actions().value(0);
        });
        ParameterGroupPanel *oscillator = window()->EdP->ParGroupA(1);
        // A click at this point of the panel opens the group menu.
        QTest::mouseClick(oscillator, Qt::LeftButton, {}, QPoint(39, 24));
        QCOMPARE(offered.value(0), QStringLiteral("Copy OSCILLATOR 1"));
        QCOMPARE(offered.value(1), QStringLiteral("Paste OSCILLATOR 1"));

        // Overwriting every byte with 7 shows which bytes the paste restores.
        for (int byte = 0; byte < 128; ++byte)
            EditBuffer->setByte(byte, 7);
        EditBuffer->Display_Sound();
        // The second entry is Paste.
        prompts.chooseFromMenu([](QMenu &menu) { return menu.actions().value(1); });
        QTest::mouseClick(oscillator, Qt::LeftButton, {}, QPoint(39, 24));
        for (int byte : {0, 3, 5, 11, 18})
            QCOMPARE(EditBuffer->byteAt(byte), byte);
        // Byte 1 is not in the group and keeps 7. The parameter table shows the pasted value, and
        // the paste sends one 1176-byte message.
        QCOMPARE(EditBuffer->byteAt(1), 7);
        QCOMPARE(ParameterTable::ParV(3).xValue, 3);
        QCOMPARE(EditorState::sent().size(), 1);
        QCOMPARE(EditorState::sent().first().size(), 1176);
        // Removes the chooser so that later clicks open no scripted menu.
        prompts.onMenu = {};
    }

    void menuCornerIsStrict()
    {
        voiceViewAt(1074, 746);
        int menus = 0;
        // Returning nullptr dismisses the menu, and the counter shows how often a menu was opened.
        prompts.chooseFromMenu([&menus](QMenu &) -> QAction * {
            ++menus;
            return nullptr;
        });
        ParameterGroupPanel *effect = window()->EdP->ParGroupA(6);
        const int before = EditBuffer->byteAt(46);
        // Near the corner the click opens the menu and does not touch byte 46.
        QTest::mouseClick(effect, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(menus, 1);
        QCOMPARE(EditBuffer->byteAt(46), before);
        // On the lamp in the middle of the ON/OFF control.
        QTest::mouseClick(effect, Qt::LeftButton, {}, QPoint(53, 24));
        QCOMPARE(menus, 1);
        // The click on the lamp opens no menu and flips byte 46 between 0 and 1.
        QCOMPARE(EditBuffer->byteAt(46), before == 0 ? 1 : 0);
        prompts.onMenu = {};
    }

    // With the default step, scrolling down (Qt's negative delta) raises
    // the value under the pointer; with step -1 it lowers it.
    void wheelFollowsThePreference_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("change");
        QTest::newRow("scroll down, down increases") << 1 << -120 << 1;
        QTest::newRow("scroll up, down increases") << 1 << 120 << -1;
        QTest::newRow("scroll down, up increases") << -1 << -120 << -1;
    }
    void wheelFollowsThePreference()
    {
        QFETCH(int, step);
        QFETCH(int, delta);
        QFETCH(int, change);
        voiceViewAt(1074, 746);
        // Byte 0 of the edit buffer is the frequency that the wheel changes.
        constexpr int FrequencyByte = 0; // OSC 1 FREQUENCY
        EditorPreferences::Pref_Control[0] = step;
        // Starting from 30, the expected result is 31 or 29.
        EditBuffer->SetParamChange(FrequencyByte, 30);
        EditorState::sent().clear();
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(FrequencyByte);
        // The middle of the parameter's rectangle from the table is used in the panel's
        // coordinates, and it is also mapped to global coordinates for the event.
        const QPointF at(entry.Left + entry.Width / 2, entry.Top + entry.Height / 2);
        ParameterGroupPanel *oscillator = window()->EdP->ParGroupA(1);
        QWheelEvent wheel(at, oscillator->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(oscillator, &wheel);
        // The preference is restored before the checks, because a failing QCOMPARE returns early
        // and would otherwise leave the step changed for later tests.
        EditorPreferences::Pref_Control[0] = 1;
        QCOMPARE(EditBuffer->byteAt(FrequencyByte), 30 + change);
        // One change goes out as four messages, and the last one carries the new value at index 2.
        QCOMPARE(EditorState::sent().size(), 4);
        QCOMPARE(uchar(EditorState::sent().last()[2]), uchar(30 + change));
    }

    void receivedValueRepaintsWithoutSending()
    {
        voiceViewAt(1074, 746);
        // Setting bytes 87, 36 and 39 updates the parameter table and the envelope points but
        // sends nothing.
        EditBuffer->SetParamChange(87, 120);
        QCOMPARE(ParameterTable::ParV(87).xValue, 120);
        EditBuffer->SetParamChange(36, 90);
        QCOMPARE(window()->EdP->EnvA(3)->ValueX[1], 90);
        EditBuffer->SetParamChange(39, 70);
        QCOMPARE(window()->EdP->EnvA(12)->ValueY[2], 70);
        QVERIFY(EditorState::sent().isEmpty());
    }

    void displayShowsProgramAndConnection()
    {
        // The leading spaces of the name are not shown on the display.
        EditBuffer->SetNameA(QStringLiteral("  Warm Pad"));
        EditBuffer->SetCat(24);
        CurrentProgram::SelectedBank = 3;
        CurrentProgram::SelectedProgram = 7;
        EditBuffer->Display_Sound();
        const InstrumentDisplay *display = window()->DSPL->OLED;
        QCOMPARE(display->CurSndT, QStringLiteral("Warm Pad"));
        QCOMPARE(display->CurSndC, ProgramLibrary::CategoryTitles[24]);
        // Bank 3 and program 7 appear as "307".
        QCOMPARE(display->CurSndN, QStringLiteral("307"));
        // The online flag follows the onlineChanged signal.
        emit MidiEvents::instance().onlineChanged(true);
        QVERIFY(display->ONLINE_V);
        // The selection is shared, so it is set back to 0/0 for later tests.
        CurrentProgram::SelectedBank = 0;
        CurrentProgram::SelectedProgram = 0;
    }

    void clickOnTheDisplayRenamesTheEditBuffer()
    {
        EditBuffer->SetNameA(QStringLiteral("Warm Pad"));
        QString shownName;
        // The zero-delay timer runs inside the dialog's event loop. It reads the name the dialog
        // shows and calls PushButton1_Action so that the dialog ends.
        QTimer::singleShot(0, [&shownName] {
            RenameDialog *dialog = RenameDialog::current();
            QVERIFY(dialog);
            shownName = dialog->EText->text();
            dialog->PushButton1_Action();
        });
        QTest::mouseClick(window()->DSPL->OLED, Qt::LeftButton, {}, QPoint(120, 30));
        QCOMPARE(shownName, QStringLiteral("Warm Pad"));
        // Renaming sends nothing to the instrument.
        QVERIFY(EditorState::sent().isEmpty());
    }

    void activationRequestsTheEditBuffer()
    {
        // Another window takes the focus first, so that the main window's
        // activation is a change.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!window()->isActiveWindow());
        QTRY_VERIFY(!window()->Timer1->isActive());
        EditorState::sent().clear();
        // Even after setOnline(true), activating the window leaves ONLINE_V false, and the first
        // message sent is F0 01 2D 06 F7.
        window()->setOnline(true);
        window()->activateWindow();
        QApplication::setActiveWindow(window());
        QTRY_VERIFY(!EditorState::sent().isEmpty());
        QCOMPARE(EditorState::sent().first(), QByteArray::fromHex("F0012D06F7"));
        QVERIFY(!window()->DSPL->OLED->ONLINE_V);
    }

    // The switch sends its new state at once; a state received from the
    // instrument shows on the switch and is not sent back; key 9 toggles it.
    void sequencerSwitchSendsAndFollowsTheInstrument()
    {
        SequencerSwitchButton *seqSwitch = window()->DSPL->SeqSwitch;
        // Puts the switch into its off state and grabs that image for comparison.
        SequencerSwitch::Set_Sequencer_OnOff(0, 0, false);
        const QImage off = seqSwitch->grab().toImage();
        QTest::mouseClick(seqSwitch, Qt::LeftButton);
        QTest::mouseClick(seqSwitch, Qt::LeftButton);
        // Each click sends four controller messages on channel 0. Their last value is 01 for on
        // and 00 for off, so two clicks leave the switch off.
        QCOMPARE(EditorState::sent(), (QList<QByteArray> {
                                          QByteArray::fromHex("B06308"), QByteArray::fromHex("B06240"),
                                          QByteArray::fromHex("B00600"), QByteArray::fromHex("B02601"),
                                          QByteArray::fromHex("B06308"), QByteArray::fromHex("B06240"),
                                          QByteArray::fromHex("B00600"), QByteArray::fromHex("B02600")}));
        QCOMPARE(seqSwitch->grab().toImage(), off);

        EditorState::sent().clear();
        // Clears any half-parsed input so that the four messages below are read from their start.
        Midi::resetReceiveState();
        // The same four messages as a switch-on, received from the instrument, turn the switch on
        // without sending anything back.
        Midi::SysexFilter(QByteArray::fromHex("B06308B06240B00600B02601"));
        QTRY_COMPARE(ParameterTable::SequencerRunValue, 1);
        QCOMPARE(EditBuffer->SequencerState, 1);
        QVERIFY(seqSwitch->grab().toImage() != off);
        QVERIFY(EditorState::sent().isEmpty());

        // The window's keys reach the shortcuts: 9 switches the sequencer.
        QTest::keyClick(window(), Qt::Key_9);
        QCOMPARE(ParameterTable::SequencerRunValue, 0);
        QCOMPARE(EditorState::sent().last(), QByteArray::fromHex("B02600"));
        QCOMPARE(seqSwitch->grab().toImage(), off);
    }

    // A single-program file or a sysex file of one program dump dropped on
    // the voice panel becomes the edit buffer and goes to the instrument;
    // any other file is ignored, whatever its size.
    void droppedFileMustHoldOneProgram_data()
    {
        // Byte 7 is set to 77 as a marker, and the test checks whether it reaches the edit buffer.
        QByteArray program(Program::Size, '\0');
        program[7] = char(77);
        Program source;
        source.SetData(program);
        const QByteArray editDump = ProgramDumps::Format_Program_Edit(source);
        const QByteArray programDump = ProgramDumps::Format_Program(source, 2, 5);
        QByteArray foreignDump = editDump;
        // Only byte 1 of a valid edit dump changes, to 0x7D.
        foreignDump[1] = char(0x7D);
        // Framed with F0 and F7 and 1176 bytes long, the same length as the edit dumps sent
        // elsewhere in these tests.
        QByteArray junk(1176, 'x');
        junk[0] = char(0xF0);
        junk[1175] = char(0xF7);
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("raw program") << "dropped.p6_p" << program << true;
        QTest::newRow("raw program, upper case") << "DROPPED.P6_P" << program << true;
        QTest::newRow("edit-buffer dump") << "dropped.syx" << editDump << true;
        QTest::newRow("program dump and a newline") << "dropped.syx" << programDump + '\n' << true;
        QTest::newRow("1024 bytes of another file") << "notes.txt" << program << false;
        // One byte shorter than a raw program.
        QTest::newRow("one byte short") << "dropped.p6_p" << program.left(1023) << false;
        QTest::newRow("another instrument's dump") << "dropped.syx" << foreignDump << false;
        QTest::newRow("framed junk of a dump's size") << "dropped.syx" << junk << false;
        QTest::newRow("large file") << "dropped.p6_p" << QByteArray(3 * 1024 * 1024, '\0') << false;
    }
    void droppedFileMustHoldOneProgram()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loaded);
        TestEnvironment::TemporaryHome home;
        const QString path = home.path() + QLatin1Char('/') + name;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // Zeroing the buffer makes byte 7 read 77 only when the file was loaded.
        EditBuffer->Data = QByteArray(Program::Size, '\0');
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window()->EdP, &enter);
        // The drag is accepted in every row, including files that the drop then ignores.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window()->EdP, &drop);
        QCOMPARE(EditBuffer->byteAt(7), loaded ? 77 : 0);
        // A loaded program goes out as exactly one message.
        QCOMPARE(EditorState::sent().size(), loaded ? 1 : 0);
    }

    void closeAnsweredNoKeepsEverything()
    {
        voiceViewAt(1074, 746);
        QString asked;
        prompts.onYesNo = [&asked](const QString &text) {
            asked = text;
            return false;
        };
        const QByteArray before = EditBuffer->Data;
        // When the exit question is answered No, close() returns false and the view, edit buffer
        // and sent messages stay unchanged.
        QVERIFY(!window()->close());
        QCOMPARE(asked, QStringLiteral("Are you sure you want to exit?"));
        QVERIFY(MainWindow::exists());
        QVERIFY(window()->isVisible());
        QCOMPARE(GroupClipboards::LastView, 2);
        QCOMPARE(inContent(window()->EdP), QRect(33, 100, 1005, 700));
        QCOMPARE(EditBuffer->Data, before);
        QVERIFY(EditorState::sent().isEmpty());
    }

    // Yes to the question, but a module keeps the program running: the
    // checks are asked in order and the first veto ends the asking.
    void closeVetoedByAModuleKeepsRunning()
    {
        // The guard removes the quit checks and restores the default No answer even when a check
        // fails early.
        const auto restore = qScopeGuard([this] {
            AppSteps::clearQuitChecks();
            prompts.onYesNo = [](const QString &) { return false; };
        });
        prompts.onYesNo = [](const QString &) { return true; };
        QStringList asked;
        AppSteps::addQuitCheck([&asked] { asked << QStringLiteral("first"); return true; });
        AppSteps::addQuitCheck([&asked] { asked << QStringLiteral("veto"); return false; });
        AppSteps::addQuitCheck([&asked] { asked << QStringLiteral("after"); return true; });

        QVERIFY(!window()->close());
        // The third check is never called because the second one has already vetoed.
        QCOMPARE(asked, QStringList({QStringLiteral("first"), QStringLiteral("veto")}));
        QVERIFY(MainWindow::exists());
        QVERIFY(window()->isVisible());
    }
};

ZV_WIDGET_TEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
