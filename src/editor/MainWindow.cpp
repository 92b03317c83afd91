/*
 * Keeps one main editor window, built on demand and found through the static getters, which stacks
 * the voice view, display frame, bank view, sound tools and side panels on one content widget
 * under the menu bar. Program and MIDI signals are routed into showProgram, showParameter and
 * setOnline, which push values into the parameter group panels and the display. Each time the
 * window becomes active, a one-shot timer sends the edit-buffer dump request 100 ms later. Closing
 * asks the user and then the application before quitting, and deleting the window is left to
 * destroy().
 */
#include "editor/MainWindow.h"

#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/panels/BankView.h"
#include "controls/EnvelopeGraph.h"
#include "editor/InstrumentDisplay.h"
#include "editor/MainMenuBar.h"
#include "editor/ParameterGroupPanel.h"
#include "editor/SidePanel.h"
#include "editor/TopFrame.h"
#include "editor/ViewSwitching.h"
#include "editor/VoiceView.h"
#include "editor/core/GroupClipboards.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/SequencerSwitch.h"
#include "midi/core/SysexDispatch.h"
#include "model/ParameterTable.h"
#include "model/ProgramEvents.h"
#include "soundtools/MorpherView.h"
#include "soundtools/SoundMutatorView.h"
#include "ui/KeyPianoInput.h"
#include "ui/core/UserInteraction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {

// Set by the constructor before anything else and cleared by the destructor; the static getters
// use it to tell whether the window exists.
MainWindow *theWindow = nullptr;

// The width the window is built with, and the content width on screens no wider than this; wider
// screens get WideWidth (see Event_Open).
constexpr int BuiltWidth = 1024;
constexpr int WideWidth = 1074;
constexpr int ContentHeight = 746;
constexpr int ActivationDelayMs = 100;
const QColor Background(0x20, 0x21, 0x24);

}

// Building here also shows the window, unlike prepare(). Once theWindow is set, including while
// the constructor runs, the window is returned as it is.
MainWindow *MainWindow::instance()
{
    if (!theWindow) {
        prepare();
        theWindow->show();
    }
    return theWindow;
}

// The constructor stores itself in theWindow, so the result of new need not be kept. Event_Open
// runs only after the whole constructor, when every child view exists.
void MainWindow::prepare()
{
    if (theWindow)
        return;
    new MainWindow;
    theWindow->Event_Open();
}

bool MainWindow::exists()
{
    return theWindow != nullptr;
}

// The destructor clears theWindow, so instance() builds a fresh window afterwards; with no window
// this deletes nothing.
void MainWindow::destroy()
{
    delete theWindow;
}

void MainWindow::showInFront()
{
    MainWindow *window = instance();
    window->show();
    window->raise();
    window->activateWindow();
}

MainWindow::MainWindow()
{
    // Registered first: the open handler and the routines it calls reach
    // the window through the getter while it is being built.
    theWindow = this;
    setWindowTitle(QStringLiteral("Zevivav 6 Tonecraft"));
    MainMenuBar = new QMenuBar(this);
    MainMenuBar::build(MainMenuBar);
    setMenuBar(MainMenuBar);
    // Full screen hides the menu bar; the window holds the items as well so
    // that their shortcuts still work there (and, shared, in other windows).
    for (QAction *action : MainMenuBar->findChildren<QAction *>()) {
        if (!action->shortcut().isEmpty())
            addAction(action);
    }
    // Runs after build(), since it works on the bar's existing Undo and Redo items.
    MainMenuBar::followUndoCaptions(MainMenuBar);
    Content = new QWidget(this);
    Content->setAutoFillBackground(true);
    QPalette palette = Content->palette();
    palette.setColor(QPalette::Window, Background);
    Content->setPalette(palette);
    setCentralWidget(Content);
    // The content may be resized within these bounds; setSize then applies the built size of 1024
    // by 746.
    Content->setMinimumSize(380, 64);
    Content->setMaximumSize(3000, 1050);
    setSize(BuiltWidth, ContentHeight);

    // Single shot. Each activation calls start() again, which restarts a running timer, so quick
    // switching back and forth sends one edit-buffer request.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(ActivationDelayMs);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1_Action);

    EdP = new VoiceView(Content);
    EdP->setGeometry(20, 231, 1024, 1200);
    DSPL = new TopFrame(Content);
    PRBK = new BankView(Content);
    PRBK->setGeometry(-42, 219, 678, 628);
    PRBK->hide();
    SndMut = new SoundMutatorView(Content);
    SndMut->setGeometry(1036, -57, 172, 117);
    SndMut->hide();
    Morpher = new MorpherView(Content);
    Morpher->setGeometry(-52, -57, 162, 117);
    Morpher->hide();
    WoodL = new SidePanel(0, Content);
    WoodL->move(1189, 64);
    WoodR = new SidePanel(1, Content);
    WoodR->move(1234, 64);

    connect(&ProgramEvents::instance(), &ProgramEvents::programShown, this,
            [this](Program *program) { showProgram(*program); });
    connect(&ProgramEvents::instance(), &ProgramEvents::parameterChanged, this, &MainWindow::showParameter);
    connect(&MidiEvents::instance(), &MidiEvents::onlineChanged, this, &MainWindow::setOnline);
    // The sequencer switch repaints itself from the signal directly, not through this window.
    connect(&MidiEvents::instance(), &MidiEvents::sequencerSwitchChanged, DSPL->SeqSwitch, &SequencerSwitchButton::PaintMe);
}

int MainWindow::contentWidth() const
{
    return Content->width();
}

int MainWindow::contentHeight() const
{
    return Content->height();
}

