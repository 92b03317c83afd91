/*
 * Defines the Midi namespace's port choices, switches, transfer job and update bytes, and reset(),
 * which returns them, the receive state, clock follower, port tables and setup flag to their start
 * values.
 */
#include "midi/core/Midi.h"

namespace Midi {

int InstrumentInPort = 0;
int InstrumentOutPort = 0;
int KeyboardInPort = 0;
QString InstrumentInName;
QString KeyboardInName;
QString InstrumentOutName;
bool ClockThru = false;
bool RealTimeUpdate = false;
bool VirtualInputSysex = false;
int TransferJobType = 0;
QByteArray OSUpdateBytes;

void reset()
{
    InstrumentInPort = InstrumentOutPort = KeyboardInPort = 0;
    InstrumentInName.clear();
    KeyboardInName.clear();
    InstrumentOutName.clear();
    ClockThru = RealTimeUpdate = VirtualInputSysex = false;
    TransferJobType = 0;
    // This also empties the parameter queue and drops any partial sysex, running status and NRPN
    // registers.
    resetReceiveState();
    FollowerRunning = false;
    FollowerClock = FollowerStep = FollowerShownStep = 0;
    InputPortNames.clear();
    OutputPortNames.clear();
    MidiSetupOpened = 0;
    OSUpdateBytes.clear();
}

}
