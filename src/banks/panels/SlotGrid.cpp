/*
 * Connects one program list grid to the bank store and the instrument. Each row becomes a bank and
 * program slot through the caller's slotOf, and every handler checks that slot against the store's
 * bounds before using it. Captions are worked out from the slot at each paint. Selection, the
 * category pop-up, the slot menu and the double click go to the current-program, window and
 * command helpers. The three exchange signals feed BankListSlots, whose execute step runs with
 * Send_Write_Program as its sender.
 */
#include "banks/panels/SlotGrid.h"

#include "app/core/SharedState.h"
#include "banks/core/BankListSlots.h"
#include "banks/panels/ProgramListGrid.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/ProgramSenders.h"
#include "programs/CommandDispatch.h"
#include "ui/WindowHelpers.h"


namespace SlotGrid {

namespace {

constexpr int VoiceViewCommand = 1000;

// A slot passes only when both its bank and its program are inside the store. Every handler except
// the captions checks this before selecting or indexing BankPrograms, and does nothing for a
// negative or too-large value.
bool inStore(const BankPanes::Slot &slot)
{
    return slot.bank >= 0 && slot.bank < SharedState::BankRows && slot.program >= 0
        && slot.program < SharedState::ProgramsPerBank;
}

} // namespace

void wire(ProgramListGrid *grid, SlotOf slotOf, BankPanes::ArpMark mark, std::function<void()> exchanged)
{
    grid->setCaptions([slotOf, mark](int row, int column) {
        const BankPanes::Slot slot = slotOf(row);
        return BankPanes::slotCaption(slot.bank, slot.program, column, mark);
    });
    // Each connection uses the grid as its context, so the handlers are dropped with the grid;
    // each lambda holds its own copy of slotOf.
    QObject::connect(grid, &ProgramListGrid::ValueChanged, grid, [slotOf](int row) {
        const BankPanes::Slot slot = slotOf(row);
        if (inStore(slot))
            CurrentProgram::SelectPrg(slot.bank, slot.program);
    });
    QObject::connect(grid, &ProgramListGrid::Pop, grid, [slotOf](int row, int, int, int) {
        const BankPanes::Slot slot = slotOf(row);
        if (inStore(slot))
            WindowHelpers::PopCatMenu(QStringLiteral("BN"), slot.bank, slot.program);
    });
    QObject::connect(grid, &ProgramListGrid::Pop_Menu, grid, [slotOf](int row, int, int, int) {
        const BankPanes::Slot slot = slotOf(row);
        if (!inStore(slot))
            return;
        const ProgramRef &program = SharedState::BankPrograms[slot.bank][slot.program];
        // An empty program reference gives the menu an empty name instead of being dereferenced.
        CommandDispatch::ProgBankMenu(program ? program->Name() : QString(), slot.bank, slot.program);
    });
    QObject::connect(grid, &ProgramListGrid::mouse_DoubleClick, grid,
                     [] { ParameterChange::SendCommandMessage(0, VoiceViewCommand, 0, 0); });
    QObject::connect(grid, &ProgramListGrid::exchangeSourceA, grid, &BankListSlots::Exchange_SetSource_A);
    QObject::connect(grid, &ProgramListGrid::exchangeSourceB, grid, &BankListSlots::Exchange_SetSource_B);
    QObject::connect(grid, &ProgramListGrid::exchangeDropped, grid, [exchanged] {
        // exchanged runs only when the exchange reports success and a callback was given.
        if (BankListSlots::Exchange_Execute(ProgramSenders::Send_Write_Program)
            && exchanged)
            exchanged();
    });
}

} // namespace SlotGrid