void MainWindow::setSize(int width, int height)
{
    Content->resize(width, height);
    // The menu bar's hint height is added so the content keeps the requested height: setSize(1024,
    // 746) with a 24-pixel bar makes the window 770 high.
    resize(width, height + (menuBar() ? menuBar()->sizeHint().height() : 0));
}

void MainWindow::Event_Open()
{
    // With no primary screen the width falls back to BuiltWidth, which is not greater than itself,
    // so 1024 is used; a 1920-wide screen gives 1074.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : BuiltWidth;
    setSize(available > BuiltWidth ? WideWidth : BuiltWidth, ContentHeight);
    // Every editor group starts hidden and parked at x -3000, off the content, keeping its y.
    // ResizeAll then lays out the views, and OrganizeEdit(2) applies the same layout as the
    // Oscillators menu item.
    for (int group = 1; group <= 16; ++group) {
        ParameterGroupPanel *panel = EdP->ParGroupA(group);
        panel->HideMe();
        panel->move(-3000, panel->y());
    }
    ViewSwitching::ResizeAll();
    // Display_Sound is skipped while there is no edit buffer.
    if (SharedState::EditBuffer)
        SharedState::EditBuffer->Display_Sound();
    ViewSwitching::OrganizeEdit(2);
}

MainWindow::~MainWindow()
{
    // Clears the pointer only when it names this window.
    if (theWindow == this)
        theWindow = nullptr;
}

void MainWindow::Timer1_Action()
{
    SysexDispatch::Dump_Reqest(SysexMessages::EditBufferRequest, 0, 0);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only gaining activation counts; losing it and other change events return after the base
    // handling.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // A value of 1 marks the split point window as open; it is closed whenever the main window
    // comes forward.
    if (SharedState::SplitPointOpen == 1)
        WindowRegistry::open(QStringLiteral("SplitPointWindow.Close"));
    Timer1->start();
    setFocus();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A No from the user or a refusal from the application keeps the window open. Through
    // short-circuiting, mayQuit is asked only after the user says yes.
    if (!UserInteraction::current().askYesNo(QStringLiteral("Are you sure you want to exit?"))
        || !AppSteps::mayQuit()) {
        event->ignore();
        return;
    }
    // The window stays until the quit has run its work: the sound tools'
    // settings and other quit work reach their views through it.
    event->accept();
    QCoreApplication::exit(0);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves full screen and brings the menu bar back, then still goes on to the piano keys
    // below.
    if (event->key() == Qt::Key_Escape) {
        if (isFullScreen())
            showNormal();
        menuBar()->setVisible(!isFullScreen());
    }
    // Keys the piano input takes are consumed here and never reach the base handling.
    if (KeyPianoInput::keyDown(event, true)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Every resize, including those from setSize, lays out the views again.
    ViewSwitching::ResizeAll();
}

void MainWindow::showProgram(Program &program)
{
    DSPL->OLED->setLCD(program.Name(), program.Category(),
                       SharedState::FormatPrg(CurrentProgram::SelectedBank, CurrentProgram::SelectedProgram));
    // Only visible panels are refreshed, and hidden ones reload in ShowMe. Groups 1 to 16 live in
    // the voice view and groups 17 to 19 in the display frame.
    for (int group = 1; group <= 16; ++group) {
        ParameterGroupPanel *panel = EdP->ParGroupA(group);
        if (panel->isVisible)
            panel->ParamS_SetValueS();
    }
    for (int group = 17; group <= 19; ++group) {
        ParameterGroupPanel *panel = DSPL->ParGroupA(group);
        if (panel->isVisible)
            panel->ParamS_SetValueS();
    }
    // The envelope graphs follow groups 3 and 12 only while those panels show.
    if (EdP->ParGroupA(3)->isVisible)
        EdP->SetEnvelopesVCA();
    if (EdP->ParGroupA(12)->isVisible)
        EdP->SetEnvelopesFLT();
    // Group 18 is refreshed whether it is shown or not.
    DSPL->ParGroupA(18)->ParamS_SetValueS();
}

void MainWindow::showParameter(int byte, int value)
{
    // Bytes 35 to 42 come in pairs, one pair per envelope point: byte 37 gives index 2 and so
    // point 1, and byte 42 gives point 3.
    static const int envelopePoint[] = {0, 0, 1, 1, 2, 2, 3, 3}; // bytes 35-42
    const int group = ParameterTable::ParV(byte).Group;
    if (byte >= 35 && byte <= 42) {
        EdP->EnvA(group)->SetValue(envelopePoint[byte - 35], value);
    }
    // Bytes whose group is 0 or less have no panel to update.
    if (group <= 0)
        return;
    // Groups 17 and 19 are looked up in the display frame, and every other group in the voice
    // view.
    ParameterGroupPanel *panel = group == 17 || group == 19 ? DSPL->ParGroupA(group) : EdP->ParGroupA(group);
    if (panel)
        panel->Par_SetValue(byte, value);
}

void MainWindow::setOnline(bool online)
{
    DSPL->OLED->setONLINE(online);
}

void MainWindow::switchSequencer(int state)
{
    // The table keeps the new state before the switch is set.
    ParameterTable::SequencerRunValue = state;
    SequencerSwitch::Set_Sequencer_OnOff(0, state, true);
}

void MainWindow::repaintFrameAfterArrangement()
{
    // Does nothing before the window exists, or while its constructor has not yet made the side
    // panels.
    if (!theWindow || !theWindow->WoodL)
        return;
    theWindow->WoodL->update();
    theWindow->DSPL->update();
}
