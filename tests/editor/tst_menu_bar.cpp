// The main window's menu bar: the whole tree as built, and how a chosen item
// reaches the window's command and then the application's.
#include "app/Application.h"
#include "app/ShellSetup.h"
#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "editor/EditorSetup.h"
#include "editor/MainMenuBar.h"
#include "editor/MainWindow.h"
#include "editor/MenuCommands.h"
#include "midi/core/KeyboardPlaying.h"
#include "model/EditBufferUndo.h"
#include "support/ExpectedPrompts.h"
#include "support/MenusTestState.h"
#include "support/TestEnvironment.h"
#include "ui/MenuShortcut.h"
#include "ui/MessageBox.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {

// One line per entry: depth, name, caption and shortcut as the menu table words it.
const char *const ExpectedTree = R"(FileMenu|&File
 FileLoadAllZar2Data|Load All Zevivav~6 Data|
 FileSaveAllZar2Data|Save All Zevivav~6 Data|
 UntitledSeparator5|-|
 FileLoadSysexFile|Load Sysex File|
 FileSaveAllDataasSysexfile|Save All Data as Sysex file|
 UntitledSeparator8|-|
 ProgramLoadSingleProgram|Load Single Program|Cmd+0
 ProgramSaveSingleProgram|Save Single Program|Cmd+S
 UntitledSeparator|-|
 FileLoadProgramBankTo|Load Program Bank To
  LoadProgramBankToProgramBankU1|Program Bank U-0|
  LoadProgramBankToProgramBankU2|Program Bank U-1|
  LoadProgramBankToProgramBankU3|Program Bank U-2|
  LoadProgramBankToProgramBankU4|Program Bank U-3|
  LoadProgramBankToProgramBankU5|Program Bank U-4|
 FileSaveProgramBank|Save Program Bank
  SaveProgramBankProgramBankU1|Program Bank U1|
  SaveProgramBankProgramBankU2|Program Bank U2|
  SaveProgramBankProgramBankU3|Program Bank U3|
  SaveProgramBankProgramBankU4|Program Bank U4|
  SaveProgramBankProgramBankU5|Program Bank U5|
 UntitledSeparator3|-|
 FileProgramBanks|Program Banks|Cmd+B
 FileZoz208BankManagerLibrarian|Zevivav~6 Bank Manager/Librarian|Cmd+L
 FilePhantomBanks|Phantom Program Banks|Cmd+Shift+Option+L
 UntitledSeparator12|-|
 FilePreferences|Preferences|Cmd+'
 UntitledSeparator4|-|
 FileQuit|Quit|Cmd+Q
EditMenu|&Edit
 EditPasteProgram|Paste Program|Cmd+V
 EditCopyProgram|Copy Program|Cmd+C
 EditWriteProgram|Write Program|Cmd+W
 UntitledSeparator6|-|
 EditUndo|Undo|Cmd+Z
 EditRedo|Redo|Cmd+Y
 UntitledSeparator15|-|
 EditCopyArp|Copy Arp|
 EditPasteArp|Paste Arp|
 UntitledSeparator10|-|
 EditCopySequencer|Copy Sequencer|
 EditPasteSequencer|Paste Sequencer|
 UntitledSeparator7|-|
 EditRenameProgram|Rename Program|Cmd+N
 EditInitializeProgram|Initialize Program|Cmd+I
