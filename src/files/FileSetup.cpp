#include "files/FileSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/Declaration_Module.h"
#include "files/File_Manager.h"
#include "files/core/P6_FileTypes.h"
#include "files/core/VEV_FileL_Module.h"

namespace FileSetup {

void install()
{
    AppSteps::startup().registerFileTypes = P6_FileTypes::_Initialize;
    AppSteps::startup().loadBankStore = VEV_FileL_Module::LoadDataFiles;
    AppSteps::shutdown().saveUserBanks = VEV_FileL_Module::PreSave_App;
    AppSteps::shutdown().saveFactoryBanks = VEV_FileL_Module::PreSave_Factory;
    File_Manager::InstallLibrarySave();
}

}
