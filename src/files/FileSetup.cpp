#include "files/FileSetup.h"

#include "ui/MessageBox.h"
#include "app/core/AppSteps.h"
#include "app/core/Declaration_Module.h"
#include "files/File_Manager.h"
#include "files/core/FileMessages.h"
#include "files/core/P6_FileTypes.h"
#include "files/core/VEV_FileL_Module.h"

namespace FileSetup {

void install()
{
    AppSteps::startup().registerFileTypes = P6_FileTypes::_Initialize;
    AppSteps::startup().loadBankStore = VEV_FileL_Module::LoadDataFiles;
    AppSteps::shutdown().saveUserBanks = VEV_FileL_Module::PreSave_App;
    AppSteps::shutdown().saveFactoryBanks = VEV_FileL_Module::PreSave_Factory;
    FileMessages::setTellHook([](const QString &text) { ZZZZZ::MOKBox(text, false, true, false); });
    FileMessages::setAskHook([](const QString &text, bool showCancel, bool showOK, bool showNo) {
        ZZZZZ::MOKBox(text, showCancel, showOK, showNo);
        return Declaration_Module::OKSelect;
    });
    File_Manager::InstallLibrarySave();
}

}
