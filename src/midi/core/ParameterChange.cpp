/*
 * Defines the group and view-width values and SendParamChange, which stores a control's value in
 * the edit buffer and sends it as an NRPN.
 */
#include "midi/core/ParameterChange.h"

#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/SequencerSwitch.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"

namespace ParameterChange {

int LastChangedGroup = 0;
int ViewWidth = 0;

void reset()
{
    LastChangedGroup = 0;
    ViewWidth = 0;
}

namespace {
constexpr int ChooseFromMenu = 99;
constexpr int ArpeggiatorSwitchByte = 91;
}

void SendParamChange(int kind, int byte, int menu, int nrpn, int value, bool send)
{
    if (kind == ChooseFromMenu) {
        // A negative answer means the menu was dismissed, and the change is dropped.
        value = ParameterTable::Menu_Parameter(menu, 0, 0);
        if (value < 0)
            return;
    }
    // The arpeggiator and the sequencer exclude each other on the instrument.
    if (byte == ArpeggiatorSwitchByte && value > 0)
        SequencerSwitch::Set_Sequencer_OnOff(0, 0, false);
    // The value is stored before any sending, so the edit buffer changes even when nothing goes
    // out.
    SharedState::EditBuffer->SetParamChange(byte, value);
    // NoEcho is set while received values are applied, so they are not sent back.
    if (!AppGlobals::NoEcho && send)
        Midi::Send_NRPN(nrpn, value);
}

}
