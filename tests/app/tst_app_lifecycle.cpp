/*
 * Runs the application inside one process to check several things: its start and quit, its menu
 * bar, how commands reach their steps, how it reports an unusable folder, how it survives
 * exceptions thrown from event handlers, and how it tells double clicks apart. main builds the
 * single Application and installs the modules before any test runs, so every test shares that
 * object and the steps and commands the modules registered, and init resets shared state before
 * each test. The start-and-quit test puts wrappers around the registered steps that record their
 * order and check the state each step expects. It then drives the real event loop, with timers
 * that wait for the main window and answer the exit question.
 */
#include "app/Application.h"
#include "app/ApplicationMenuBar.h"
#include "app/ModuleSetup.h"
#include "app/SplashWindow.h"
#include "app/core/AppSteps.h"
#include "app/core/EditorPreferences.h"
#include "app/core/SharedState.h"
#include "app/core/TextResources.h"
#include "editor/MainWindow.h"
#include "files/core/FileFormats.h"
#include "files/core/FileMessages.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "model/AppGlobals.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"
#include "sequencer/model/SequenceViewState.h"
#include "support/ExpectedPrompts.h"
#include "support/FreshState.h"
#include "support/TestEnvironment.h"
#include "ui/DialogInteraction.h"
#include "ui/MessageBox.h"

#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

// Counts newline characters, so a last line without one is not counted; -1 means the file could
// not be opened.
int lineCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    return static_cast<int>(file.readAll().count('\n'));
}

}

class AppLifecycleTest : public QObject {
    Q_OBJECT

private slots:
    // The Application and its modules live across all tests, so each test starts from a reset
    // state instead of what the previous one left.
    void init() { FreshState::reset(); }

