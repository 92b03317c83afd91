#include "banks/manager/core/BankManager.h"

#include "app/core/Declaration_Module.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/ProgramSenders.h"

using Declaration_Module::drag_prg;
using CurrentProgram::drag_prg_count;
using ProgramLibrary::Cur_Cat;

const QString BankManager::BankPresetTag = QStringLiteral("Bank Preset");
const QString BankManager::LibPanelTag = QStringLiteral("Lib Panel");
const QString BankManager::TopOffspringTag = QStringLiteral("Top Offspring");
const QString BankManager::KidTag = QStringLiteral("The Kid");

namespace {

bool dragBufferHoldsProgram()
{
    return drag_prg_count > 0 && !drag_prg.empty() && drag_prg[0];
}

bool isCopySource(const QString &tag)
{
    return tag == BankManager::BankPresetTag || tag == BankManager::TopOffspringTag || tag == BankManager::KidTag;
}

// Copies of the drag buffer's programs into the category.
void addDragBuffer(int category)
{
    for (int i = 0; i < drag_prg_count && i < static_cast<int>(drag_prg.size()); ++i) {
        if (drag_prg[i]) {
            drag_prg[i]->SetCat(category);
            if (drag_prg[i]->OK() && !ProgramLibrary::Libra_AddItem(*drag_prg[i], category))
                break;
        }
    }
}

}

void BankManager::listPressed()
{
    drag_prg_count = 0;
}

QString BankManager::PrGrid_DragRow()
{
    drag_prg_count = 0;
    bool added = false;
    for (int row : bank.rows) {
        const ProgramRef program = bankProgram(row);
        added = CurrentProgram::DragProgram(program.get());
    }
    return added ? BankPresetTag : QString();
}

QString BankManager::LbGrid_DragRow(int row)
{
    const ProgramRef program = libraryProgram(row);
    if (!CurrentProgram::DragProgram(program.get()))
        return {};
    ProgramLibrary::DragPosition = row;
    return LibPanelTag;
}

void BankManager::PrGrid_DropObject(const QString &tag)
{
    if (!dragBufferHoldsProgram())
        return;
    if (tag == LibPanelTag) {
        Drop_FromLibToBank();
    } else if (tag == TopOffspringTag || tag == KidTag) {
        const int row = destinationRow();
        if (row >= 0)
            ZZZZZ::Send_Write_Program(*drag_prg[0], Cur_Bank, row);
    }
}

void BankManager::LbGrid_DropObject(const QString &tag)
{
    if (dragBufferHoldsProgram() && isCopySource(tag))
        addDragBuffer(Cur_Cat);
}

void BankManager::CatN_DropObject(const QString &tag, int category)
{
    if (!dragBufferHoldsProgram() || category < 0 || category >= ProgramLibrary::ShownCategoryCount)
        return;
    if (isCopySource(tag)) {
        addDragBuffer(category);
        drag_prg_count = 0;
        return;
    }
    if (tag != LibPanelTag || category == Cur_Cat || !librarySelected())
        return;
    moveLibrarySelection(category);
    drag_prg_count = 0;
}
