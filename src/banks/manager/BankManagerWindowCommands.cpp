/*
 * Binds the bank manager's menu item names and bank-bar buttons to actions. AddMenuHandlers fills
 * m_commands, keyed by the lowercased item name, so choose finds a command whatever the letter
 * case. Most entries forward to the BankManager singleton, to file dialogs, to transfer calls or
 * to the window registry. Many of them read the shown bank only when they run, not when they are
 * registered. PushBB_Changed maps a button member to the same kinds of calls, and its two EDIT
 * members go through editAndLeave, which switches to the main window only after a send succeeds.
 */
#include "banks/manager/BankManagerWindow.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/manager/core/BankManager.h"
#include "editor/MainWindow.h"
#include "editor/MenuCommands.h"
#include "editor/ViewSwitching.h"
#include "files/FileDialogs.h"
#include "files/FileOperations.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/Midi.h"
#include "programs/CommandDispatch.h"
#include "transfer/TransmitCommands.h"
#include "ui/WebLinks.h"


namespace {

// Shorthand for the BankManager singleton, which holds the shown bank and both list selections
// that these commands act on.
BankManager &core()
{
    return BankManager::instance();
}

// This is read at call time, so a command stored once in m_commands still acts on whichever bank
// is shown when it runs.
int shownBank()
{
    return core().Cur_Bank;
}

// The bank bar's SAVE suggests "Zevivav~6 Bank U0" … "U4", then "F1" … "F5".
QString bankSaveName(int bank)
{
    // Example: bank 2 gives "U2", and bank 7 gives "F3" because 7 - 4 = 3.
    return QStringLiteral("Zevivav~6 Bank ") + (bank < 5 ? QStringLiteral("U%1").arg(bank)
                                                         : QStringLiteral("F%1").arg(bank - 4));
}

}

