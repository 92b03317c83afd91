/*
 * Turns a split-point key into a parameter send and decides when key releases close the window.
 */
#include "performance/core/SplitPoint.h"

#include "midi/core/KeyboardPlaying.h"
#include "midi/core/ParameterChange.h"
#include "model/ParameterTable.h"

void SplitPoint::keyOn(int key)
{
    KeyboardPlaying::Set_Silence();
    const int byte = ParameterTable::PAMP(SplitNrpn);
    const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
    ParameterChange::SendParamChange(1, byte, entry.Param, entry.NRPN, key, true);
}

bool SplitPoint::keyOff(int key, bool open)
{
    // Closes only on the second consecutive release of one key while the window is open.
    const bool close = key == mValue && open;
    mValue = key;
    return close;
}
