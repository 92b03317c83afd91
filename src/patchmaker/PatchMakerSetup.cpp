#include "patchmaker/PatchMakerSetup.h"

#include "app/core/WindowRegistry.h"
#include "patchmaker/PatchMaker.h"

namespace PatchMakerSetup {

void install()
{
    WindowRegistry::install(QStringLiteral("PatchMaker.ShowMe"), [](int) { PatchMaker::instance()->ShowMe(); });
}

}
