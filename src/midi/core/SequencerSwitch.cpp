/*
 * Sets the sequencer run switch. It stores the value in ParameterTable and in the edit buffer,
 * announces it, starts or stops the clock follower, and sends the NRPN if asked.
 */
#include "midi/core/SequencerSwitch.h"

#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"

namespace SequencerSwitch {

void Set_Sequencer_OnOff(int, int value, bool send)
{
    ParameterTable::SequencerRunValue = value;
    emit MidiEvents::instance().sequencerSwitchChanged(value);
    // EditBuffer is used without a check, so it must exist before this is called.
    SharedState::EditBuffer->SequencerState = value;
    if (value != 0)
        Midi::Runner_START();
    else
        Midi::Runner_STOP();
    if (send)
        Midi::Send_NRPN(SequencerRunNrpn, ParameterTable::SequencerRunValue);
}

}
