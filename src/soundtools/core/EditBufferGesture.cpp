#include "soundtools/core/EditBufferGesture.h"

#include "midi/core/ProgramSenders.h"
#include "model/Declarations.h"
#include "model/Program.h"
#include "model/EditBufferUndo.h"

#include <QString>

namespace EditBufferGesture {

void replaceEditBuffer(const Program &program, int undoKey)
{
    if (EditBufferUndo::UNDO_PARAM)
        EditBufferUndo::UNDO_PARAM->Add_Once(undoKey, undoKey == MorphKey ? QStringLiteral("Morph")
                                                                           : QStringLiteral("Audition"));
    Declarations::GonotGuard guard;
    ZZZZZ::Send_Edit_Program(program, true);
}

}
