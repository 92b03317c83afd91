#pragma once

#include <QString>

// The MIDI layer's port choices and switches that the settings files keep.
namespace MIDI_Module {

extern int MIDI_IN_NUMBER;   // instrument input port
extern int MIDI_OUT_NUMBER;  // instrument output port
extern int MIDI_KBD_NUMBER;  // controller-keyboard input port
extern QString MIDI_IN_STRING;
extern QString MIDI_KBD_STRING;
extern QString MIDI_OUT_STRING;
extern bool ClockOn;         // MIDI clock thru
extern bool RealTmCnt;       // real-time control update
extern bool VsysexOn;        // sysex from the virtual input
extern int Receive_TYPE;     // -1 while no bank transfer is under way

// Every value of the MIDI layer (ports chosen, switches, the receive
// filter, the clock follower, the port lists) back to its start value.
void reset();

}
