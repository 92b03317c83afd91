#include "soundtools/SoundToolsSetup.h"

#include "app/core/AppSteps.h"
#include "editor/EditX.h"
#include "generator/core/SoundGenerator.h"
#include "soundtools/MorpherCont.h"
#include "soundtools/SndMutCont.h"
#include "soundtools/ToolSettings.h"

namespace SoundToolsSetup {

void install()
{
    AppSteps::addQuitWork([] {
        if (!EditX::exists())
            return;
        const EditX *window = EditX::instance();
        ToolSettings::save(*window->SndMut->GFT, *window->SndMut->PadC, SoundGenerator::SoundGenChannel);
        ToolSettings::save(*window->Morpher->GFT, *window->Morpher->PadC, SoundGenerator::SoundMorphChannel);
    });
}

}
