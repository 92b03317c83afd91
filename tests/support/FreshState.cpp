#include "support/FreshState.h"

#include "core/CoreHooks.h"
#include "core/ModuleState.h"
#include "model/ParameterTable.h"

namespace FreshState {

void reset()
{
    CoreHooks::install();
    ModuleState::resetAll();
    ParameterTable::Load_Parameters();
}

}
