/*
 * Holds the two global flags of the diagnostic windows, and reset restores their start values.
 */
#include "sequencer/model/DiagnosticFlags.h"

namespace DiagnosticFlags {

bool ParSensing = true;
bool DebugLogShown = false;

void reset()
{
    ParSensing = true;
    DebugLogShown = false;
}

}
