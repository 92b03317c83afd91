#pragma once

// The sequencer bytes of the edit buffer (128-895): six tracks of 128 bytes,
// each its 64 note bytes (bit 7 the tie) then its 64 velocity bytes (on
// track 0 bit 7 is the length flag). Everything here reads or writes the
// edit buffer at the moment of the call; nothing keeps a copy.
namespace SequencerBytes {

constexpr int First = 128;
constexpr int Last = 895;
constexpr int Tracks = 6;
constexpr int Steps = 64;
constexpr int LastStepIndex = Steps - 1;
constexpr int TrackSize = 128;
constexpr int HiBit = 0x80;
constexpr int LowBits = 0x7F;
// The NRPN of a sequencer byte is its index plus this.
constexpr int NrpnOffset = 128;

constexpr int noteIndex(int track, int step) { return First + TrackSize * track + step; }
constexpr int velocityIndex(int track, int step) { return First + Steps + TrackSize * track + step; }
constexpr bool isSequencerByte(int index) { return index >= First && index <= Last; }

int byteAt(int index);
// Stores the low eight bits; indexes outside the sequencer bytes are dropped.
void store(int index, int value);
// Hands the byte as it now stands to the one parameter-change path: stored
// again with its parameter object, and sent as one NRPN unless the re-entry
// guard is up.
void send(int index);

// Last step of the sequence: the first step of track 0 whose length flag is
// clear, minus 1 (63 when all are set, -1 when step 0's is clear).
int lastStep(int track = 0);
// Tied steps directly after the step, looking no further than step 63.
int tiedStepsAfter(int track, int step);

}
