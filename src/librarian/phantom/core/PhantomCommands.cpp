/*
 * Carries out the Phantom window's menu commands on the shown bank, using the PhantomBanks
 * functions and the clipboard and offspring lists in SharedState. Slot reads go through
 * ProgramLocations, which answers null for out-of-range coordinates. A bool result tells the
 * window whether to refresh its lists.
 */
#include "librarian/phantom/core/PhantomCommands.h"

#include "app/core/SharedState.h"
#include "files/core/ProgramLocations.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "ui/core/UserInteraction.h"

#include <algorithm>

using namespace PhantomBanks;

namespace PhantomCommands {

namespace {

ProgramRef shownSlot(int index)
{
    return ProgramLocations::find(ProgramLocations::Location::Phantom, ShownBank, index);
}

bool currentHoldsProgram()
{
    const ProgramRef program = shownSlot(CurrentSlot);
    return program && program->OK();
}

}

void mnuCopy(const QList<int> &selectedSlots)
{
    using namespace SharedState;
    if (!currentHoldsProgram())
        return;
    // Indices are sorted and deduplicated, so the clipboard keeps slot order whatever the
    // selection order; out-of-range indices are skipped.
    QList<int> chosen = selectedSlots.isEmpty() ? QList<int>{CurrentSlot} : selectedSlots;
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    CopiedProgramCount = 0;
    for (int index : chosen) {
        const ProgramRef program = index >= 0 && index < Slots ? shownSlot(index) : nullptr;
        if (!program)
            continue;
        auto copy = std::make_shared<Program>();
        copy->CopyFrom(*program);
        // CopiedPrograms only grows; CopiedProgramCount marks how many of its entries belong to
        // this copy.
        if (static_cast<int>(CopiedPrograms.size()) <= CopiedProgramCount)
            CopiedPrograms.resize(CopiedProgramCount + 1);
        CopiedPrograms[CopiedProgramCount++] = std::move(copy);
    }
}

bool mnuPaste()
{
    using namespace SharedState;
    // The count, not the vector's size, limits what is pasted.
    if (CopiedProgramCount <= 0 || CopiedPrograms.empty() || !CopiedPrograms.front())
        return false;
    PasteFromCurrent(CopiedPrograms, CopiedProgramCount);
    return true;
}

bool mnuRename()
{
    if (!currentHoldsProgram())
        return false;
    // Only the flag is set here; the window does the rename itself.
    PhantomBankChanged[ShownBank] = true;
    return true;
}

bool mnuInit()
{
    InitializeCurrent();
    return true;
}

bool LoadTopOffspring()
{
    using namespace SharedState;
    if (GeneratorShown == 0 || !LoadOffspring(KeptOffspring, KeptOffspringCount)) {
        UserInteraction::current().tell(QStringLiteral("Nothing to paste!"));
        return false;
    }
    return true;
}

bool LoadFromProgramBank(int instrumentBank, const std::function<bool(int bank)> &saveAs)
{
    // The last of SharedState's bank rows is not accepted as a source.
    if (instrumentBank < 0 || instrumentBank >= SharedState::BankRows - 1 || !MayReplaceShownBank())
        return false;
    // The bank is kept before the load and put back when there is no saveAs or it fails, so a
    // cancelled Save As loses nothing; true is returned either way.
    const KeptBank kept = KeepBank(ShownBank);
    LoadFromBankToPhantom(instrumentBank, ShownBank);
    if (!saveAs || !saveAs(ShownBank))
        RestoreBank(ShownBank, kept);
    return true;
}

bool InsertInitialProgram()
{
    InstertInitialPrograms();
    return true;
}

bool RemoveBank()
{
    ClearPhantomBank(ShownBank);
    return true;
}

bool DumpBankToBank(int instrumentBank)
{
    return DumpPhantomBank(instrumentBank, ShownBank);
}

}
