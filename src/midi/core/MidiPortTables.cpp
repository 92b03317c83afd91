/*
 * Defines the Midi namespace's input and output port name tables, empty at start.
 */
#include "midi/core/Midi.h"

namespace Midi {

QStringList InputPortNames;
QStringList OutputPortNames;

}