void BankManagerWindow::AddMenuHandlers()
{
    // Builds one transmit command per factory source. Each command captures its source by value,
    // so F1 … F5 use sources 0 … 4. Each asks shownBank() only when it runs, so it targets the
    // bank shown at that moment.
    const auto factory = [](int source) {
        return [source] { TransmitCommands::Menu_Transmit_Bank_FactoryToUser(source, shownBank()); };
    };
    // Each name must match a menu item's object name for choose to find it, but only after
    // lowercasing, so its letter case does not matter.
    const std::vector<std::pair<const char *, std::function<void()>>> commands = {
        {"FileLoadAllZoz208Data", [] { FileDialogs::F_LOAD(FileDialogs::AllBanksData, QString(), 0); }},
        {"FileSaveAllZoz208Data", [] { FileDialogs::F_SAVE(FileDialogs::AllBanksData, QString()); }},
        {"FileLoadSysexFile",
         [] { FileDialogs::F_LOAD(FileDialogs::RawSysexData, QString(), FileDialogs::SysexToBankLoader); }},
        {"FileSaveAllBanksasSysexFile", [] { FileDialogs::F_SAVE(FileDialogs::RawSysexData, QString()); }},
        {"Pro21stReleaseBankF1", factory(0)},
        {"Pro21stReleaseBankF2", factory(1)},
        {"Pro21stReleaseBankF3", factory(2)},
        {"Pro21stReleaseBankF4", factory(3)},
        {"Pro21stReleaseBankF5", factory(4)},
        {"FileReplaceFactory", [] { core().FileReplaceFactory(); }},
        {"FileProgramBanks", [] { ViewSwitching::OrganizeEdit(1); }},
        {"FilePhantomProgramBanks", [] { CommandDispatch::AccessPRO(CommandDispatch::ShowPhantomBanks); }},
        {"FileQuit", [this] { close(); }},
        {"BankCopy", [] { core().CopyFromBank(); }},
        {"BankPaste", [] { core().PasteTo_Bank(); }},
        {"BankRename", [] { core().RenameB(); }},
        {"BankIniatializeProgram", [] { core().BankIniatializeProgram(); }},
        {"EditProgramFromBank", [] { core().EditProgramFromBank(); }},
        {"BankNewBank", [] { core().BankNewBank(); }},
        {"BankLoadUserBankData", [] { FileOperations::Load_Single_Bank_As(shownBank()); }},
        {"BankSaveUserBankDataAs",
         [] { FileOperations::Save_Single_Bank_As(shownBank(), QStringLiteral("Zevivav 6 Bank U%1").arg(shownBank())); }},
        {"mnuLCopy", [] { core().mnuLCopyAction(); }},
        {"mnuLPaste", [] { core().pasteClipboardToLibrary(); }},
        {"mnuLCut", [] { core().runLibraryMenu(2); }},
        {"mnuLDel", [] { core().mnuLDelAction(); }},
        {"EditProgramFromLib", [] { core().EditProgramFromLib(); }},
        {"mnuLRen", [] { core().RenameL(); }},
        {"mnuNEWL", [] { ProgramLibrary::Libra_NewLibrary(); }},
        {"EditClearCategory", [] { core().EditClearCategory(); }},
        {"mnuLibLoad", [] { FileOperations::Load_Library_Import_As(); }},
        {"mnuLibSave", [] { FileOperations::Save_Library_As(QString()); }},
        {"LibrarianLoadSingleProgram", [] { FileOperations::Load_RAM_Program_As(); }},
        {"mnuLFUB", [] { core().mnuLFUB(); }},
        {"mnuAFT", [] { core().CopyFromTopToLib(); }},
        {"mnuRC", [] { WindowRegistry::open(QStringLiteral("BankReceiveWindow.ShowMe"), shownBank() + 1); }},
        {"mnuTR", [] { WindowRegistry::open(QStringLiteral("TransmitCommands.Menu_Transmit_Bank"), shownBank()); }},
        {"MIDIMIDISetup", [] { Midi::Show_MIDI_Setup(); }},
        {"MIDIGlobalSettings", [] { WindowRegistry::open(QStringLiteral("GlobalSettingsWindow")); }},
        {"OptionsGenetics", [] { CommandDispatch::AccessPRO(CommandDispatch::ShowSoundMutator); }},
        {"OptionsPiano", [] { CommandDispatch::EditorsListMenu(QStringLiteral("Piano")); }},
        // 1: the pad opens for the first time, centred on the screen.
        {"OptionsXYPad",
         [] { WindowRegistry::open(QStringLiteral("XYPadWindow"), SharedState::XYPadShown ? 0 : 1); }},
        {"HelpZar2Help", [] { WebLinks::open(MenuCommands::helpAddress()); }},
        {"FileAbout", [] { WindowRegistry::open(QStringLiteral("AboutWindow"), 1); }},
        {"HelpZoz208OSUpdate", [] { WindowRegistry::open(QStringLiteral("OSUpdate.OSUPDATER")); }},
    };
    // QHash::insert overwrites, so two names that are equal after lowercasing keep only the later
    // command.
    for (const auto &[name, command] : commands)
        m_commands.insert(QString::fromLatin1(name).toLower(), command);
}

// Member 4 and any unlisted value reach the default and do nothing, while 5 and 8 both open a
// library import.
void BankManagerWindow::PushBB_Changed(int member)
{
    switch (member) {
    case 0:
        ProgramLibrary::Libra_AddCurrent();
        break;
    case 1:
        FileOperations::Load_Single_Bank_As(shownBank());
        break;
    case 2:
        FileOperations::Save_Single_Bank_As(shownBank(), bankSaveName(shownBank()));
        break;
    case 3:
        // Runs the registered command so the receive window gets the same one-based bank number
        // (shownBank() + 1) as the menu item.
        choose(QStringLiteral("mnuRC"));
        break;
    case 5:
    case 8:
        FileOperations::Load_Library_Import_As();
        break;
    case 6:
        FileOperations::Save_Library_As(QString());
        break;
    case 7:
        ProgramLibrary::Libra_NewLibrary();
        break;
    case -1:   // bank EDIT: the selected row of the shown bank
        editAndLeave([] { return core().EditProgramFromBank(); });
        break;
    case -2:   // library EDIT: the selected library program
        // Library EDIT checks first that the stored library selection is valid for the shown
        // category's row count. If it is not, the lambda returns false and the window stays up.
        editAndLeave([] {
            if (!core().library.valid(core().libraryRows()))
                return false;
            core().EditProgramFromLib();
            return true;
        });
        break;
    default:
        break;
    }
}

// Hides this window and brings the main editor forward only when send returns true. A failed or
// empty selection leaves the user in the bank manager.
void BankManagerWindow::editAndLeave(const std::function<bool()> &send)
{
    if (!send())
        return;
    hide();
    MainWindow::showInFront();
}
