#include "core/ModuleState.h"

#include "app/core/Declaration_Module.h"
#include "app/core/Pref_Module.h"
#include "files/core/TemplateLists.h"
#include "banks/core/Bank_Module.h"
#include "editor/core/P6_FunctionsModule.h"
#include "files/core/PROG_Lib_Module.h"
#include "files/core/QSnapShots.h"
#include "files/core/VEV_FileL_Module.h"
#include "generator/core/MorpherModule.h"
#include "librarian/phantom/core/Phantom_Module.h"
#include "midi/core/Key_Piano_Module.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/ModuleNew.h"
#include "midi/core/Program_Module.h"
#include "model/Declarations.h"
#include "model/Zevivav_6_Module.h"
#include "model/newUpdateModule.h"
#include "sequencer/model/DiagnosticFlags.h"
#include "sequencer/model/SequenceViewState.h"
#include "transfer/core/PGlobals_Module.h"
#include "transfer/core/VEV_Format.h"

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

void addReset(std::function<void()> reset)
{
    addedResets().push_back(std::move(reset));
}

void resetAll()
{
    // By index and by copy: a reset may add another (a window torn down may
    // reach for a single window not built before).
    auto &resets = addedResets();
    for (size_t i = 0; i < resets.size(); ++i) {
        const std::function<void()> reset = resets[i];
        reset();
    }
    Zevivav_6_Module::reset();
    newUpdateModule::reset();
    Declaration_Module::reset();
    Declarations::reset();
    Key_Piano_Module::reset();
    Pref_Module::reset();
    TemplateLists::reset();
    Bank_Module::reset();
    P6_FunctionsModule::reset();
    PROG_Lib_Module::reset();
    VEV_FileL_Module::reset();
    MorpherModule::reset();
    QSnapShots::reset();
    Phantom_Module::reset();
    MIDI_Module::reset();
    ModuleNew::reset();
    Program_Module::reset();
    DiagnosticFlags::reset();
    SequenceViewState::reset();
    PGlobals_Module::reset();
    VEV_Format::reset();
}

}
