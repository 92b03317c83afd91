#include "librarian/phantom/core/PhantomCommands.h"

#include "app/core/Declaration_Module.h"
#include "files/core/ProgramLocations.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "ui/core/UserInteraction.h"

#include <algorithm>

using namespace PhantomBanks;

namespace PhantomCommands {

namespace {

ProgramRef shownSlot(int index)
{
    return ProgramLocations::find(ProgramLocations::Location::Phantom, PhantomBank, index);
}

bool currentHoldsProgram()
{
    const ProgramRef program = shownSlot(PhantomProg);
    return program && program->OK();
}

}

void mnuCopy(const QList<int> &selectedSlots)
{
    using namespace Declaration_Module;
    if (!currentHoldsProgram())
        return;
    QList<int> chosen = selectedSlots.isEmpty() ? QList<int>{PhantomProg} : selectedSlots;
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    COPY_PROG_COUNT = 0;
    for (int index : chosen) {
        const ProgramRef program = index >= 0 && index < Slots ? shownSlot(index) : nullptr;
        if (!program)
            continue;
        auto copy = std::make_shared<Program>();
        copy->CopyFrom(*program);
        if (static_cast<int>(COPY_PRG.size()) <= COPY_PROG_COUNT)
            COPY_PRG.resize(COPY_PROG_COUNT + 1);
        COPY_PRG[COPY_PROG_COUNT++] = std::move(copy);
    }
}

bool mnuPaste()
{
    using namespace Declaration_Module;
    if (COPY_PROG_COUNT <= 0 || COPY_PRG.empty() || !COPY_PRG.front())
        return false;
    PasteFromCurrent(COPY_PRG, COPY_PROG_COUNT);
    return true;
}

bool mnuRename()
{
    if (!currentHoldsProgram())
        return false;
    PhantomBankChg[PhantomBank] = true;
    return true;
}

bool mnuInit()
{
    InitializeCurrent();
    return true;
}

bool LoadTopOffspring()
{
    using namespace Declaration_Module;
    if (Win_GENE == 0 || !LoadOffspring(TopKids, TopKidsCount)) {
        UserInteraction::current().tell(QStringLiteral("Nothing to paste!"));
        return false;
    }
    return true;
}

bool LoadFromProgramBank(int instrumentBank, const std::function<bool(int bank)> &saveAs)
{
    if (instrumentBank < 0 || instrumentBank >= Declaration_Module::BankRows - 1 || !MayReplaceShownBank())
        return false;
    const KeptBank kept = KeepBank(PhantomBank);
    LoadFromBankToPhantom(instrumentBank, PhantomBank);
    if (!saveAs || !saveAs(PhantomBank))
        RestoreBank(PhantomBank, kept);
    return true;
}

bool InsertInitialProgram()
{
    InstertInitialPrograms();
    return true;
}

bool RemoveBank()
{
    ClearPhantomBank(PhantomBank);
    return true;
}

bool DumpBankToBank(int instrumentBank)
{
    return DumpPhantomBank(instrumentBank, PhantomBank);
}

}
