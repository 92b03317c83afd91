#include "support/FreshState.h"

#include "core/CoreHooks.h"
#include "core/ModuleState.h"
#include "model/Zevivav_6_Module.h"

namespace FreshState {

void reset()
{
    CoreHooks::install();
    ModuleState::resetAll();
    Zevivav_6_Module::Load_P6_Parameters();
}

}
