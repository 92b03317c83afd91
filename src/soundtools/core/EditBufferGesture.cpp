/*
 * Sends a whole program to the edit buffer. First, when an undo history exists, it is given the
 * gesture key with the label "Morph" for MorphKey and "Audition" for any other key.
 */
#include "soundtools/core/EditBufferGesture.h"

#include "midi/core/ProgramSenders.h"
#include "model/AppGlobals.h"
#include "model/EditBufferUndo.h"
#include "model/Program.h"

#include <QString>

namespace EditBufferGesture {

void replaceEditBuffer(const Program &program, int undoKey)
{
    if (EditBufferUndo::History)
        EditBufferUndo::History->Add_Once(undoKey, undoKey == MorphKey ? QStringLiteral("Morph")
                                                                           : QStringLiteral("Audition"));
    // The guard lasts only until the function returns, so it covers just the send.
    AppGlobals::NoEchoGuard guard;
    ProgramSenders::Send_Edit_Program(program, true);
}

}
