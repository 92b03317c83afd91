/*
 * Registers quit work that saves the exclusions and XY pad settings of both the sound mutator and
 * the morpher, each under its own generator channel. If the main window is already gone, nothing
 * is saved.
 */
#include "soundtools/SoundToolsSetup.h"

#include "app/core/AppSteps.h"
#include "editor/MainWindow.h"
#include "generator/core/SoundGenerator.h"
#include "soundtools/MorpherView.h"
#include "soundtools/SoundMutatorView.h"
#include "soundtools/ToolSettings.h"

namespace SoundToolsSetup {

void install()
{
    AppSteps::addQuitWork([] {
        if (!MainWindow::exists())
            return;
        const MainWindow *window = MainWindow::instance();
        ToolSettings::save(*window->SndMut->GFT, *window->SndMut->PadC, SoundGenerator::SoundGenChannel);
        ToolSettings::save(*window->Morpher->GFT, *window->Morpher->PadC, SoundGenerator::SoundMorphChannel);
    });
}

}
