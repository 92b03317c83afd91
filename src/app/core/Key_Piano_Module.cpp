/*
 * Defines the keyboard-playing values, each zero until something sets it.
 */
#include "app/core/Key_Piano_Module.h"

namespace Key_Piano_Module {

int MIDIVolume = 0;
int octave = 0;
int MIDI_CH = 0;

}
