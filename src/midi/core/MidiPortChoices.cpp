/*
 * Defines the port tables and choices: every port index starts at -1 for none, names empty, and
 * only real-time control update on.
 */
#include "midi/core/MidiPortChoices.h"

namespace MIDI_Module {

QStringList MIDIPORT_IN_NAME;
QStringList MIDIPORT_OUT_NAME;

int MIDI_IN_NUMBER = -1;
int MIDI_OUT_NUMBER = -1;
int MIDI_KBD_NUMBER = -1;

QString MIDI_IN_STRING;
QString MIDI_OUT_STRING;
QString MIDI_KBD_STRING;

bool ClockOn = false;
bool RealTmCnt = true;
bool VsysexOn = false;

}
