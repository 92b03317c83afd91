#include "app/Application.h"

#include "app/ApplicationMenuBar.h"
#include "app/SplashWindow.h"
#include "app/core/AppFolders.h"
#include "app/core/AppSteps.h"
#include "app/core/EditorPreferences.h"
#include "app/core/FolderLock.h"
#include "app/core/PreferenceFiles.h"
#include "app/core/SharedState.h"
#include "app/core/TextResources.h"
#include "editor/MainWindow.h"
#include "files/core/CategoryNames.h"
#include "files/core/FileMessages.h"
#include "files/core/LeftoverFiles.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "model/AppGlobals.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"
#include "model/UndoHistory.h"
#include "sequencer/model/SequenceViewState.h"
#include "ui/AppLook.h"
#include "ui/Pictures.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <cstdio>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zevivav 6"));
    setApplicationVersion(QStringLiteral(ZEVIVAV6_VERSION));
    AppLook::apply();
    connect(this, &QCoreApplication::aboutToQuit, this, &Application::Event_Close);
    // The application's own menu bar reaches its commands from the start.
    connect(menuBarApp(), &ApplicationMenuBar::commandChosen, this, &Application::handleCommand);
}

Application *Application::get()
{
    return static_cast<Application *>(QCoreApplication::instance());
}

int Application::run()
{
    m_closed = false; // each run is quit once
    // A message answered before the main window is there closes the only
    // window: that must not end the program. The splash's hand-over turns
    // this back on.
    setQuitOnLastWindowClosed(false);
    if (!takeFolder())
        return 1;
    AppSteps::run(AppSteps::startup().registerFileTypes);
    SplashWindow *splash = SplashWindow::get();
    {
        // The splash's timers wait for the open handler: none of their ticks
        // counts while showing the splash takes the window system's events
        // (Qt does so for a splash before the event loop runs) nor while a
        // message box of the handler runs its own event loop.
        const QSignalBlocker handOver(splash->Timer3);
        const QSignalBlocker credits(splash->TimerCr);
        splash->show();
        showOnScreen(splash);
        Event_Open();
    }
    return exec();
}

bool Application::takeFolder()
{
    FolderLock::Taking taking = FolderLock::take(AppFolders::applicationFolder());
    m_folderLock = std::move(taking.lock);
    if (taking.refusal.isEmpty())
        return true;
    FileMessages::tell(taking.refusal);
    return false;
}

void Application::showOnScreen(QWidget *window)
{
    // The open handler's work comes after the splash is on the screen. Only
    // the window system's events are taken here: no timer fires and no
    // input is delivered before the handler has finished.
    const QDeadlineTimer patience(1000);
    const auto exposed = [window] { return window->windowHandle() && window->windowHandle()->isExposed(); };
    while (window->isVisible() && !exposed() && !patience.hasExpired())
        processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

void Application::Event_Open()
{
    const AppSteps::Startup &steps = AppSteps::startup();
    AppGlobals::NewLine = QStringLiteral("\n");
    EditBufferUndo::History = std::make_unique<UndoHistory>();
    SequenceViewState::Views = std::make_unique<SequenceViews>();
    ParameterTable::Load_Parameters();
    SharedState::CopiedLayer = QByteArray();
    AppSteps::run(steps.createReceivedParameterQueue);
    EditorPreferences::Pref_Control[0] = 1;
    AppGlobals::IsMac = true;
    LoadingWindow::get()->show();
    LoadingWindow::get()->hide();
    Midi::TransferJobType = -1;
    StartMeUp();
    SharedState::EditBuffer = std::make_shared<Program>();
    SharedState::EditBuffer->INITIALIZE();
    AppSteps::run(steps.createSequenceModel);
    if (ProgramLibrary::CategoryTitles[0].isEmpty())
        InitCat();
    CategoryNames::setFixedNames();
    AppGlobals::SysexHeader = QByteArray("\xF0\x01\x2D", 3);
    AppSteps::run(steps.loadBankStore);
    AppSteps::run(steps.openMidi);
}

void Application::StartMeUp()
{
    KeyboardPlaying::NoteVelocity = 100;
    KeyboardPlaying::octave = 36;
    GetSystemFolders();
    // Before any of our files is read, a save cut short leaves nothing behind.
    LeftoverFiles::tidy(AppFolders::applicationFolder());
    LeftoverFiles::tidy(AppFolders::preferencesFolder());
    SharedState::ReadWriteIni(QStringLiteral("R"));
    EditorPreferences::ReadWritePref(QStringLiteral("R"));
    SharedState::LiveEdit = true;
}

void Application::GetSystemFolders()
{
    AppGlobals::ApplicationFolder = AppFolders::applicationFolder() + QLatin1Char('/');
    const QString problem = AppFolders::applicationFolderProblem();
    if (!problem.isEmpty())
        FileMessages::tell(problem);
}

void Application::InitCat()
{
    CategoryNames::storeDefaults();
}

void Application::Event_Close()
{
    // Quitting runs the close handler once, however the quit came about.
    if (m_closed)
        return;
    m_closed = true;
    const AppSteps::Shutdown &steps = AppSteps::shutdown();
    AppSteps::run(steps.sequencerOff);
    AppSteps::run(steps.closeMidi);
    AppSteps::run(steps.saveUserBanks);
    AppSteps::run(steps.saveFactoryBanks);
    AppSteps::runQuitWork();
    SharedState::ReadWriteIni(QStringLiteral("W"));
    // The main window went on after its close, for the quit work above.
    MainWindow::destroy();
    // Pixmaps must go before the application object does.
    Pictures::releasePictures();
    TextResources::releaseTexts();
    // Everything is written: another copy may use the folder now.
    m_folderLock.reset();
}

bool Application::Event_UnhandledException(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zevivav6: unhandled exception: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "zevivav6: unhandled exception of unknown type\n");
    }
    return true;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        return Event_UnhandledException(std::current_exception());
    }
}

