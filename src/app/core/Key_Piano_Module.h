#pragma once

// Playing the instrument from the computer keyboard: the values the
// settings file and start-up set.
namespace Key_Piano_Module {

extern int MIDIVolume; // note velocity of the computer-keyboard and on-screen pianos
extern int octave;     // base note of the computer-keyboard piano
extern int MIDI_CH;    // global MIDI channel, 0-15

}
