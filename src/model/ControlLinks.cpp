/*
 * Connects the parameter controls to preferences, the edit buffer and MIDI output. SendParamChange
 * is the central path: it stores a value in the edit buffer when one exists, shows it on the
 * byte's parameter object, calls the installed hook and sends an NRPN. showEditBuffer replays the
 * whole buffer through the same show-and-hook steps without sending.
 */
#include "model/ControlLinks.h"

#include "app/core/Declaration_Module.h"
#include "app/core/Declarations.h"
#include "app/core/Pref_Module.h"
#include "midi/core/MidiWire.h"
#include "model/KwlVirCont.h"
#include "model/ValueMenus.h"

namespace ControlLinks {

namespace {

ShownHook shownHook;

// Until the MIDI layer's send API lands: the four controller messages of one
// NRPN on channel 1; values outside 0-511 go out as 0/0.
void sendNrpn(int nrpn, int value)
{
    if (value < 0 || value > 511)
        value = 0;
    const char status = static_cast<char>(0xB0);
    // Controllers 99 and 98 carry the NRPN number's high and low seven bits, 6 and 38 the value's:
    // NRPN 156 with value 1 gives 99/1, 98/28, 6/0, 38/1.
    const int parts[4][2] = {{99, nrpn / 128}, {98, nrpn % 128}, {6, value / 128}, {38, value % 128}};
    for (const auto &part : parts)
        MidiWire::send(QByteArray {&status, 1} + char(part[0]) + char(part[1] & 0x7F));
}

}

int wheelStep()
{
    return Pref_Module::Pref_Control[0];
}

int dragMode()
{
    return Pref_Module::Pref_Control[1];
}

void setShownHook(ShownHook hook)
{
    shownHook = std::move(hook);
}

void SendParamChange(int kind, int byte, int format, int nrpn, int value, bool send)
{
    if (kind == 99) {
        value = Zevivav_6_Module::Menu_Parameter(format, 0, 0);
        if (value < 0)
            return;
    }
    if (const ProgramRef &edit = Declaration_Module::EVL_EDIT)
        edit->setByte(byte, value);
    Zevivav_6_Module::ParameterObject(byte).setValueNS(value);
    if (shownHook)
        shownHook(byte, value);
    if (send && !Declarations::GONOT)
        sendNrpn(nrpn, value);
}

}

namespace ControlLinks {

void showEditBuffer()
{
    const ProgramRef &edit = Declaration_Module::EVL_EDIT;
    if (!edit)
        return;
    Declarations::GonotGuard guard;
    // Reads go through byteAt, so a short edit buffer shows 0 for the bytes it lacks.
    for (int byte = 0; byte < Zevivav_6_Module::ParameterCount; ++byte) {
        Zevivav_6_Module::ParameterObject(byte).setValueNS(edit->byteAt(byte));
        if (shownHook)
            shownHook(byte, edit->byteAt(byte));
    }
}

}