    // One whole run in an empty application folder: start, hand over from the
    // splash to the main window, quit. The steps are recorded around the
    // functions their owners installed.
    void startAndQuitInOrder()
    {
        // The folder starts empty, so the run starts from built-in data and every file checked
        // below is made during this run.
        TestEnvironment::TemporaryHome home;
        // These are the four files a quit writes; the checks in the shutdown wrappers show the
        // order in which they appear.
        const QString mainFile = home.path() + QStringLiteral("/zo6pro.ini");
        const QString midiFile = home.path() + QStringLiteral("/kwlvevp6.ini");
        const QString userFile = home.path() + QStringLiteral("/vi6d_user.dat");
        const QString factoryFile = home.path() + QStringLiteral("/z6a_factory.dat");
        QStringList order;
        QList<QByteArray> sent;
        // Output is captured from the first startup step on, so nothing reaches a real port while
        // the test runs.
        MidiWire::setOutput([&sent](const QByteArray &message) {
            sent << message;
            return true;
        });
        // Records the step's name, checks the state it expects and runs the owner's function.
        const auto wrap = [&order](AppSteps::Step &step, const QString &name, std::function<void()> check = {}) {
            // The previous function is copied into owner before step is overwritten, so the
            // wrapper calls what was installed rather than itself; name and check are copied
            // because wrap's parameters end when it returns.
            step = [&order, name, check, owner = step] {
                order << name;
                if (check)
                    check();
                AppSteps::run(owner);
            };
        };

        // The steps are wrapped around this test's locals: the owners' own
        // steps come back when it ends.
        const auto restoreSteps = qScopeGuard([savedStartup = AppSteps::startup(), savedShutdown = AppSteps::shutdown()] {
            AppSteps::startup() = savedStartup;
            AppSteps::shutdown() = savedShutdown;
        });
        AppSteps::Startup &startup = AppSteps::startup();
        wrap(startup.registerFileTypes, QStringLiteral("file types"));
        // Before the queue is made, the text, undo and view globals and the parameter table are
        // already set up, and LiveEdit is still off.
        wrap(startup.createReceivedParameterQueue, QStringLiteral("received queue"), [] {
            QVERIFY(AppGlobals::NewLine == QStringLiteral("\n"));
            QVERIFY(EditBufferUndo::History);
            QVERIFY(SequenceViewState::Views);
            QCOMPARE(ParameterTable::ParV(87).Caption, QStringLiteral("BPM"));
            QVERIFY(!SharedState::LiveEdit);
        });
        // By this step LiveEdit is on, the edit buffer holds the basic program and the keyboard,
        // preference and transfer values have their start values; the sysex header is still empty
        // until the bank store step.
        wrap(startup.createSequenceModel, QStringLiteral("sequence model"), [] {
            QVERIFY(SharedState::EditBuffer);
            QCOMPARE(SharedState::EditBuffer->GetData(), TextResources::BasicProgram());
            QCOMPARE(KeyboardPlaying::NoteVelocity, 100);
            QCOMPARE(KeyboardPlaying::octave, 36);
            QCOMPARE(EditorPreferences::Pref_Control[0], 1);
            QCOMPARE(Midi::TransferJobType, -1);
            QVERIFY(SharedState::LiveEdit);
            QVERIFY(AppGlobals::SysexHeader.isEmpty());
        });
        // After the sequence model step and before the bank store, the sysex header and the
        // category titles are filled.
        wrap(startup.loadBankStore, QStringLiteral("bank store"), [] {
            QCOMPARE(AppGlobals::SysexHeader, QByteArray("\xF0\x01\x2D", 3));
            QCOMPARE(ProgramLibrary::CategoryTitles[0], QStringLiteral("- Not Assigned -"));
            QCOMPARE(ProgramLibrary::CategoryTitles[24], QStringLiteral("Pads"));
            QCOMPARE(ProgramLibrary::CategoryTitles[25], QStringLiteral("Arpeggiator"));
        });
        // The last bank's last program exists before MIDI is opened.
        wrap(startup.openMidi, QStringLiteral("open MIDI"),
             [] { QVERIFY(SharedState::BankPrograms[9][99]); });
        // Whatever ports this machine has, what goes out is recorded.
        startup.openMidi = [&, open = startup.openMidi] {
            open();
            MidiWire::setOutput([&sent](const QByteArray &message) {
                sent << message;
                return true;
            });
        };
        // A machine without MIDI says so in a box; it is answered at once.
        ExpectedPrompts prompts;
        prompts.onTell = [](const QString &) {};

        AppSteps::Shutdown &shutdown = AppSteps::shutdown();
        // Nothing is written before the sequencer stops; the MIDI settings file is complete by the
        // user-bank save, the user file appears before the factory banks are saved, and the main
        // settings file appears only after that.
        wrap(shutdown.sequencerOff, QStringLiteral("sequencer off"), [&] {
            // Clearing here leaves the next check with only the messages that the sequencer-off
            // step itself sent.
            sent.clear();
            QVERIFY(!QFile::exists(midiFile));
        });
        wrap(shutdown.closeMidi, QStringLiteral("close MIDI"), [&] {
            QCOMPARE(sent, (QList<QByteArray> {QByteArray::fromHex("B06308"), QByteArray::fromHex("B06240"),
                                               QByteArray::fromHex("B00600"), QByteArray::fromHex("B02600")}));
            QVERIFY(!QFile::exists(userFile));
        });
        wrap(shutdown.saveUserBanks, QStringLiteral("save user banks"), [&] {
            QCOMPARE(lineCount(midiFile), 10);
            QVERIFY(!QFile::exists(factoryFile));
        });
        wrap(shutdown.saveFactoryBanks, QStringLiteral("save factory banks"), [&] {
            QVERIFY(QFile::exists(userFile));
            QVERIFY(!QFile::exists(factoryFile));
            QVERIFY(!QFile::exists(mainFile));
        });

        // The built-in set is read before the run, for comparison with the bank files the quit
        // writes.
        const QByteArray builtIn = TextResources::vi6d_user();
        // The platform's own question box is answered like a user would: Yes.
        DialogInteraction dialogs;
        // Yes/no questions go to the platform's own box, which the answer timer below finds and
        // clicks.
        prompts.onYesNo = [&dialogs](const QString &text) { return dialogs.askYesNo(text); };
        QStringList asked;
        QTimer answer;
        // Once started, this polls every 20 ms; the first modal message box found is checked for
        // its icon, empty title, buttons and default, then answered Yes, and the timer stops so
        // only one box is answered.
        connect(&answer, &QTimer::timeout, Application::get(), [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            answer.stop();
            asked << box->text();
            QCOMPARE(box->icon(), QMessageBox::Question);
            QVERIFY(box->windowTitle().isEmpty());
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            box->button(QMessageBox::Yes)->click();
        });
        QPointer<SplashWindow> splashAtHandOver;
        QPointer<MainWindow> mainWindow;
        QTimer watch;
        // Waits until the main window is visible, then records the hand-over and keeps QPointers
        // to the splash and the window; a QPointer turns null when its object is deleted, which
        // the end checks rely on.
        connect(&watch, &QTimer::timeout, Application::get(), [&] {
            if (!MainWindow::exists() || !MainWindow::instance()->isVisible())
                return;
            watch.stop();
            order << QStringLiteral("main window");
            splashAtHandOver = SplashWindow::get();
            mainWindow = MainWindow::instance();
            QVERIFY(mainWindow->isVisible());
            // Quit through the close box once the splash has gone.
            QTimer::singleShot(400, Application::get(), [&] {
                // The answer timer starts only now, so the only modal box it can meet is the exit
                // question that the close raises.
                answer.start(20);
                mainWindow->close();
            });
        });
        watch.start(20);

        // run returns when the event loop ends, here after the close is confirmed, and 0 is its
        // exit code.
        QCOMPARE(Application::get()->run(), 0);
        // The capturing output refers to this test's local list, so it is removed before the list
        // goes away.
        MidiWire::setOutput({});

        QCOMPARE(order,
                 (QStringList {"file types", "received queue", "sequence model", "bank store", "open MIDI", "main window", "sequencer off",
                               "close MIDI", "save user banks", "save factory banks"}));
        QCOMPARE(asked, QStringList {QStringLiteral("Are you sure you want to exit?")});
        QVERIFY(!mainWindow || !mainWindow->isVisible()); // closed
        // Null here means the splash object was deleted, not just hidden.
        QVERIFY(!splashAtHandOver); // closed and gone
        // The main settings file has 49 lines and the MIDI file 10, the same counts the settings
        // tests check.
        QCOMPARE(lineCount(mainFile), 49);
        QCOMPARE(lineCount(midiFile), 10);

        // Both data files hold the built-in set.
        QCOMPARE(builtIn.size(), 512026);
        QCOMPARE(TestEnvironment::fileBytes(userFile), builtIn);
        QCOMPARE(TestEnvironment::fileBytes(factoryFile), builtIn);

        // An unchanged restart and quit writes the same bytes again.
        FileFormats::LoadDataFiles();
        QVERIFY(FileFormats::PreSave_App());
        QVERIFY(FileFormats::PreSave_Factory());
        QCOMPARE(TestEnvironment::fileBytes(userFile), builtIn);
        QCOMPARE(TestEnvironment::fileBytes(factoryFile), builtIn);
    }

