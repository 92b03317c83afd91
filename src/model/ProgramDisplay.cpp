/*
 * Pushes program bytes into the parameter table and announces each change through the one shared
 * ProgramEvents object, whose signals the windows redraw from.
 */
#include "model/Program.h"

#include "model/AppGlobals.h"
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "model/ProgramEvents.h"

#include <algorithm>

ProgramEvents &ProgramEvents::instance()
{
    static ProgramEvents events;
    return events;
}

void Program::Display_Sound()
{
    const AppGlobals::NoEchoGuard guard;
    for (int byte = 0; byte < Size; ++byte)
        ParameterTable::ParV(byte).xValue = byteAt(byte);
    emit ProgramEvents::instance().programShown(this);
}

void Program::SetParamChange(int byte, int value)
{
    if (byte < 0 || byte >= Size)
        return;
    // A program byte holds 0-255; the wire coding of the value is the sender's.
    setByte(byte, std::clamp(value, 0, 255));
    ParameterTable::ParameterObject(byte).setValueNS(value);
    if (parameterStored)
        parameterStored(byte);
    emit ProgramEvents::instance().parameterChanged(byte, value);
}
