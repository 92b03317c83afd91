#include "banks/panels/SlotGrid.h"

#include "app/core/Declaration_Module.h"
#include "banks/core/Bank_Module.h"
#include "banks/panels/KwlGridCont.h"
#include "midi/core/ProgramSenders.h"
#include "midi/core/CurrentProgram.h"
#include "programs/ModPop.h"
#include "ui/Declaration_Module_Windows.h"


namespace SlotGrid {

namespace {

constexpr int VoiceViewCommand = 1000;

bool inStore(const BankPanes::Slot &slot)
{
    return slot.bank >= 0 && slot.bank < Declaration_Module::BankRows && slot.program >= 0
        && slot.program < Declaration_Module::ProgramsPerBank;
}

} // namespace

void wire(KwlGridCont *grid, SlotOf slotOf, BankPanes::ArpMark mark, std::function<void()> exchanged)
{
    grid->setCaptions([slotOf, mark](int row, int column) {
        const BankPanes::Slot slot = slotOf(row);
        return BankPanes::slotCaption(slot.bank, slot.program, column, mark);
    });
    QObject::connect(grid, &KwlGridCont::ValueChanged, grid, [slotOf](int row) {
        const BankPanes::Slot slot = slotOf(row);
        if (inStore(slot))
            CurrentProgram::SelectPrg(slot.bank, slot.program);
    });
    QObject::connect(grid, &KwlGridCont::Pop, grid, [slotOf](int row, int, int, int) {
        const BankPanes::Slot slot = slotOf(row);
        if (inStore(slot))
            Declaration_Module::PopCatMenu(QStringLiteral("BN"), slot.bank, slot.program);
    });
    QObject::connect(grid, &KwlGridCont::Pop_Menu, grid, [slotOf](int row, int, int, int) {
        const BankPanes::Slot slot = slotOf(row);
        if (!inStore(slot))
            return;
        const ProgramRef &program = Declaration_Module::EVL_PROG[slot.bank][slot.program];
        ModPop::ProgBankMenu(program ? program->Name() : QString(), slot.bank, slot.program);
    });
    QObject::connect(grid, &KwlGridCont::mouse_DoubleClick, grid,
                     [] { ParameterChange::SendCommandMessage(0, VoiceViewCommand, 0, 0); });
    QObject::connect(grid, &KwlGridCont::exchangeSourceA, grid, &Bank_Module::Exchange_SetSource_A);
    QObject::connect(grid, &KwlGridCont::exchangeSourceB, grid, &Bank_Module::Exchange_SetSource_B);
    QObject::connect(grid, &KwlGridCont::exchangeDropped, grid, [exchanged] {
        if (Bank_Module::Exchange_Execute(ZZZZZ::Send_Write_Program)
            && exchanged)
            exchanged();
    });
}

} // namespace SlotGrid