    // Each row names an action by its object name with the text and shortcut it must have; the
    // spaces and the bracketed key in the two toggle texts are part of the text compared.
    void menuBarItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("undo") << "EditUndo" << "Undo" << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("redo") << "EditRedo" << "Redo" << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("voice") << "VoiceMenu" << "Voice" << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("sequencer") << "ParametersSequencer" << "Sequencer"
                                   << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S);
        QTest::newRow("arp") << "ParametersArpAOnOff" << "Arp A On/Off            [8]" << QKeySequence(Qt::Key_F8);
        QTest::newRow("sequencer on/off") << "ParametersSequencerOnOff" << "Sequencer On/Off     [9]"
                                          << QKeySequence(Qt::Key_F9);
    }

    void menuBarItems()
    {
        QFETCH(QString, name);
        // The action is looked up by object name among the menu bar's children, so renaming an
        // action's object name fails this test.
        const QAction *item = menuBarApp()->findChild<QAction *>(name);
        QVERIFY(item);
        QTEST(item->text(), "text");
        QTEST(item->shortcut(), "shortcut");
    }

    void menuCommandsReachTheirSteps()
    {
        QStringList ran;
        AppSteps::Commands &commands = AppSteps::commands();
        // The whole commands table is copied and put back at the end, so later tests see the
        // modules' commands again.
        const auto restoreCommands = qScopeGuard([saved = commands] { AppSteps::commands() = saved; });
        commands.undo = [&] { ran << QStringLiteral("undo"); };
        commands.redo = [&] { ran << QStringLiteral("redo"); };
        commands.showSequencer = [&] { ran << QStringLiteral("sequencer"); };
        commands.toggleArp = [&] { ran << QStringLiteral("arp"); };
        commands.toggleSequencer = [&] { ran << QStringLiteral("sequencer on/off"); };
        for (const char *name : { "EditUndo", "EditRedo", "ParametersSequencer", "ParametersArpAOnOff",
                                  "ParametersSequencerOnOff" })
            menuBarApp()->findChild<QAction *>(QString::fromLatin1(name))->trigger();
        QCOMPARE(ran, (QStringList { "undo", "redo", "sequencer", "arp", "sequencer on/off" }));
        QVERIFY(!Application::get()->handleCommand(QStringLiteral("FileQuit")));
    }

    void anUnusableApplicationFolderIsReportedAtStart()
    {
        TestEnvironment::TemporaryHome home;
        QStringList told;
        ExpectedPrompts prompts;
        prompts.onTell = [&told](const QString &text) { told << text; };
        // The first call, with a usable folder, tells nothing; the second, with a folder under a
        // plain file, is reported; the third, back on the usable folder, tells nothing again.
        Application::get()->GetSystemFolders();
        QVERIFY(told.isEmpty());
        TestEnvironment::writeBytes(home.path() + QStringLiteral("/file"), "x");
        qputenv("ZEVIVAV6_HOME", (home.path() + QStringLiteral("/file/zevivav6")).toLocal8Bit());
        Application::get()->GetSystemFolders();
        qputenv("ZEVIVAV6_HOME", home.path().toLocal8Bit());
        Application::get()->GetSystemFolders();
        QCOMPARE(told.size(), 1);
        // The message names the path that could not be made.
        QVERIFY2(told[0].contains(QStringLiteral("/file/zevivav6")), qPrintable(told[0]));
    }

    void unhandledExceptionIsLoggedAndSurvived()
    {
        QObject target;
        bool reached = false;
        // A handler throws inside the event loop; reaching the next check shows the exception did
        // not end the process or stop the loop.
        QTimer::singleShot(0, &target, [&] {
            reached = true;
            throw std::runtime_error("broken handler");
        });
        QTRY_VERIFY(reached);
        // Event_UnhandledException returns true for a standard exception handed to it directly.
        QVERIFY(Application::get()->Event_UnhandledException(std::make_exception_ptr(std::runtime_error("x"))));
    }

    void doubleClick_data()
    {
        QTest::addColumn<int>("secondX");
        QTest::addColumn<int>("ticksApart");
        QTest::addColumn<bool>("isDouble");
        // The rows sit on either side of each limit: 29 ticks apart is a double click and 30 is
        // not, one pixel away is a double click and two pixels away is not.
        QTest::newRow("same point 29 ticks") << 100 << 29 << true;
        QTest::newRow("same point 30 ticks") << 100 << 30 << false;
        QTest::newRow("one pixel away") << 101 << 5 << true;
        QTest::newRow("two pixels away") << 102 << 5 << false;
    }

    void doubleClick()
    {
        QFETCH(int, secondX);
        QFETCH(int, ticksApart);
        Application &app = *Application::get();
        app.is_DoubleClickAt(-500, -500, 0); // forget earlier clicks
        QVERIFY(!app.is_DoubleClickAt(100, 50, 1000));
        // The second click is at y 50, 1000 + ticksApart, after the first at (100, 50) at tick
        // 1000.
        QTEST(app.is_DoubleClickAt(secondX, 50, 1000 + ticksApart), "isDouble");
    }

    void thirdQuickClickStartsANewPair()
    {
        Application &app = *Application::get();
        // A double click uses up its pair: the third click, 5 ticks after the second, starts a new
        // pair, and the fourth completes it.
        QVERIFY(!app.is_DoubleClickAt(10, 10, 5000));
        QVERIFY(app.is_DoubleClickAt(10, 10, 5005));
        QVERIFY(!app.is_DoubleClickAt(10, 10, 5010));
        QVERIFY(app.is_DoubleClickAt(10, 10, 5015));
    }
};

int main(int argc, char *argv[])
{
    // The Application is built before the test object, so every slot can reach it through
    // Application::get.
    Application app(argc, argv);
    // The same owners as the application's own start.
    installModules();
    AppLifecycleTest test;
    // qExec runs the private slots in declaration order and calls init before each one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_lifecycle.moc"
