/*
 * Handles drags that start in the bank or library list, and drops onto the bank list, the library
 * list or a category button. Starting a drag fills the drag buffer through
 * CurrentProgram::DragProgram and returns a tag naming the source; each drop handler branches on
 * that tag. Copy sources (bank preset, top offspring, kid) add copies of the buffer to the
 * library. A library-panel tag instead writes the library selection to the bank or moves it to
 * another category. The buffer count is zeroed on a mouse-down and after a category drop, so the
 * same programs are not dropped twice.
 */
#include "banks/manager/core/BankManager.h"

#include "app/core/SharedState.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/ProgramSenders.h"

using SharedState::DraggedPrograms;
using CurrentProgram::DraggedProgramCount;
using ProgramLibrary::ShownCategory;

const QString BankManager::BankPresetTag = QStringLiteral("Bank Preset");
const QString BankManager::LibPanelTag = QStringLiteral("Lib Panel");
const QString BankManager::TopOffspringTag = QStringLiteral("Top Offspring");
const QString BankManager::KidTag = QStringLiteral("The Kid");

namespace {

// A drop is ignored unless the buffer count is positive and the buffer's first slot holds a
// program.
bool dragBufferHoldsProgram()
{
    return DraggedProgramCount > 0 && !DraggedPrograms.empty() && DraggedPrograms[0];
}

bool isCopySource(const QString &tag)
{
    return tag == BankManager::BankPresetTag || tag == BankManager::TopOffspringTag || tag == BankManager::KidTag;
}

// Copies of the drag buffer's programs into the category.
void addDragBuffer(int category)
{
    // The loop is bounded by both the count and the vector size. The category is set on the
    // buffered program itself before it is added. Programs failing OK() are skipped, and a full
    // category (Libra_AddItem false) ends the loop.
    for (int i = 0; i < DraggedProgramCount && i < static_cast<int>(DraggedPrograms.size()); ++i) {
        if (DraggedPrograms[i]) {
            DraggedPrograms[i]->SetCat(category);
            if (DraggedPrograms[i]->OK() && !ProgramLibrary::Libra_AddItem(*DraggedPrograms[i], category))
                break;
        }
    }
}

}

void BankManager::listPressed()
{
    DraggedProgramCount = 0;
}

QString BankManager::PrGrid_DragRow()
{
    // The buffer is emptied first, then each selected bank row is appended in row order.
    DraggedProgramCount = 0;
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
    // Records the library row that the drag came from.
    ProgramLibrary::DragPosition = row;
    return LibPanelTag;
}

void BankManager::PrGrid_DropObject(const QString &tag)
{
    if (!dragBufferHoldsProgram())
        return;
    // A library drag writes the library selection into the bank. An offspring or kid drag writes
    // only the first buffered program to the selected row, with no replace question.
    if (tag == LibPanelTag) {
        Drop_FromLibToBank();
    } else if (tag == TopOffspringTag || tag == KidTag) {
        const int row = destinationRow();
        if (row >= 0)
            ProgramSenders::Send_Write_Program(*DraggedPrograms[0], Cur_Bank, row);
    }
}

void BankManager::LbGrid_DropObject(const QString &tag)
{
    if (dragBufferHoldsProgram() && isCopySource(tag))
        addDragBuffer(ShownCategory);
}

// Copy sources add to the target category even when it is the shown one. A library drag moves the
// selection, and only into a different category.
void BankManager::CatN_DropObject(const QString &tag, int category)
{
    if (!dragBufferHoldsProgram() || category < 0 || category >= ProgramLibrary::ShownCategoryCount)
        return;
    if (isCopySource(tag)) {
        addDragBuffer(category);
        DraggedProgramCount = 0;
        return;
    }
    if (tag != LibPanelTag || category == ShownCategory || !librarySelected())
        return;
    moveLibrarySelection(category);
    DraggedProgramCount = 0;
}
