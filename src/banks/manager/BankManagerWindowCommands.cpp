#include "banks/manager/MBANK.h"

#include "app/core/Declaration_Module.h"
#include "app/core/WindowRegistry.h"
#include "banks/manager/core/BankManager.h"
#include "editor/EditX.h"
#include "editor/MenuCommands.h"
#include "editor/P6_FunctionsModule.h"
#include "files/File_Manager.h"
#include "files/Files_Module.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/MIDI_Module.h"
#include "programs/ModPop.h"
#include "transfer/Window_Menus.h"
#include "ui/WebLinks.h"


namespace {

BankManager &core()
{
    return BankManager::instance();
}

int shownBank()
{
    return core().Cur_Bank;
}

// The bank bar's SAVE suggests "Zevivav~6 Bank U0" … "U4", then "F1" … "F5".
QString bankSaveName(int bank)
{
    return QStringLiteral("Zevivav~6 Bank ") + (bank < 5 ? QStringLiteral("U%1").arg(bank)
                                                         : QStringLiteral("F%1").arg(bank - 4));
}

}

void MBANK::AddMenuHandlers()
{
    const auto factory = [](int source) {
        return [source] { Window_Menus::Menu_Transmit_Bank_FactoryToUser(source, shownBank()); };
    };
    const std::vector<std::pair<const char *, std::function<void()>>> commands = {
        {"FileLoadAllZoz208Data", [] { Files_Module::F_LOAD(Files_Module::AllBanksData, QString(), 0); }},
        {"FileSaveAllZoz208Data", [] { Files_Module::F_SAVE(Files_Module::AllBanksData, QString()); }},
        {"FileLoadSysexFile",
         [] { Files_Module::F_LOAD(Files_Module::RawSysexData, QString(), Files_Module::SysexToBankLoader); }},
        {"FileSaveAllBanksasSysexFile", [] { Files_Module::F_SAVE(Files_Module::RawSysexData, QString()); }},
        {"Pro21stReleaseBankF1", factory(0)},
        {"Pro21stReleaseBankF2", factory(1)},
        {"Pro21stReleaseBankF3", factory(2)},
        {"Pro21stReleaseBankF4", factory(3)},
        {"Pro21stReleaseBankF5", factory(4)},
        {"FileReplaceFactory", [] { core().FileReplaceFactory(); }},
        {"FileProgramBanks", [] { P6_FunctionsModule::OrganizeEdit(1); }},
        {"FilePhantomProgramBanks", [] { ModPop::AccessPRO(ModPop::ShowPhantomBanks); }},
        {"FileQuit", [this] { close(); }},
        {"BankCopy", [] { core().CopyFromBank(); }},
        {"BankPaste", [] { core().PasteTo_Bank(); }},
        {"BankRename", [] { core().RenameB(); }},
        {"BankIniatializeProgram", [] { core().BankIniatializeProgram(); }},
        {"EditProgramFromBank", [] { core().EditProgramFromBank(); }},
        {"BankNewBank", [] { core().BankNewBank(); }},
        {"BankLoadUserBankData", [] { File_Manager::Load_Single_Bank_As(shownBank()); }},
        {"BankSaveUserBankDataAs",
         [] { File_Manager::Save_Single_Bank_As(shownBank(), QStringLiteral("Zevivav 6 Bank U%1").arg(shownBank())); }},
        {"mnuLCopy", [] { core().mnuLCopyAction(); }},
        {"mnuLPaste", [] { core().pasteClipboardToLibrary(); }},
        {"mnuLCut", [] { core().runLibraryMenu(2); }},
        {"mnuLDel", [] { core().mnuLDelAction(); }},
        {"EditProgramFromLib", [] { core().EditProgramFromLib(); }},
        {"mnuLRen", [] { core().RenameL(); }},
        {"mnuNEWL", [] { ProgramLibrary::Libra_NewLibrary(); }},
        {"EditClearCategory", [] { core().EditClearCategory(); }},
        {"mnuLibLoad", [] { File_Manager::Load_Library_Import_As(); }},
        {"mnuLibSave", [] { File_Manager::Save_Library_As(QString()); }},
        {"LibrarianLoadSingleProgram", [] { File_Manager::Load_RAM_Program_As(); }},
        {"mnuLFUB", [] { core().mnuLFUB(); }},
        {"mnuAFT", [] { core().CopyFromTopToLib(); }},
        {"mnuRC", [] { WindowRegistry::open(QStringLiteral("M_REC.ShowMe"), shownBank() + 1); }},
        {"mnuTR", [] { WindowRegistry::open(QStringLiteral("Window_Menus.Menu_Transmit_Bank"), shownBank()); }},
        {"MIDIMIDISetup", [] { MIDI_Module::Show_MIDI_Setup(); }},
        {"MIDIGlobalSettings", [] { WindowRegistry::open(QStringLiteral("GlbX4")); }},
        {"OptionsGenetics", [] { ModPop::AccessPRO(ModPop::ShowSoundMutator); }},
        {"OptionsPiano", [] { ModPop::EditorsListMenu(QStringLiteral("Piano")); }},
        // 1: the pad opens for the first time, centred on the screen.
        {"OptionsXYPad",
         [] { WindowRegistry::open(QStringLiteral("MousePad"), Declaration_Module::MousePad_ON ? 0 : 1); }},
        {"HelpZar2Help", [] { WebLinks::open(MenuCommands::helpAddress()); }},
        {"FileAbout", [] { WindowRegistry::open(QStringLiteral("About"), 1); }},
        {"HelpZoz208OSUpdate", [] { WindowRegistry::open(QStringLiteral("VEV_FileL_Module.OSUPDATER")); }},
    };
    for (const auto &[name, command] : commands)
        m_commands.insert(QString::fromLatin1(name).toLower(), command);
}

void MBANK::PushBB_Changed(int member)
{
    switch (member) {
    case 0:
        ProgramLibrary::Libra_AddCurrent();
        break;
    case 1:
        File_Manager::Load_Single_Bank_As(shownBank());
        break;
    case 2:
        File_Manager::Save_Single_Bank_As(shownBank(), bankSaveName(shownBank()));
        break;
    case 3:
        choose(QStringLiteral("mnuRC"));
        break;
    case 5:
    case 8:
        File_Manager::Load_Library_Import_As();
        break;
    case 6:
        File_Manager::Save_Library_As(QString());
        break;
    case 7:
        ProgramLibrary::Libra_NewLibrary();
        break;
    case -1:   // bank EDIT: the selected row of the shown bank
        editAndLeave([] { return core().EditProgramFromBank(); });
        break;
    case -2:   // library EDIT: the selected library program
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

void MBANK::editAndLeave(const std::function<bool()> &send)
{
    if (!send())
        return;
    hide();
    EditX::showInFront();
}
