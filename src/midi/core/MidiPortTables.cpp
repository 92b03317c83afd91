#include "midi/core/MidiPortTables.h"

namespace MIDI_Module {

QStringList MIDIPORT_IN_NAME;
QStringList MIDIPORT_OUT_NAME;

}
