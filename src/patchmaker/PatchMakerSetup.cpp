/*
 * Registers an opener under "PatchMakerWindow.ShowMe" that shows the Patch Maker window, ignoring
 * its int.
 */
#include "patchmaker/PatchMakerSetup.h"

#include "app/core/WindowRegistry.h"
#include "patchmaker/PatchMakerWindow.h"

namespace PatchMakerSetup {

void install()
{
    WindowRegistry::install(QStringLiteral("PatchMakerWindow.ShowMe"), [](int) { PatchMakerWindow::instance()->ShowMe(); });
}

}
