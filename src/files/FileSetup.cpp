/*
 * Fills the start-up and shutdown step slots with the file code: the file types and bank store at
 * start, both bank data files at quit, and the library's save command.
 */
#include "files/FileSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "files/FileOperations.h"
#include "files/core/FileFormats.h"
#include "files/core/FileTypes.h"

namespace FileSetup {

void install()
{
    AppSteps::startup().registerFileTypes = FileTypes::_Initialize;
    AppSteps::startup().loadBankStore = FileFormats::LoadDataFiles;
    AppSteps::shutdown().saveUserBanks = FileFormats::PreSave_App;
    AppSteps::shutdown().saveFactoryBanks = FileFormats::PreSave_Factory;
    FileOperations::InstallLibrarySave();
}

}
