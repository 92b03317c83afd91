// The main menu's shortcuts typed in other windows: a window without a menu
// bar of its own takes them as the main window does; a window with its own
// bar keeps its own shortcuts while it is active.
#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "editor/MainMenuBar.h"
#include "editor/MainWindow.h"
#include "editor/MenuCommands.h"
#include "model/EditBufferUndo.h"
#include "support/MidiTestBench.h"
#include "support/UserRun.h"
#include "ui/MenuShortcut.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// While it lives, the main menu's items record that they were chosen in
// place of running their commands.
class ChoiceRecorder {
public:
    // Only entries of kind Item get a handler; the others are skipped. Each handler captures this,
    // so it writes into this recorder's list for as long as the recorder lives.
    ChoiceRecorder()
    {
        for (const MainMenuBar::Entry &entry : MainMenuBar::table()) {
            if (entry.kind != MainMenuBar::Kind::Item)
                continue;
            const QString name = QString::fromLatin1(entry.name);
            MainMenuBar::addHandler(name, [this, name] {
                chosen << name;
                return true;
            });
        }
    }
    // Clears every handler, the recording ones included, and only then restores the real commands.
    // The reverse order would remove the real commands as well.
    ~ChoiceRecorder()
    {
        MainMenuBar::clearHandlers();
        MenuCommands::AddMenuHandlers();
    }
    // Copying is deleted because the handlers hold this; a copy's list would never be filled.
    ChoiceRecorder(const ChoiceRecorder &) = delete;
    ChoiceRecorder &operator=(const ChoiceRecorder &) = delete;

    // Names in the order the items were triggered. Tests compare it to a single item to show the
    // key reached exactly that item, or to an empty list to show it reached none.
    QStringList chosen;
};

// Visible top-level widgets at the time of the call. It is used to spot a newly shown window by
// difference, and by cleanup.
QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown << widget;
    return shown;
}

// Chooses the main menu's item and returns the window it brought up.
QWidget *openThroughMainMenu(const QString &item)
{
    // Taken before the trigger, so the first visible window missing from it is the one the item
    // brought up.
    const QList<QWidget *> before = shownWindows();
    // The lookup runs right after trigger returns, so the window is found only if the item shows
    // it before returning.
    MainMenuBar::item(MainWindow::instance()->MainMenuBar, item)->trigger();
    for (QWidget *window : shownWindows())
        if (!before.contains(window))
            return window;
    // Null when the item showed no new window, for example when the window was already visible.
    return nullptr;
}

[[nodiscard]] bool activate(QWidget *window)
{
    window->activateWindow();
    // True only when the window both became active and is the application's active window. The
    // result is nodiscard so each caller must check it.
    return QTest::qWaitForWindowActive(window) && QApplication::activeWindow() == window;
}

// The keys as the user types them into the active window.
void type(const QString &shortcut)
{
    // Sends the keys to whatever window is active, so callers activate the target window first.
    QTest::keySequence(QApplication::activeWindow(), MenuShortcut(shortcut));
}

}

class MenuShortcutsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MidiTestBench> bench;

