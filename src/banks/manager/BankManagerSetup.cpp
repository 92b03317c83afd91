/*
 * Wires the bank manager into the rest of the program. It registers three window openers by name
 * and fills the model's hooks for renaming, saving one bank and transmitting factory banks by
 * category. It gives the transmit and rename modules hooks back into the manager and queues the
 * manager's close work for quit.
 */
#include "banks/manager/BankManagerSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/WindowRegistry.h"
#include "banks/manager/BankManagerWindow.h"
#include "banks/manager/ManagerList.h"
#include "banks/manager/core/BankManager.h"
#include "files/FileOperations.h"
#include "programs/RenameDialog.h"
#include "transfer/TransmitCommands.h"

namespace BankManagerSetup {

void install()
{
    BankManager &manager = BankManager::instance();
    // "BankManagerWindow" is the user's request: the window comes to the front.
    // "BankManagerWindow.Access" is any other module reaching for the library: the
    // window is created (reading the library file) but stays hidden.
    WindowRegistry::install(QStringLiteral("BankManagerWindow"), [](int) { BankManagerWindow::showInFront(); });
    WindowRegistry::install(QStringLiteral("BankManagerWindow.Access"), [](int) { BankManagerWindow::instance(); });
    // Does nothing when no window exists, so another module selecting a category never creates
    // one.
    WindowRegistry::install(QStringLiteral("BankManagerWindow.SelectCurCat"), [](int category) {
        if (BankManagerWindow *window = BankManagerWindow::existing())
            window->SelectCurCat(category);
    });
    // The library flag picks whether the rename targets the library or the bank store.
    manager.renameDialog = [](const Program &program, int bankOrCategory, int index, bool library) {
        RenameDialog::Set_Rename(program, bankOrCategory, index,
                           library ? ProgramLocations::Location::Library : ProgramLocations::Location::BankStore);
    };
    manager.saveBankDialog = [](int bank, const QString &name) { return FileOperations::Save_Single_Bank_As(bank, name); };
    manager.transmitFactoryCategorized = [] { TransmitCommands::Menu_Transmit_All_Factory_Banks_Categorized(); };
    // A transmit sets the manager's BlockMe flag.
    TransmitCommands::BlockBankManager = [] { BankManager::instance().BlockMe = true; };
    // Writes the new name into column 1 of the library row at the manager's library index, only
    // when the window and that row exist.
    RenameDialog::LibraryRowRenamed = [](const QString &text) {
        if (BankManagerWindow *window = BankManagerWindow::existing()) {
            const int row = BankManager::instance().library.index;
            if (QTreeWidgetItem *item = window->LbGrid->topLevelItem(row))
                item->setText(1, text);
        }
    };
    // The model closes before the window is destroyed.
    AppSteps::addQuitWork([] {
        BankManager::instance().Event_Close();
        BankManagerWindow::destroy();
    });
}

}
