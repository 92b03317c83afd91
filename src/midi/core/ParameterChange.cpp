#include "midi/core/ParameterChange.h"

#include "app/core/Declaration_Module.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/SequencerSwitch.h"
#include "model/Declarations.h"
#include "model/Zevivav_6_Module.h"

namespace ParameterChange {

int CurParNo = 0;
int EditWidth = 0;

void reset()
{
    CurParNo = 0;
    EditWidth = 0;
}

namespace {
constexpr int ChooseFromMenu = 99;
constexpr int ArpeggiatorSwitchByte = 91;
}

void SendParamChange(int kind, int byte, int menu, int nrpn, int value, bool send)
{
    if (kind == ChooseFromMenu) {
        value = Zevivav_6_Module::Menu_Parameter(menu, 0, 0);
        if (value < 0)
            return;
    }
    // The arpeggiator and the sequencer exclude each other on the instrument.
    if (byte == ArpeggiatorSwitchByte && value > 0)
        Zevivav_6_Module::Set_Sequencer_OnOff(0, 0, false);
    Declaration_Module::EVL_EDIT->SetParamChange(byte, value);
    if (!Declarations::GONOT && send)
        MIDI_Module::Send_NRPN(nrpn, value);
}

}
