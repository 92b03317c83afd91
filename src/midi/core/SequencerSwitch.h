#pragma once

#include "model/ParameterTable.h"

// The instrument's sequencer run switch: the switch on the top display, the
// edit buffer's run state and the clock follower move together.
namespace SequencerSwitch {

// The NRPN number of the run switch on the wire.
constexpr int SequencerRunNrpn = 1088;

// value 0 switches off, any other on; with send the instrument is told
// through NRPN 1088. The first argument is not used.
void Set_Sequencer_OnOff(int unused, int value, bool send);

}
