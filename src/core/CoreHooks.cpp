/*
 * Points each hook that the lower core folders expose at a function in a higher module, so those
 * folders can call upward without linking to it. install() sets all of them in one pass and keeps
 * no state of its own. Calling it again sets the same targets again.
 */
#include "core/CoreHooks.h"

#include "app/core/EditorPreferences.h"
#include "app/core/SharedState.h"
#include "app/core/TextResources.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/Midi.h"
#include "midi/core/ParameterChange.h"
#include "model/ParameterControl.h"
#include "model/Program.h"
#include "model/UndoHistory.h"
#include "sequencer/model/SequenceViewState.h"

namespace CoreHooks {

void install()
{
    ParameterControl::setParameterSender(ParameterChange::SendParamChange);
    ParameterControl::setMouseSettings([] {
        return ParameterControl::MouseSettings {EditorPreferences::Pref_Control[0], EditorPreferences::Pref_Control[1]};
    });
    Program::initialData = TextResources::BasicProgram;
    Program::categoryLabel = [](int category) { return ProgramLibrary::CategoryTitles[category]; };
    // Storing any parameter byte records that byte's table group as the last changed group. The
    // group is read from the parameter table entry for the byte.
    Program::parameterStored = [](int byte) { ParameterChange::LastChangedGroup = ParameterTable::ParV(byte).Group; };
    UndoHistory::editBufferData = [] {
        const ProgramRef &edit = SharedState::EditBuffer;
        // With no edit buffer the hook returns an empty byte array instead of dereferencing a null
        // reference.
        return edit ? edit->Data : QByteArray();
    };
    // Until the sequence views exist, the reported sequence length is 0.
    Midi::setSequenceLength([] { return SequenceViewState::Views ? SequenceViewState::Views->SeqLen_A : 0; });
}

}
