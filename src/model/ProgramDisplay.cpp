#include "model/Program.h"

#include "model/Declarations.h"
#include "model/ParameterControl.h"
#include "model/ProgramEvents.h"
#include "model/Zevivav_6_Module.h"

#include <algorithm>

ProgramEvents &ProgramEvents::instance()
{
    static ProgramEvents events;
    return events;
}

void Program::Display_Sound()
{
    const Declarations::GonotGuard guard;
    for (int byte = 0; byte < Size; ++byte)
        Zevivav_6_Module::ParV(byte).xValue = byteAt(byte);
    emit ProgramEvents::instance().programShown(this);
}

void Program::SetParamChange(int byte, int value)
{
    if (byte < 0 || byte >= Size)
        return;
    // A program byte holds 0-255; the wire coding of the value is the sender's.
    setByte(byte, std::clamp(value, 0, 255));
    Zevivav_6_Module::ParameterObject(byte).setValueNS(value);
    if (parameterStored)
        parameterStored(byte);
    emit ProgramEvents::instance().parameterChanged(byte, value);
}
