#pragma once

#include "Seed.h"
#include "Voice.h"

// The sequencer bytes: note of track t, step s at 128 + 128 t + s (bit 7 ties
// it to the step before), velocity at 192 + 128 t + s (0 = no note); bit 7 of
// track 0's velocities marks the steps inside the sequence.
namespace Sequences {

constexpr int Tracks = 6;
constexpr int Steps = 64;

// Sixteen steps of middle C at one velocity on track 0; the other tracks silent.
void writePlain(Voice &voice);

// A phrase in a minor mode over 8 to 64 steps: a line with rests and ties on
// track 0, fifths and octaves on track 1, sparse accents on track 2.
void writePhrase(Voice &voice, Seed &seed);

}
