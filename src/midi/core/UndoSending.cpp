/*
 * Undo and redo take a snapshot from the history and send it through the edit buffer. Send_UNDO
 * puts the bytes into Data, formats an edit-buffer dump, redisplays and sends, without recording a
 * new undo step.
 */
#include "model/UndoHistory.h"

#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/protocol/ProgramDumps.h"

void Program::Send_UNDO(const QByteArray &block)
{
    Data = block;
    SharedState::OutgoingSysex = ProgramDumps::Format_Program_Edit(*this);
    Display_Sound();
    Midi::Send_sysex(SharedState::OutgoingSysex);
}

void UndoHistory::Function_Undo()
{
    const QByteArray snapshot = TakeUndoSnapshot();
    // An empty snapshot means there is nothing to undo or redo, so nothing is sent.
    if (!snapshot.isEmpty() && SharedState::EditBuffer)
        SharedState::EditBuffer->Send_UNDO(snapshot);
}

void UndoHistory::Function_Redo()
{
    const QByteArray snapshot = TakeRedoSnapshot();
    if (!snapshot.isEmpty() && SharedState::EditBuffer)
        SharedState::EditBuffer->Send_UNDO(snapshot);
}
