#include "midi/core/MIDI_Module.h"

namespace MIDI_Module {

QStringList MIDIPORT_IN_NAME;
QStringList MIDIPORT_OUT_NAME;

}
