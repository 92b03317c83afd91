#include "midi/core/Midi.h"

namespace Midi {

QStringList MIDIPORT_IN_NAME;
QStringList MIDIPORT_OUT_NAME;

}
