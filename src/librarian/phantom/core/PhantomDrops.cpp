#include "librarian/phantom/core/PhantomDrops.h"

#include "app/core/Declaration_Module.h"
#include "banks/core/BankListSlots.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/core/CurrentProgram.h"

namespace PhantomDrops {

namespace {

constexpr int InstrumentBanks = 10;

ProgramRef fromGrid()
{
    const int bank = BankListSlots::Exch_Bn_A;
    const int program = BankListSlots::Exch_Pr_A;
    if (bank < 0 || bank >= InstrumentBanks || program < 0 || program >= PhantomBanks::Slots)
        return nullptr;
    return Declaration_Module::EVL_PROG[bank][program];
}

ProgramRef fromDragBuffer()
{
    // The mutator's lists drag only once its panel has been opened.
    if (Declaration_Module::Win_GENE != 1 || CurrentProgram::drag_prg_count <= 0
        || Declaration_Module::drag_prg.empty())
        return nullptr;
    return Declaration_Module::drag_prg[0];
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
        CurrentProgram::drag_prg_count = 0;
    if (!program)
        return false;
    PhantomBanks::DropInCurrent(*program);
    return true;
}

}
