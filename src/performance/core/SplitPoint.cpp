#include "performance/core/SplitPoint.h"

#include "midi/core/Key_Piano_Module.h"
#include "midi/core/ModuleNew.h"
#include "model/Zevivav_6_Module.h"

void SplitPoint::keyOn(int key)
{
    Key_Piano_Module::Set_Silence();
    const int byte = Zevivav_6_Module::PAMP(SplitNrpn);
    const Zevivav_6_Module::ParameterEntry &entry = Zevivav_6_Module::ParV(byte);
    ModuleNew::SendParamChange(1, byte, entry.Param, entry.NRPN, key, true);
}

bool SplitPoint::keyOff(int key, bool open)
{
    const bool close = key == mValue && open;
    mValue = key;
    return close;
}
