/*
 * Registers the registry names that show the sequencer editor and act on its piano roll. It also
 * links program and MIDI clock signals to the editor while it is open. Everything except ShowMe
 * first checks SequencerEditorState::EditorExists, so a closed editor makes these calls do
 * nothing. The event connections hang off one context object, so that object's lifetime bounds
 * them.
 */
#include "sequencer/editor/SequencerEditorSetup.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "midi/core/MidiEvents.h"
#include "model/ProgramEvents.h"
#include "sequencer/editor/PianoRoll.h"
#include "sequencer/editor/PolySequencerWindow.h"
#include "sequencer/editor/SequencerEditor.h"
#include "sequencer/editor/SequencerEditorState.h"
#include "sequencer/editor/StepRuler.h"

#include <memory>

namespace SequencerEditorSetup {

namespace {
// Context object for the event connections: Qt drops a connection when its context is destroyed,
// so a second connectEvents replaces the old ones instead of doubling them.
std::unique_ptr<QObject> connections;

// The program model, the clock follower, the model and the functions window
// reach the editor only while it is open; none of them creates it.
PolySequencerWindow *openEditor()
{
    // The flag is tested before existing() is called at all.
    return SequencerEditorState::EditorExists ? PolySequencerWindow::existing() : nullptr;
}

// Runs the action on the open editor's piano roll, and does nothing when the editor is closed.
template<typename Action>
void onSurface(Action action)
{
    if (PolySequencerWindow *window = openEditor())
        action(*window->SeqPE->SqS_Surf);
}

void connectEvents()
{
    connections = std::make_unique<QObject>();
    QObject *context = connections.get();
    QObject::connect(&ProgramEvents::instance(), &ProgramEvents::programShown, context, [](Program *program) {
        PolySequencerWindow *window = openEditor();
        // Only showing the program held in the edit buffer refreshes the editor; a shown program
        // that is any other is ignored.
        if (window && program == SharedState::EditBuffer.get())
            window->Sequencer_SetValue_All();
    });
    QObject::connect(&MidiEvents::instance(), &MidiEvents::runnerPulse, context, [](int step) {
        if (PolySequencerWindow *window = openEditor())
            window->SeqPE->SHC->runner_Pulse(step);
    });
    QObject::connect(&MidiEvents::instance(), &MidiEvents::runnerStopped, context, [] {
        if (PolySequencerWindow *window = openEditor())
            window->SeqPE->SHC->runner_Stop();
    });
}
}

void install()
{
    // Goes through instance() rather than the open-editor check, so this name runs even while the
    // editor is closed.
    WindowRegistry::install(QStringLiteral("PolySequencerWindow.ShowMe"), [](int layer) { PolySequencerWindow::instance()->ShowMe(layer); });
    WindowRegistry::install(QStringLiteral("PolySequencerWindow.Paint_Me"), [](int) {
        onSurface([](PianoRoll &surface) { surface.Paint_Me(); });
    });
    WindowRegistry::install(QStringLiteral("PolySequencerWindow.ShowSteps"), [](int) {
        onSurface([](PianoRoll &surface) {
            // The flag is set before the repaint so the repaint draws the selection; HideSteps
            // only clears it and leaves the repaint to a later call.
            surface.HasStepsSelected = true;
            surface.Paint_Me();
        });
    });
    WindowRegistry::install(QStringLiteral("PolySequencerWindow.HideSteps"), [](int) {
        onSurface([](PianoRoll &surface) { surface.HasStepsSelected = false; });
    });
    connectEvents();
}

}
