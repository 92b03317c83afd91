#include "banks/manager/BankManagerSetup.h"

#include "banks/manager/MBANK.h"
#include "banks/manager/ManagerList.h"
#include "banks/manager/core/BankManager.h"
#include "app/core/AppSteps.h"
#include "app/core/WindowRegistry.h"
#include "files/File_Manager.h"
#include "programs/renwin.h"
#include "transfer/Window_Menus.h"

namespace BankManagerSetup {

void install()
{
    BankManager &manager = BankManager::instance();
    // "MBANK" is the user's request: the window comes to the front.
    // "MBANK.Access" is any other module reaching for the library: the
    // window is created (reading the library file) but stays hidden.
    WindowRegistry::install(QStringLiteral("MBANK"), [](int) { MBANK::showInFront(); });
    WindowRegistry::install(QStringLiteral("MBANK.Access"), [](int) { MBANK::instance(); });
    WindowRegistry::install(QStringLiteral("MBANK.SelectCurCat"), [](int category) {
        if (MBANK *window = MBANK::existing())
            window->SelectCurCat(category);
    });
    manager.renameDialog = [](const P6_program &program, int bankOrCategory, int index, bool library) {
        renwin::Set_Rename(program, bankOrCategory, index,
                           library ? ProgramLocations::Location::Library : ProgramLocations::Location::BankStore);
    };
    manager.saveBankDialog = [](int bank, const QString &name) { return File_Manager::Save_Single_Bank_As(bank, name); };
    manager.transmitFactoryCategorized = [] { Window_Menus::Menu_Transmit_All_Factory_Banks_Categorized(); };
    Window_Menus::BlockBankManager = [] { BankManager::instance().BlockMe = true; };
    renwin::LibraryRowRenamed = [](const QString &text) {
        if (MBANK *window = MBANK::existing()) {
            const int row = BankManager::instance().library.index;
            if (QTreeWidgetItem *item = window->LbGrid->topLevelItem(row))
                item->setText(1, text);
        }
    };
    AppSteps::addQuitWork([] {
        BankManager::instance().Event_Close();
        MBANK::destroy();
    });
}

}
