#pragma once

#include <QString>
#include <QStringList>

// The port tables of the last enumeration and the ports chosen for the
// instrument and the controller keyboard. A port index is a position in the
// latest tables; only the name finds a port again from one run to the next.
namespace MIDI_Module {

extern QStringList MIDIPORT_IN_NAME;  // input port i is entry i
extern QStringList MIDIPORT_OUT_NAME; // output port i is entry i

extern int MIDI_IN_NUMBER;  // instrument input, -1 none
extern int MIDI_OUT_NUMBER; // instrument output, -1 none
extern int MIDI_KBD_NUMBER; // controller-keyboard input, -1 none

// Names of the ports last activated; kept in the MIDI settings file.
extern QString MIDI_IN_STRING;
extern QString MIDI_OUT_STRING;
extern QString MIDI_KBD_STRING;

extern bool ClockOn;   // system messages from the controller and the virtual input go to the instrument
extern bool RealTmCnt; // editor's controls follow the instrument in real time
extern bool VsysexOn;  // sysex from the virtual input goes to the instrument

}
