#include "performance/core/SplitPoint.h"

#include "midi/core/KeyboardPlaying.h"
#include "midi/core/ParameterChange.h"
#include "model/Zevivav_6_Module.h"

void SplitPoint::keyOn(int key)
{
    KeyboardPlaying::Set_Silence();
    const int byte = Zevivav_6_Module::PAMP(SplitNrpn);
    const Zevivav_6_Module::ParameterEntry &entry = Zevivav_6_Module::ParV(byte);
    ParameterChange::SendParamChange(1, byte, entry.Param, entry.NRPN, key, true);
}

bool SplitPoint::keyOff(int key, bool open)
{
    const bool close = key == mValue && open;
    mValue = key;
    return close;
}
