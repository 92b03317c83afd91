#include "soundtools/SoundToolsSetup.h"

#include "app/core/AppSteps.h"
#include "editor/EditX.h"
#include "generator/core/GeneratParClass.h"
#include "soundtools/SndMutCont.h"
#include "soundtools/ToolSettings.h"

namespace SoundToolsSetup {

void install()
{
    AppSteps::addQuitWork([] {
        if (!EditX::exists())
            return;
        const SndMutCont *mutator = EditX::instance()->SndMut;
        ToolSettings::save(*mutator->GFT, *mutator->PadC, GeneratParClass::SoundGenChannel);
    });
}

}
