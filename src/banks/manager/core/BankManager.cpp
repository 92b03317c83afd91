/*
 * Holds the bank manager's state behind a singleton: the shown bank, the listed row count and both
 * lists' selections. The window reports open, activate, deactivate and close through the Event_
 * methods. BankManager answers with bankListed, bankRowSelected and listsEnabledChanged, which
 * tell the window what to draw. Row choices come back through Change_BankSelection and
 * Change_LibSelection. When AutoBLD or AutoLAA is set, those send the chosen program to the
 * instrument as the edit program under NoEchoGuard.
 */
#include "banks/manager/core/BankManager.h"

#include "app/core/SharedState.h"
#include "files/core/FileEvents.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/ProgramSenders.h"
#include "model/AppGlobals.h"

BankManager &BankManager::instance()
{
    // A function-local static, so the manager is built on first use and every caller shares it.
    static BankManager manager;
    return manager;
}

BankManager::BankManager()
{
    // A newly shown category starts without a selection.
    connect(&FileEvents::instance(), &FileEvents::libraryCategoryShown, this, [this] { library = {}; });
}

// Returns every field to its starting value. Clearing Opened means a following Event_Close does
// not save the library.
void BankManager::reset()
{
    Cur_Bank = 0;
    Cur_MoveTo = 0;
    BlockMe = false;
    AutoBLD = false;
    AutoLAA = false;
    Opened = false;
    ListsEnabled = false;
    BankListRows = 0;
    bank = {};
    library = {};
}

void BankManager::Event_Open()
{
    Opened = true;
    PreLoad_Lib();
}

void BankManager::Event_Activate()
{
    // A skipped activation still gives the lists back; only the refill waits.
    ListsEnabled = true;
    emit listsEnabledChanged(true);
    // BlockMe skips the refill of exactly one activation and is then cleared.
    if (BlockMe) {
        BlockMe = false;
        return;
    }
    Bank_DisplayAll();
    // bankRowSelected is emitted under NoEchoGuard. Change_BankSelection returns early while
    // AppGlobals::NoEcho is set.
    AppGlobals::NoEchoGuard guard;
    emit bankRowSelected(CurrentProgram::SelectedProgram);
}

void BankManager::Event_Deactivate()
{
    ListsEnabled = false;
    emit listsEnabledChanged(false);
}

void BankManager::Event_Close()
{
    // Saving needs an earlier Event_Open. Only reset clears Opened, so each later close saves
    // again.
    if (!Opened)
        return;
    PreSave_Lib();
}

QString BankManager::BankTag(int bankIndex)
{
    // The number is the index itself: 3 gives "U3" and 7 gives "F7".
    return (bankIndex < 5 ? QStringLiteral("U") : QStringLiteral("F")) + QString::number(bankIndex);
}

QList<std::pair<QString, QString>> BankManager::BankCaptions(int bankIndex)
{
    const QString tag = BankTag(bankIndex);
    // Each pair is a menu item name and the caption it should show for this bank.
    return {{QStringLiteral("BankLoadUserBankData"), QStringLiteral("Load to Bank ") + tag},
            {QStringLiteral("BankSaveUserBankDataAs"), QStringLiteral("Save Bank ") + tag},
            {QStringLiteral("mnuTR"), QStringLiteral("Transmit Bank ") + tag},
            {QStringLiteral("mnuRC"), QStringLiteral("Receive Bank ") + tag}};
}

void BankManager::Bank_DisplayAll()
{
    // Resets the listed row count to the full bank size and drops the old bank selection before
    // the window redraws.
    BankListRows = BankRows;
    bank = {};
    emit bankListed(Cur_Bank);
}

void BankManager::ButB_Changed(int bankIndex)
{
    // Only indexes 0 … 9 are taken; others leave the shown bank unchanged.
    if (bankIndex < 0 || bankIndex > 9)
        return;
    CurrentProgram::SelectedBank = bankIndex;
    Cur_Bank = bankIndex;
    Bank_DisplayAll();
}

void BankManager::setBankSelection(const QList<int> &rows, int index)
{
    bank = {rows, index};
}

void BankManager::setLibrarySelection(const QList<int> &rows, int index)
{
    library = {rows, index};
}

int BankManager::libraryRows() const
{
    return ProgramLibrary::LibraryCounts[ProgramLibrary::ShownCategory];
}

void BankManager::Change_BankSelection(int row)
{
    // Rows outside the listed rows, or any row while NoEcho is set, are ignored. Without AutoBLD,
    // the row is selected on the instrument. With it, the whole program is sent as the edit
    // program.
    if (row < 0 || row >= BankListRows || AppGlobals::NoEcho)
        return;
    CurrentProgram::SelectedProgram = row;
    ProgramLibrary::SelectedBankRow = row;
    if (!AutoBLD) {
        CurrentProgram::SelectPrg(Cur_Bank, row);
        return;
    }
    const ProgramRef program = bankProgram(row);
    // A missing program or one that fails OK() is not sent, but the selected row is still
    // recorded.
    if (program && program->OK()) {
        AppGlobals::NoEchoGuard guard;
        ProgramSenders::Send_Edit_Program(*program, false);
    }
}

void BankManager::Change_LibSelection(int row)
{
    if (row < 0 || row >= libraryRows())
        return;
    ProgramLibrary::SelectedLibraryRow = row;
    const ProgramRef program = libraryProgram(row);
    if (AutoLAA && program && program->OK()) {
        AppGlobals::NoEchoGuard guard;
        // Library sends pass SharedState::LiveEdit, while bank sends above pass false.
        ProgramSenders::Send_Edit_Program(*program, SharedState::LiveEdit);
    }
}

ProgramRef BankManager::bankProgram(int program) const
{
    // Both the bank index and the row are bounds-checked, and anything out of range yields
    // nullptr.
    if (Cur_Bank < 0 || Cur_Bank > 9 || program < 0 || program >= BankRows)
        return nullptr;
    return SharedState::BankPrograms[Cur_Bank][program];
}

ProgramRef BankManager::libraryProgram(int position) const
{
    using namespace ProgramLibrary;
    // The position must be below both the recorded count and the stored vector's size, so a count
    // larger than the stored programs yields nullptr.
    if (position < 0 || position >= LibraryCounts[ShownCategory] || position >= static_cast<int>(LibraryPrograms[ShownCategory].size()))
        return nullptr;
    return LibraryPrograms[ShownCategory][position];
}

QString BankManager::rowNumber(int row) const
{
    return SharedState::FormatPrg(Cur_Bank, row);
}
