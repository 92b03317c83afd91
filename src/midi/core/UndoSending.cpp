#include "model/UndoHistory.h"

#include "app/core/Declaration_Module.h"
#include "midi/core/MIDI_Module.h"
#include "midi/protocol/ZZZZZ_Dumps.h"

void Program::Send_UNDO(const QByteArray &block)
{
    Data = block;
    Declaration_Module::MIDIOutXBuffer = ZZZZZ::Format_P6_program_Edit(*this);
    Display_Sound();
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

void UndoHistory::Function_Undo()
{
    const QByteArray snapshot = TakeUndoSnapshot();
    if (!snapshot.isEmpty() && Declaration_Module::EVL_EDIT)
        Declaration_Module::EVL_EDIT->Send_UNDO(snapshot);
}

void UndoHistory::Function_Redo()
{
    const QByteArray snapshot = TakeRedoSnapshot();
    if (!snapshot.isEmpty() && Declaration_Module::EVL_EDIT)
        Declaration_Module::EVL_EDIT->Send_UNDO(snapshot);
}