MIDImnu|MIDI
 MIDIReceiveCurrentProgram|Receive Current Program|Cmd+R
 MIDITransmitCurrentProgram|Transmit Current Program|Cmd+T
 UntitledMenu14|-|
 meuMIDISet|MIDI Setup|Cmd+M
 mueMainSet|Global Settings|Cmd+G
 UntitledMenu13|-|
 MIDIReceiveBank|Receive Bank
  ReceiveBankProgramBankU1|Program Bank U-0|
  ReceiveBankProgramBankU2|Program Bank U-1|
  ReceiveBankProgramBankU3|Program Bank U-2|
  ReceiveBankProgramBankU4|Program Bank U-3|
  ReceiveBankProgramBankU5|Program Bank U-4|
  UntitledSeparator0|-|
  ReceiveBankAllBanks|All User Banks|
  UntitledSeparator9|-|
  ReceiveBankProgramBankF1|Program Bank F-5|
  ReceiveBankProgramBankF2|Program Bank F-6|
  ReceiveBankProgramBankF3|Program Bank F-7|
  ReceiveBankProgramBankF4|Program Bank F-8|
  ReceiveBankProgramBankF5|Program Bank F-9|
 MIDITransmitBank|Transmit Bank
  TransmitBankProgramBankU1|Program Bank U-0|
  TransmitBankProgramBankU2|Program Bank U-1|
  TransmitBankProgramBankU3|Program Bank U-2|
  TransmitBankProgramBankU4|Program Bank U-3|
  TransmitBankProgramBankU5|Program Bank U-4|
  UntitledSeparator1|-|
  TransmitBankAllBanks|All User Banks|
  UntitledSeparator13|-|
  TransmitBankProgramBankF5|Program Bank F-5|
  TransmitBankProgramBankF6|Program Bank F-6|
  TransmitBankProgramBankF7|Program Bank F-7|
  TransmitBankProgramBankF8|Program Bank F-8|
  TransmitBankProgramBankF9|Program Bank F-9|
  UntitledSeparator14|-|
  TransmitBankAllFactoryBanksCategorized|All Factory Presets (Categorized)|
ParametersMenu|Parameters
 ParametersOscillators|Voices|Control+O
 ParametersSequencerA|Sequencer|Control+S
 UntitledSeparator16|-|
 ParametersSequencerOnOff|Sequencer On/Off|F9
 ParametersArpAOnOff|Arp On/Off|F8
SnapShotMenu|Snap Shots
 SnapShotAddSnapshot|Add Snapshot|Cmd+A
 SnapShotViewSnapShots|View Snap Shots|Cmd+Shift+Option+A
TemplatesMenu|Templates
 FileSequencerTemplates|Sequencer Templates|
 FileArpTemplates|Arp Templates|
 FileFilterTemplates|Filter Templates|
SoundGeneratorsMenu|Sound Generators
 OptionsProgramGenetics|Program Genetics|Cmd+Shift+G
 OptionsMorpher|Morpher|Cmd+Shift+M
 UntitledSeparator11|-|
 SoundGeneratorsPatchMaker|Patch Maker|Cmd+Shift+Control+P
OptionMenu|Options
 DisplayFullScreen|Full Screen (Esc Key to exit)|
 UntitledSeparator2|-|
 OptionsVPiano|Z-Evedi|Cmd+P
 OptionsXYPad|X-Y Pad|Cmd+Shift+P
HelpMenu|Help
 AppleAbout|About|
 HelpHelpOnLine|Help On Line|)";

// The built tree in the same form, shortcuts read back as key sequences.
void dumpMenu(const QMenu *menu, int depth, QStringList &lines, QList<QKeySequence> &shortcuts)
{
    // Walks one menu's actions in order, indenting each line by one space per level below the bar,
    // so the text lines up with the leading spaces of the table rows.
    for (const QAction *action : menu->actions()) {
        const QString indent(depth, QLatin1Char(' '));
        // A submenu gives a two-field line with no trailing bar and adds no shortcut, matching the
        // table rows that open a nested list such as "FileLoadProgramBankTo|Load Program Bank To".
        if (action->menu()) {
            lines << indent + action->objectName() + QLatin1Char('|') + action->text();
            dumpMenu(action->menu(), depth + 1, lines, shortcuts);
        } else {
            // A leaf gives a three-field line whose last field is left empty; a separator's text
            // is written as "-", so separators compare by object name and position alone.
            lines << indent + action->objectName() + QLatin1Char('|')
                         + (action->isSeparator() ? QStringLiteral("-") : action->text()) + QLatin1Char('|');
            // Each leaf, separators included, adds one shortcut, so the shortcut list stays
            // aligned one for one with the table's three-field rows.
            shortcuts << action->shortcut();
        }
    }
}

}

