/*
 * Keeps a list of registered reset functions and runs them all in resetAll(), in the order they
 * were added, before each core module's own reset(). The core resets then follow in a fixed order.
 * The list lives in a function-local static, so registrations made during static initialisation
 * find it built, whatever order the files initialise in.
 */
#include "core/ModuleState.h"

#include "app/core/EditorPreferences.h"
#include "app/core/SharedState.h"
#include "banks/core/BankListSlots.h"
#include "editor/core/GroupClipboards.h"
#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/SnapshotList.h"
#include "files/core/TemplateLists.h"
#include "generator/core/MorphStepStore.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/core/ParameterChange.h"
#include "model/AppGlobals.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"
#include "sequencer/model/DiagnosticFlags.h"
#include "sequencer/model/SequenceViewState.h"
#include "transfer/core/GlobalParameters.h"
#include "transfer/core/TransmitQueue.h"

#include <utility>
#include <vector>

namespace ModuleState {

namespace {

std::vector<std::function<void()>> &addedResets()
{
    // Built on first use: resets are added during static initialisation.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}

// Registrations last for the life of the process. Adding the same function twice makes it run
// twice on every resetAll().
void addReset(std::function<void()> reset)
{
    addedResets().push_back(std::move(reset));
}

void resetAll()
{
    // By index and by copy: a reset may add another (a window torn down may
    // reach for a single window not built before).
    auto &resets = addedResets();
    // The size is read again on each pass, so a reset added while the loop runs is also reached in
    // this same call.
    for (size_t i = 0; i < resets.size(); ++i) {
        const std::function<void()> reset = resets[i];
        reset();
    }
    // The registered list is never emptied, so every later resetAll() runs the same registered
    // resets again before these.
    ParameterTable::reset();
    EditBufferUndo::reset();
    SharedState::reset();
    AppGlobals::reset();
    KeyboardPlaying::reset();
    EditorPreferences::reset();
    TemplateLists::reset();
    BankListSlots::reset();
    GroupClipboards::reset();
    ProgramLibrary::reset();
    FileFormats::reset();
    MorphStepStore::reset();
    SnapshotList::reset();
    PhantomBanks::reset();
    Midi::reset();
    ParameterChange::reset();
    CurrentProgram::reset();
    DiagnosticFlags::reset();
    SequenceViewState::reset();
    GlobalParameters::reset();
    TransmitQueue::reset();
}

}
