/*
 * Runs the bank manager's menu-bar commands that have rules of their own, and its two context
 * menus. Commands that act on one bank slot get their target from destinationRow, which reads the
 * bank selection and tells the user to choose a row when there is none. The bulk filing command
 * adds programs through addToCategory with display off, then redraws the library once at the end.
 * The context-menu texts come from the same selections that runBankMenu and runLibraryMenu later
 * act on, so the item numbers in each list must match the switch cases.
 */
#include "banks/manager/core/BankManager.h"

#include "app/core/SharedState.h"
#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/ProgramSenders.h"
#include "ui/core/UserInteraction.h"

using namespace SharedState;
using ProgramLibrary::ShownCategory;

namespace {

// "U 200-299", "F 700-799": the bank's part of a suggested file name.
QString bankRangeName(int bank)
{
    // Banks 0-4 get "U " and banks 5-9 get "F ", followed by the numbers FormatPrg gives for rows
    // 0 and 99 of that bank.
    return (bank < 5 ? QStringLiteral("U ") : QStringLiteral("F ")) + FormatPrg(bank, 0) + QLatin1Char('-')
        + FormatPrg(bank, BankManager::BankRows - 1);
}

}

// bank.index is the first selected row, so a selection of several rows gives its top row.
int BankManager::destinationRow()
{
    if (bankRowSelectedNow())
        return bank.index;
    UserInteraction::current().tell(QStringLiteral("Select destination"));
    return -1;
}

// Files all 100 rows of the shown bank into the library. OK sorts each program into its own
// category (Cat()), and No puts every program into the shown category. The loop stops at the first
// full category, so the rows after it are not filed. Per-category counts are redrawn only after
// sorting, because only sorting can change several categories.
void BankManager::mnuLFUB()
{
    const auto answer = UserInteraction::current().ask(
        QStringLiteral("Sort bank programs into corresponding library categories?"), {true, true, true});
    if (answer == UserInteraction::Cancel)
        return;
    const bool own = answer == UserInteraction::OK;
    emit libraryListVisible(false);
    for (int slot = 0; slot < BankRows; ++slot) {
        const ProgramRef program = bankProgram(slot);
        if (program && !addToCategory(*program, own ? program->Cat() : ShownCategory, false))
            break;
    }
    if (own)
        ProgramLibrary::Libra_DispNumsInCat();
    ProgramLibrary::Libra_DisplayCat(ShownCategory);
    emit libraryListVisible(true);
}

void BankManager::BankNewBank()
{
    const auto answer =
        UserInteraction::current().ask(QStringLiteral("Would you like to save Zevivav~6 bank?"), {true, true, true});
    if (answer == UserInteraction::Cancel)
        return;
    // The bank is only emptied once it is safe: after No, or after a save that wrote the file.
    if (answer == UserInteraction::OK
        && !(saveBankDialog && saveBankDialog(Cur_Bank, QStringLiteral("Zevivav 6 Bank ") + bankRangeName(Cur_Bank))))
        return;
    // One initialized program is built once, then copied into a new object for each slot, so no
    // two slots share a Program.
    Program init;
    init.INITIALIZE();
    for (int slot = 0; slot < BankRows; ++slot) {
        auto program = std::make_shared<Program>();
        program->CopyFrom(init);
        BankPrograms[Cur_Bank][slot] = std::move(program);
    }
    // Called after the shown bank's 100 slots are replaced and before the bank list is redrawn.
    FileFormats::UpdateBanks(Cur_Bank);
    Bank_DisplayAll();
}

// Writes an initialized program to the selected row of the shown bank through ProgramSenders.
// Unlike pasting, it asks no replace question.
void BankManager::BankIniatializeProgram()
{
    const int row = destinationRow();
    if (row < 0)
        return;
    Program init;
    init.INITIALIZE();
    ProgramSenders::Send_Write_Program(init, Cur_Bank, row);
}

// Returns whether a program was sent to the edit buffer.
bool BankManager::EditProgramFromBank()
{
    const int row = destinationRow();
    const ProgramRef program = bankProgram(row);
    if (program)
        ProgramSenders::Send_Edit_Program(*program, true);
    return program != nullptr;
}

void BankManager::EditProgramFromLib()
{
    if (!librarySelected())
        return;
    if (const ProgramRef program = libraryProgram(library.index))
        ProgramSenders::Send_Edit_Program(*program, true);
}

void BankManager::EditClearCategory()
{
    if (libraryRows() > 0)
        ProgramLibrary::Libra_ClearCat(ShownCategory);
}

// BlockMe is set before the question, so the window activation that follows the dialog keeps the
// lists instead of refilling them.
void BankManager::FileReplaceFactory()
{
    BlockMe = true;
    const auto answer = UserInteraction::current().ask(
        QStringLiteral("Factory Programs 500 to 999 will be replaced with categorized factory programs."),
        {true, true, false});
    if (answer != UserInteraction::OK)
        return;
    BlockMe = true;
    if (transmitFactoryCategorized)
        transmitFactoryCategorized();
    BlockMe = false;
}

// With no bank selection, the Rename and Initialize texts use ProgramLibrary::SelectedBankRow,
// while the copy range starts at row 0. The range ends at first + rows - 1, capped at 99. For
// example, index 98 with three rows selected gives 98 to 99.
QStringList BankManager::bankMenuItems() const
{
    const int program = bank.index >= 0 ? bank.index : ProgramLibrary::SelectedBankRow;
    const ProgramRef named = bankProgram(program);
    const QString programText =
        FormatPrg(Cur_Bank, program) + QStringLiteral("  ") + (named ? named->Name() : QString());
    const int first = bank.index >= 0 ? bank.index : 0;
    const int last = std::min(first + static_cast<int>(bank.rows.size()) - 1, BankRows - 1);
    return {QStringLiteral("Copy: ") + String_ProgramRange(Cur_Bank, first, Cur_Bank, last),
            QStringLiteral("Paste: ") + String_CopyRange(true), QStringLiteral("Rename: ") + programText,
            QStringLiteral("Initialize: ") + programText};
}

// The item numbers follow the order of bankMenuItems.
void BankManager::runBankMenu(int item)
{
    switch (item) {
    case 0:
        CopyFromBank();
        break;
    case 1:
        PasteTo_Bank();
        break;
    case 2:
        RenameB();
        break;
    case 3:
        BankIniatializeProgram();
        break;
    default:
        break;
    }
}

QStringList BankManager::libraryMenuItems()
{
    return {QStringLiteral("Copy"),   QStringLiteral("Paste"), QStringLiteral("Cut"),       QStringLiteral("Delete"),
            QStringLiteral("Rename"), QStringLiteral("-"),     QStringLiteral("Select All")};
}

// Item 5 is the "-" separator and does nothing. Cut (2) copies to the clipboard before deleting,
// and both steps read the same library selection.
void BankManager::runLibraryMenu(int item)
{
    switch (item) {
    case 0:
        mnuLCopyAction();
        break;
    case 1:
        pasteClipboardToLibrary();
        break;
    case 2:
        mnuLCopyAction();
        mnuLDelAction();
        break;
    case 3:
        mnuLDelAction();
        break;
    case 4:
        RenameL();
        break;
    case 6:
        if (libraryRows() > 0)
            emit librarySelectAll();
        break;
    default:
        break;
    }
}
