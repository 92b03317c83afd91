#include "sequencer/model/Deb_Module.h"

namespace Deb_Module {

bool ParSensing = true;
bool DebugWin_ON = false;

void reset()
{
    ParSensing = true;
    DebugWin_ON = false;
}

}