// Each slot checks one part of the menu bar: its built tree, how shortcut words become key
// sequences, the order in which window and application handlers run, where commands land, and how
// Undo, Initialize and full screen act through the menus.
class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    // Builds a fresh bar that no window owns, so the tree is checked as built, with no handlers or
    // caption updates applied.
    void treeIsTheTable()
    {
        QMenuBar bar;
        MainMenuBar::build(&bar);
        QStringList lines;
        QList<QKeySequence> built;
        // Top-level menus sit at depth 0 and are written without a trailing bar, like the table's
        // unindented rows; their contents start at depth 1.
        for (const QAction *action : bar.actions()) {
            lines << action->objectName() + QLatin1Char('|') + action->text();
            dumpMenu(action->menu(), 1, lines, built);
        }
        QStringList expectedLines;
        QList<QKeySequence> expectedShortcuts;
        // Rows with two fields are menus and are kept as written; the rest lose their shortcut
        // text, which is turned into a key sequence instead, so "  FileQuit|Quit|Cmd+Q" becomes
        // the line "  FileQuit|Quit|" plus MenuShortcut("Cmd+Q").
        for (const QString &line : QString::fromLatin1(ExpectedTree).split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char('|'));
            if (fields.size() == 2) {
                expectedLines << line;
                continue;
            }
            expectedLines << fields[0] + QLatin1Char('|') + fields[1] + QLatin1Char('|');
            expectedShortcuts << MenuShortcut(fields[2]);
        }
        QCOMPARE(lines, expectedLines);
        // Shortcuts are compared as key sequences rather than text, so the check depends on the
        // same word mapping that MenuShortcut applies when the bar is built.
        QCOMPARE(built, expectedShortcuts);
        // Fixes the total number of rows, so a table that lost lines and a build that lost the
        // same lines cannot still agree with each other.
        QCOMPARE(lines.size(), 109);
        // Quit, About and Preferences carry Qt's special roles, which macOS uses to move them into
        // the application menu; Undo must keep NoRole so it stays in the Edit menu.
        QCOMPARE(bar.findChild<QAction *>(QStringLiteral("FileQuit"))->menuRole(), QAction::QuitRole);
        QCOMPARE(bar.findChild<QAction *>(QStringLiteral("AppleAbout"))->menuRole(), QAction::AboutRole);
        QCOMPARE(bar.findChild<QAction *>(QStringLiteral("FilePreferences"))->menuRole(), QAction::PreferencesRole);
        QCOMPARE(bar.findChild<QAction *>(QStringLiteral("EditUndo"))->menuRole(), QAction::NoRole);
    }

    // Off macOS, "Cmd" maps to Ctrl and "Control" to Ctrl+Alt, so "Cmd+S" and "Control+S" stay
    // separate shortcuts; on macOS the body is compiled out and the slot passes without checking
    // anything.
    void modifierWordsStayApartHere()
    {
#ifndef Q_OS_MACOS
        QCOMPARE(MenuShortcut(QStringLiteral("Cmd+0")), QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(MenuShortcut(QStringLiteral("Control+O")), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
        QCOMPARE(MenuShortcut(QStringLiteral("Cmd+'")), QKeySequence(Qt::CTRL | Qt::Key_Apostrophe));
        QCOMPARE(MenuShortcut(QStringLiteral("Cmd+Shift+Control+P")),
                 QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_P));
        QVERIFY(MenuShortcut(QStringLiteral("Cmd+S")) != MenuShortcut(QStringLiteral("Control+S")));
#endif
    }

    // A window handler that returns false lets the choice go on to the application's command; one
    // that returns true stops it there.
    void windowCommandFirstThenApplication()
    {
        MenusTestState state;
        // The window's commands and the application's Undo come back when it ends.
        const auto restore = qScopeGuard([savedCommands = AppSteps::commands()] {
            AppSteps::commands() = savedCommands;
            MainMenuBar::clearHandlers();
            MenuCommands::AddMenuHandlers();
        });
        // With the registry empty, only the handler added below can answer the window's part of
        // the choice.
        MainMenuBar::clearHandlers();
        QStringList calls;
        // Registered in lower case, yet expected to run when "EditUndo" is chosen, so the test
        // relies on handler names matching regardless of case.
        MainMenuBar::addHandler(QStringLiteral("editundo"), [&] {
            calls << QStringLiteral("window");
            return false;
        });
        // Replaces the application's undo with one that only records, so the second entry in calls
        // shows that the choice fell through.
        AppSteps_undoRecorder(calls);
        MainMenuBar::choose(QStringLiteral("EditUndo"));
        QCOMPARE(calls, (QStringList{QStringLiteral("window"), QStringLiteral("application")}));
        calls.clear();
        // Same name in a different case; calls ends up with a single "window", so this handler
        // replaces the earlier one rather than running beside it, and returning true keeps the
        // application's undo from running.
        MainMenuBar::addHandler(QStringLiteral("EditUndo"), [&] {
            calls << QStringLiteral("window");
            return true;
        });
        MainMenuBar::choose(QStringLiteral("EditUndo"));
        QCOMPARE(calls, QStringList{QStringLiteral("window")});
    }

    // Each row pairs a menu item's object name with the single entry expected in state.opened: an
    // opener name, a colon and a number. Receive rows give 1 for U1, 6 for F1, 10 for F5 and 11
    // for All, while transmit gives 3 for U4 and 5 for F5.
    void commandsReachTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("opened");
        QTest::newRow("receive U-0") << "ReceiveBankProgramBankU1" << "BankReceiveWindow.ShowMe:1";
        QTest::newRow("receive all") << "ReceiveBankAllBanks" << "BankReceiveWindow.ShowMe:11";
        QTest::newRow("receive F-5") << "ReceiveBankProgramBankF1" << "BankReceiveWindow.ShowMe:6";
        QTest::newRow("receive F-9") << "ReceiveBankProgramBankF5" << "BankReceiveWindow.ShowMe:10";
        QTest::newRow("transmit U-3") << "TransmitBankProgramBankU4" << "TransmitCommands.Menu_Transmit_Bank:3";
        QTest::newRow("transmit F-5") << "TransmitBankProgramBankF5" << "TransmitCommands.Menu_Transmit_Bank:5";
        QTest::newRow("transmit all") << "TransmitBankAllBanks" << "TransmitCommands.Menu_Transmit_All_user:0";
        QTest::newRow("global settings") << "mueMainSet" << "GlobalSettingsWindow:0";
        QTest::newRow("bank manager") << "FileZoz208BankManagerLibrarian" << "BankManagerWindow:0";
        QTest::newRow("phantom banks") << "FilePhantomBanks" << "PhantomBanksWindow:0";
        QTest::newRow("snapshots") << "SnapShotViewSnapShots" << "SnapshotsWindow:0";
        QTest::newRow("sequencer templates") << "FileSequencerTemplates" << "TemplateLibraryWindow.Sequencer:0";
        QTest::newRow("arp templates") << "FileArpTemplates" << "TemplateLibraryWindow.Arp:0";
        QTest::newRow("filter templates") << "FileFilterTemplates" << "TemplateLibraryWindow.Filter:0";
        QTest::newRow("patch maker") << "SoundGeneratorsPatchMaker" << "PatchMakerWindow.ShowMe:0";
        QTest::newRow("sequencer") << "ParametersSequencerA" << "PolySequencerWindow.ShowMe:0";
        QTest::newRow("piano first time") << "OptionsVPiano" << "ZEvediWindow:1";
        QTest::newRow("pad first time") << "OptionsXYPad" << "XYPadWindow:1";
    }

    void commandsReachTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, opened);
        MenusTestState state;
        // Every opener is recorded, so an item routed to the wrong place shows up as the wrong
        // entry instead of leaving state.opened empty.
        for (const char *name :
             {"BankReceiveWindow.ShowMe", "TransmitCommands.Menu_Transmit_Bank", "TransmitCommands.Menu_Transmit_All_user", "GlobalSettingsWindow",
              "BankManagerWindow", "PhantomBanksWindow", "SnapshotsWindow", "TemplateLibraryWindow.Sequencer", "TemplateLibraryWindow.Arp", "TemplateLibraryWindow.Filter", "PatchMakerWindow.ShowMe",
              "PolySequencerWindow.ShowMe", "ZEvediWindow", "XYPadWindow"})
            state.recordOpener(QString::fromLatin1(name));
        // Fires the QAction in the live main window's bar instead of calling choose, so the route
        // from the action's signal to its handler is part of the check.
        MainWindow::instance()->MainMenuBar->findChild<QAction *>(item)->trigger();
        QCOMPARE(state.opened, QStringList{opened});
    }

    // The button index is cast straight to UserInteraction::Answer in the prompt hook below; the
    // row names give 0 as Cancel and 1 as OK.
    void categorizedFactoryBanksAskFirst_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("Cancel") << 0 << false;
        QTest::newRow("OK") << 1 << true;
    }

    void categorizedFactoryBanksAskFirst()
    {
        QFETCH(int, button);
        QFETCH(bool, goesOn);
        MenusTestState state;
        state.recordOpener(QStringLiteral("TransmitCommands.Menu_Transmit_All_Factory_Banks_Categorized"));
        QString asked;
        bool noShown = true;
        // Captures the prompt's text and whether it offered a No button, and answers with this
        // row's button.
        state.prompts.onAsk = [&](const QString &text, UserInteraction::Buttons buttons) {
            asked = text;
            noShown = buttons.no;
            return static_cast<UserInteraction::Answer>(button);
        };
        MainMenuBar::choose(QStringLiteral("TransmitBankAllFactoryBanksCategorized"));
        // The prompt must offer only OK and Cancel, with no No button.
        QVERIFY(!noShown);
        QCOMPARE(asked, QStringLiteral("Factory Programs 500 to 999 will be replaced with categorized factory programs."));
        // The opener runs only when the answer is OK; after Cancel, state.opened stays empty.
        QCOMPARE(state.opened.size(), goesOn ? 1 : 0);
    }

    void undoCaptionsFollowTheHistoryAndUndoActsOnce()
    {
        MenusTestState state;
        MainWindow *window = MainWindow::instance();
        // Ties the Undo and Redo captions to the edit buffer's history, so the caption checks
        // below follow each change.
        MainMenuBar::followUndoCaptions(window->MainMenuBar);
        QAction *undo = MainMenuBar::item(window->MainMenuBar, QStringLiteral("EditUndo"));
        QAction *redo = MainMenuBar::item(window->MainMenuBar, QStringLiteral("EditRedo"));
        Program &edit = *SharedState::EditBuffer;
        // Add_Param comes before each setByte, so the history holds the value the byte had before
        // the change; two changes leave two undo steps.
        EditBufferUndo::History->Add_Param(10);
        edit.setByte(10, 1);
        EditBufferUndo::History->Add_Param(11);
        edit.setByte(11, 1);
        QVERIFY(undo->text().startsWith(QStringLiteral("Undo ")));
        undo->trigger();
        // One trigger undoes exactly one step (2 to 1) and adds exactly one entry to state.sent.
        QCOMPARE(EditBufferUndo::History->UndoCount(), 1);
        QCOMPARE(state.sent.size(), 1);
        QVERIFY(redo->text().startsWith(QStringLiteral("Redo ")));
        // Emptying the history turns both captions into the "Can't" form, which ends with a
        // trailing space.
        EditBufferUndo::History->ResetTotal();
        QCOMPARE(undo->text(), QStringLiteral("Can't Undo "));
        QCOMPARE(redo->text(), QStringLiteral("Can't Redo "));
        // The Edit menu still has its 15 entries from the table, so changing captions renames
        // actions but never adds any.
        QCOMPARE(window->MainMenuBar->findChild<QMenu *>(QStringLiteral("EditMenu"))->actions().size(), 15);
    }

    void initializeProgramCanBeUndone()
    {
        MenusTestState state;
        MainWindow *window = MainWindow::instance();
        MainMenuBar::followUndoCaptions(window->MainMenuBar);
        Program &edit = *SharedState::EditBuffer;
        // Loads program data and a category that are not the initial ones, so Initialize makes a
        // change that can be seen and undone.
        edit.SetData(MenusTestState::programData(4));
        edit.SetCat(3);
        const QByteArray before = edit.Data;
        // Starts from an empty history, so the only undo step is the one that Initialize records.
        EditBufferUndo::History->ResetTotal();
        MainMenuBar::item(window->MainMenuBar, QStringLiteral("EditInitializeProgram"))->trigger();
        QVERIFY(edit.Data != before);
        QAction *undo = MainMenuBar::item(window->MainMenuBar, QStringLiteral("EditUndo"));
        // The Undo caption names the command that made the last change.
        QCOMPARE(undo->text(), QStringLiteral("Undo Initialize Program"));
        undo->trigger();
        QCOMPARE(edit.Data, before);
    }

    // DisplayFullScreen toggles: the first choice hides the menu bar and the second brings it
    // back.
    void fullScreenTwiceGivesTheBarBack()
    {
        MainWindow *window = MainWindow::instance();
        MainMenuBar::choose(QStringLiteral("DisplayFullScreen"));
        QVERIFY(window->isFullScreen());
        QVERIFY(!window->menuBar()->isVisible());

        // The menu shortcuts work without the bar.
        QStringList chosen;
        // A temporary handler for Cmd+B, used to show that the shortcut still reaches the handlers
        // while the bar is hidden.
        MainMenuBar::addHandler(QStringLiteral("FileProgramBanks"), [&chosen] {
            chosen << QStringLiteral("banks");
            return true;
        });
        // Key events go to the active window, so the test waits until the window is active before
        // sending the shortcut.
        QApplication::setActiveWindow(window);
        QTRY_VERIFY(window->isActiveWindow());
        QTest::keySequence(window, MenuShortcut(QStringLiteral("Cmd+B")));
        // Standard handlers are restored before the comparison, because a failing QCOMPARE returns
        // at once and would leave the temporary handler installed for later slots.
        MainMenuBar::clearHandlers();
        MenuCommands::AddMenuHandlers();
        QCOMPARE(chosen, QStringList{QStringLiteral("banks")});

        MainMenuBar::choose(QStringLiteral("DisplayFullScreen"));
        QVERIFY(!window->isFullScreen());
        QVERIFY(window->menuBar()->isVisible());
    }

private:
    // The application's Undo command, recorded.
    static void AppSteps_undoRecorder(QStringList &calls);
};

// The recorder keeps a reference to the caller's list, so the list must outlive every call to the
// application's undo.
void MenuBarTest::AppSteps_undoRecorder(QStringList &calls)
{
    AppSteps::commands().undo = [&calls] { calls << QStringLiteral("application"); };
}

int main(int argc, char *argv[])
{
    // The Application object is created first, then keyboard commands, editor and shell setup are
    // installed, so the main window and menu handlers exist before any slot runs.
    Application app(argc, argv);
    KeyboardPlaying::installAppCommands();
    EditorSetup::install();
    ShellSetup::install();
    ExpectedPrompts prompts;
    // Any yes/no question asked during the run is answered yes, so a slot that does not set up its
    // own prompt hook never stops to wait for input.
    prompts.onYesNo = [](const QString &) { return true; };
    MenuBarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menu_bar.moc"