private slots:
    void init()
    {
        // Qt warns of an ambiguous shortcut overload when two actions in one context claim the
        // same key. This makes such a clash fail the test instead of passing silently.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("[Aa]mbiguous")));
        bench = std::make_unique<MidiTestBench>();
        // Any file prompt is answered with an empty name, so no test blocks on a file dialog.
        bench->prompts.onFile = [](const UserInteraction::FileRequest &) { return QString(); };
        AppSteps::run(AppSteps::startup().createSequenceModel);
        MainWindow::instance()->show();
    }

    // Every window except the main one is closed before the bench is destroyed, so those windows
    // close while the bench still exists.
    void cleanup()
    {
        for (QWidget *window : shownWindows())
            if (window != MainWindow::instance())
                window->close();
        bench.reset();
    }

    // Four windows × nine shortcuts give 36 rows, each named by title and shortcut. "Poly
    // Sequencer " keeps its trailing space because it is compared exactly with windowTitle.
    void mainMenuShortcutsActInWindowsWithoutABar_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("item");
        // Each pair is the main menu item that opens a window without a bar of its own, and the
        // title that window must have.
        const QList<std::pair<const char *, const char *>> windows = {
            {"ParametersSequencerA", "Poly Sequencer "},
            {"FileSequencerTemplates", "Step Sequencer Templates"},
            {"OptionsXYPad", "X-Y Pad"},
            {"SoundGeneratorsPatchMaker", "Patch Maker"},
        };
        // Each pair is a key and the main menu item that must receive it.
        const QList<std::pair<const char *, const char *>> shortcuts = {
            {"Cmd+Z", "EditUndo"},
            {"Cmd+Y", "EditRedo"},
            {"Cmd+C", "EditCopyProgram"},
            {"Cmd+V", "EditPasteProgram"},
            {"Cmd+W", "EditWriteProgram"},
            {"Cmd+T", "MIDITransmitCurrentProgram"},
            {"Cmd+L", "FileZoz208BankManagerLibrarian"},
            {"Control+S", "ParametersSequencerA"},
            {"F9", "ParametersSequencerOnOff"},
        };
        for (const auto &[opener, title] : windows)
            for (const auto &[shortcut, item] : shortcuts)
                QTest::addRow("%s %s", title, shortcut) << opener << title << shortcut << item;
    }

    void mainMenuShortcutsActInWindowsWithoutABar()
    {
        QFETCH(QString, opener);
        QFETCH(QString, title);
        QFETCH(QString, shortcut);
        QFETCH(QString, item);
        QWidget *window = openThroughMainMenu(opener);
        QVERIFY(window);
        // The title check makes sure the row tests the window it names.
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(activate(window));
        // Made only after opening, so the opener ran its real command and was not merely recorded.
        ChoiceRecorder recorder;
        type(shortcut);
        // Exactly one entry: a missing entry means the key went elsewhere, and a second one means
        // it reached two items.
        QCOMPARE(recorder.chosen, QStringList{item});
    }

    void undoTypedInThePolySequencerUndoesTheLastEdit()
    {
        Program &edit = *SharedState::EditBuffer;
        const int first = edit.byteAt(10);
        const int second = edit.byteAt(11);
        // Two edits, each recorded before it is made, leave two entries in the history.
        EditBufferUndo::History->Add_Param(10);
        edit.setByte(10, first + 1);
        EditBufferUndo::History->Add_Param(11);
        edit.setByte(11, second + 1);
        QWidget *sequencer = openThroughMainMenu(QStringLiteral("ParametersSequencerA"));
        QVERIFY(sequencer);
        QVERIFY(activate(sequencer));
        // Cleared after opening, so only what the undo sends is counted.
        bench->sent.clear();

        // Undo takes back only the later edit: byte 11 returns to second, byte 10 keeps first + 1,
        // one entry remains and exactly one message is sent.
        type(QStringLiteral("Cmd+Z"));
        QCOMPARE(edit.byteAt(11), second);
        QCOMPARE(edit.byteAt(10), first + 1);
        QCOMPARE(EditBufferUndo::History->UndoCount(), 1);
        QCOMPARE(bench->sent.size(), 1);
    }

    void aModalWindowTakesNoMainMenuShortcut()
    {
        QWidget *settings = openThroughMainMenu(QStringLiteral("mueMainSet"));
        QVERIFY(settings);
        // Checked first, so the empty result below comes from a modal window and not from some
        // other kind.
        QVERIFY(settings->isModal());
        QVERIFY(activate(settings));
        ChoiceRecorder recorder;
        type(QStringLiteral("Cmd+Z"));
        // Cmd+L opens a window in the other tests; here neither key may reach the main menu.
        type(QStringLiteral("Cmd+L"));
        QCOMPARE(recorder.chosen, QStringList());
    }

    void aWindowWithItsOwnBarKeepsItsShortcuts_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("ownItem");
        QTest::addColumn<QString>("mainItem");
        // Each row gives the window's opener, a key, the objectName of that window's own action
        // for the key, and the main menu item that must get the key once another window is active.
        QTest::newRow("bank manager Cmd+S")
            << "FileZoz208BankManagerLibrarian" << "Cmd+S" << "FileSaveAllZoz208Data" << "ProgramSaveSingleProgram";
        QTest::newRow("bank manager Cmd+C")
            << "FileZoz208BankManagerLibrarian" << "Cmd+C" << "BankCopy" << "EditCopyProgram";
        QTest::newRow("bank manager Cmd+P")
            << "FileZoz208BankManagerLibrarian" << "Cmd+P" << "OptionsPiano" << "OptionsVPiano";
        QTest::newRow("phantom banks Cmd+S") << "FilePhantomBanks" << "Cmd+S" << "FileSaveAs" << "ProgramSaveSingleProgram";
        QTest::newRow("phantom banks Cmd+C") << "FilePhantomBanks" << "Cmd+C" << "EditCopyX" << "EditCopyProgram";
    }

    void aWindowWithItsOwnBarKeepsItsShortcuts()
    {
        QFETCH(QString, opener);
        QFETCH(QString, shortcut);
        QFETCH(QString, ownItem);
        QFETCH(QString, mainItem);
        // A window without a bar is opened first, so there is a window to activate in the second
        // half.
        QWidget *sequencer = openThroughMainMenu(QStringLiteral("ParametersSequencerA"));
        QVERIFY(sequencer);
        // A QPointer becomes null if the window is deleted, so the checks report that instead of
        // using a dangling pointer.
        QPointer<QWidget> barWindow = openThroughMainMenu(opener);
        QVERIFY(barWindow);
        QVERIFY(barWindow->findChild<QMenuBar *>());
        // The own action must carry the same key as the main item, so the two really claim one
        // shortcut.
        QAction *own = barWindow->findChild<QAction *>(ownItem);
        QVERIFY(own);
        QCOMPARE(own->shortcut(), MenuShortcut(shortcut));
        // Its commands may ask; nothing is answered.
        bench->prompts.onTell = [](const QString &) {};
        bench->prompts.onAsk = [](const QString &, UserInteraction::Buttons) { return UserInteraction::Cancel; };
        bench->prompts.onMenu = [](const UserInteraction::MenuRequest &) { return -1; };
        // Made before either key is typed, so any main menu choice in either half is recorded.
        ChoiceRecorder recorder;
        // Counts the own action's triggers across both halves.
        QSignalSpy ownChosen(own, &QAction::triggered);

        QVERIFY(activate(barWindow));
        type(shortcut);
        // The window's own action took the key once and the main menu none.
        QCOMPARE(ownChosen.size(), 1);
        QCOMPARE(recorder.chosen, QStringList());

        // Once another window is active, the main menu's item has the key again.
        QVERIFY(activate(sequencer));
        // With the bar window inactive, the main item gets the key and the own count stays at 1.
        type(shortcut);
        QCOMPARE(recorder.chosen, QStringList{mainItem});
        QCOMPARE(ownChosen.size(), 1);
    }

    void theMainWindowKeepsItsShortcutsWhileABarWindowIsOpen()
    {
        // The bank manager's own bar has Cmd+S for its own save (see the rows above); this test
        // checks it does not take the key from the main window.
        QPointer<QWidget> manager = openThroughMainMenu(QStringLiteral("FileZoz208BankManagerLibrarian"));
        QVERIFY(manager);
        // Made active first, so the switch back to the main window below is a real change of the
        // active window.
        QVERIFY(activate(manager));
        ChoiceRecorder recorder;
        QVERIFY(activate(MainWindow::instance()));
        type(QStringLiteral("Cmd+S"));
        // The main window's Cmd+S reaches the main menu's item even while a window with its own
        // Cmd+S is open.
        QCOMPARE(recorder.chosen, QStringList{QStringLiteral("ProgramSaveSingleProgram")});
    }
};

ZV_APP_TEST_MAIN(MenuShortcutsTest)

#include "tst_menu_shortcuts.moc"