bool Application::_EditUndo_Action()
{
    AppSteps::run(AppSteps::commands().undo);
    return true;
}

bool Application::_EditRedo_Action()
{
    AppSteps::run(AppSteps::commands().redo);
    return true;
}

bool Application::_VoiceMenu_Action()
{
    MainWindow::showInFront();
    return true;
}

bool Application::_ParametersSequencer_Action()
{
    AppSteps::run(AppSteps::commands().showSequencer);
    return true;
}

bool Application::_ParametersArpAOnOff_Action()
{
    AppSteps::run(AppSteps::commands().toggleArp);
    return true;
}

bool Application::_ParametersSequencerOnOff_Action()
{
    AppSteps::run(AppSteps::commands().toggleSequencer);
    return true;
}

bool Application::handleCommand(const QString &name)
{
    using Action = bool (Application::*)();
    static const QHash<QString, Action> actions = {
        { QStringLiteral("EditUndo"), &Application::_EditUndo_Action },
        { QStringLiteral("EditRedo"), &Application::_EditRedo_Action },
        { QStringLiteral("VoiceMenu"), &Application::_VoiceMenu_Action },
        { QStringLiteral("ParametersSequencer"), &Application::_ParametersSequencer_Action },
        { QStringLiteral("ParametersArpAOnOff"), &Application::_ParametersArpAOnOff_Action },
        { QStringLiteral("ParametersSequencerOnOff"), &Application::_ParametersSequencerOnOff_Action },
    };
    const Action action = actions.value(name);
    return action ? (this->*action)() : false;
}

QString Application::path_Preferences() const
{
    return PreferenceFiles::path_Preferences();
}

QByteArray Application::Preference_File_Load_Bin(const QString &name) const
{
    return PreferenceFiles::Preference_File_Load_Bin(name);
}

void Application::Preference_File_Save_Bin(const QString &name, const QByteArray &buffer) const
{
    PreferenceFiles::Preference_File_Save_Bin(name, buffer);
}

QStringList Application::Preference_File_Load_txt(const QString &name) const
{
    return PreferenceFiles::Preference_File_Load_txt(name);
}

void Application::Preference_File_Save_txt(const QString &name, const QStringList &lines) const
{
    PreferenceFiles::Preference_File_Save_txt(name, lines);
}

qint64 Application::Ticks()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed() * 60 / 1000;
}

bool Application::is_DoubleClick(int x, int y)
{
    return is_DoubleClickAt(x, y, Ticks());
}

bool Application::is_DoubleClickAt(int x, int y, qint64 ticks)
{
    if (ticks - m_Ticks < 30 && DB_X - 2 < x && x < DB_X + 2 && DB_Y - 2 < y && y < DB_Y + 2) {
        DB_X = -100;
        DB_Y = -100;
        m_Ticks = 0;
        return true;
    }
    DB_X = x;
    DB_Y = y;
    m_Ticks = ticks;
    return false;
}
