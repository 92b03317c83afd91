/*
 * Program's sending methods. One formats a ROM dump. One sends to the edit buffer after starting a
 * new undo history. One sends the program itself, recording a labelled undo step and redisplaying
 * before the send.
 */
#include "model/Program.h"

#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/ProgramSenders.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/EditBufferUndo.h"

QByteArray Program::Format_Program_ROM(int bank, int program) const
{
    return ProgramDumps::Format_Program(*this, bank, program);
}

void Program::Send_Edit_Program(const Program &source, bool copy)
{
    // Unlike the plain edit-buffer send, this one starts a new undo history.
    if (EditBufferUndo::History)
        EditBufferUndo::History->ResetTotal();
    ProgramSenders::Send_Edit_Program(source, copy);
}

void Program::Send_Edit(const QString &label)
{
    using namespace SharedState;
    OutgoingSysex = ProgramDumps::Format_Program_Edit(*this);
    // With an empty label the program is still sent and redisplayed, but no undo step is recorded.
    if (!label.isEmpty() && EditBufferUndo::History)
        EditBufferUndo::History->Add_Data(label);
    Display_Sound();
    Midi::Send_sysex(OutgoingSysex);
}
