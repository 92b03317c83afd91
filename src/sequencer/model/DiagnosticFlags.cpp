#include "sequencer/model/DiagnosticFlags.h"

namespace DiagnosticFlags {

bool ParSensing = true;
bool DebugWin_ON = false;

void reset()
{
    ParSensing = true;
    DebugWin_ON = false;
}

}
