/*
 * Turns a drop on the Phantom program list into a program and stores it in the current slot. Grid
 * drags read the exchange position in BankListSlots, while mutator drags read the first entry of
 * SharedState's drag buffer. Drop uses up that buffer by zeroing the dragged count. Programs that
 * are not OK are refused.
 */
#include "librarian/phantom/core/PhantomDrops.h"

#include "app/core/SharedState.h"
#include "banks/core/BankListSlots.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/core/CurrentProgram.h"

namespace PhantomDrops {

namespace {

constexpr int InstrumentBanks = 10;

ProgramRef fromGrid()
{
    const int bank = BankListSlots::ExchangeBankA;
    const int program = BankListSlots::ExchangeProgramA;
    // Out-of-range exchange coordinates give nullptr instead of indexing the bank arrays.
    if (bank < 0 || bank >= InstrumentBanks || program < 0 || program >= PhantomBanks::Slots)
        return nullptr;
    return SharedState::BankPrograms[bank][program];
}

ProgramRef fromDragBuffer()
{
    // The mutator's lists drag only once its panel has been opened.
    if (SharedState::GeneratorShown != 1 || CurrentProgram::DraggedProgramCount <= 0
        || SharedState::DraggedPrograms.empty())
        return nullptr;
    return SharedState::DraggedPrograms[0];
}

}

bool takesTag(const QString &tag)
{
    return tag == GridTag || tag == KidTag || tag == TopOffspringTag;
}

ProgramRef droppedProgram(const QString &tag)
{
    ProgramRef program;
    if (tag == GridTag)
        program = fromGrid();
    else if (tag == KidTag || tag == TopOffspringTag)
        program = fromDragBuffer();
    return program && program->OK() ? program : nullptr;
}

bool Drop(const QString &tag)
{
    const ProgramRef program = droppedProgram(tag);
    // The mutator's drag buffer serves one drop, like its own list's drops.
    if (tag == KidTag || tag == TopOffspringTag)
        CurrentProgram::DraggedProgramCount = 0;
    if (!program)
        return false;
    PhantomBanks::DropInCurrent(*program);
    return true;
}

}
