#include "midi/core/SequencerSwitch.h"

#include "app/core/Declaration_Module.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/MidiEvents.h"

namespace Zevivav_6_Module {

void Set_Sequencer_OnOff(int, int value, bool send)
{
    Seq_ONOFF_Value = value;
    emit MidiEvents::instance().sequencerSwitchChanged(value);
    Declaration_Module::EVL_EDIT->SequencerState = value;
    if (value != 0)
        MIDI_Module::Runner_START();
    else
        MIDI_Module::Runner_STOP();
    if (send)
        MIDI_Module::Send_NRPN(SequencerRunNrpn, Seq_ONOFF_Value);
}

}
