/*
 * Wires the sequencer into start-up and quit. It hooks the creation of the sequence model into the
 * start-up steps and registers named openers for the functions, note list, data monitor and debug
 * log windows. It also installs the editor's own setup and a quit step that destroys each
 * sequencer window.
 */
#include "sequencer/SequencerSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "model/EditBufferUndo.h"
#include "sequencer/DataMonitorWindow.h"
#include "sequencer/DebugLogWindow.h"
#include "sequencer/NoteListWindow.h"
#include "sequencer/SequencerFunctionsWindow.h"
#include "sequencer/SequencerSurface.h"
#include "sequencer/editor/PolySequencerWindow.h"
#include "sequencer/editor/SequencerEditorSetup.h"
#include "sequencer/model/StepSequence.h"

namespace SequencerSetup {

namespace {

void createSequenceModel()
{
    SharedState::EditSequence = std::make_shared<StepSequence>();
    // Every range change in the model reaches the editor surface as shading.
    SharedState::EditSequence->RangeChanged = SequencerSurface::showRange;
}

void showNoteList()
{
    // instance shows only a newly built window; the show below also covers one that was already
    // open.
    NoteListWindow *window = NoteListWindow::instance();
    window->show();
    // Filled after showing, from the current edit buffer.
    window->Popolate();
}

void showDataMonitor()
{
    DataMonitorWindow *window = DataMonitorWindow::instance();
    // The data is loaded before the window is shown and raised.
    window->DispSq(*SharedState::EditBuffer);
    window->show();
    window->raise();
}

void closeFunctions()
{
    // Only an open window is closed; none is made just to be closed.
    SequencerFunctionsWindow *window = SequencerFunctionsWindow::existing();
    // Needs both: the flag set by the window, and an existing window to close.
    if (EditBufferUndo::FunctionsWindowOpened && window)
        window->close();
}

}

void install()
{
    AppSteps::startup().createSequenceModel = createSequenceModel;
    // The int argument carries the layer for ShowMe; the other openers ignore it.
    WindowRegistry::install(QStringLiteral("SequencerFunctionsWindow.ShowMe"), [](int layer) { SequencerFunctionsWindow::instance()->ShowMe(layer); });
    WindowRegistry::install(QStringLiteral("SequencerFunctionsWindow.Close"), [](int) { closeFunctions(); });
    WindowRegistry::install(QStringLiteral("NoteListWindow"), [](int) { showNoteList(); });
    WindowRegistry::install(QStringLiteral("DataMonitorWindow"), [](int) { showDataMonitor(); });
    WindowRegistry::install(QStringLiteral("DebugLogWindow"), [](int) { DebugLogWindow::instance()->show(); });
    SequencerEditorSetup::install();
    // Each window is closed as a user would close it and then destroyed at once.
    AppSteps::addQuitWork([] {
        PolySequencerWindow::destroy();
        SequencerFunctionsWindow::destroy();
        NoteListWindow::destroy();
        DataMonitorWindow::destroy();
        DebugLogWindow::destroy();
    });
}

}
