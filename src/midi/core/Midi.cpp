#include "midi/core/Midi.h"

namespace Midi {

int MIDI_IN_NUMBER = 0;
int MIDI_OUT_NUMBER = 0;
int MIDI_KBD_NUMBER = 0;
QString MIDI_IN_STRING;
QString MIDI_KBD_STRING;
QString MIDI_OUT_STRING;
bool ClockOn = false;
bool RealTmCnt = false;
bool VsysexOn = false;
int Receive_TYPE = 0;
QByteArray SYSEXSTR;

void reset()
{
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING.clear();
    MIDI_KBD_STRING.clear();
    MIDI_OUT_STRING.clear();
    ClockOn = RealTmCnt = VsysexOn = false;
    Receive_TYPE = 0;
    resetReceiveState();
    running_A = false;
    run_Pos_A = run_Tick_A = run_mTick_A = 0;
    MIDIPORT_IN_NAME.clear();
    MIDIPORT_OUT_NAME.clear();
    Win_MIDI_IO = 0;
    SYSEXSTR.clear();
}

}
