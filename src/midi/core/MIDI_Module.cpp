/*
 * Defines the MIDI_Module port choices and switches, starting with ports 0, empty names and every
 * switch off.
 */
#include "midi/core/MIDI_Module.h"

namespace MIDI_Module {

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

}
