#pragma once

#include <functional>

// Follows the instrument's MIDI clock while its sequencer runs, moving the
// play position of the sequencer window's step ruler once per step.
namespace MIDI_Module {

extern bool running_A;   // the follower runs
extern int run_Pos_A;    // clocks since the start of the sequence
extern int run_Tick_A;   // step of the clock just counted
extern int run_mTick_A;  // step last shown; kept across stop and start

void Runner_START();
void Runner_STOP();
// Counts one timing clock (F8); nothing while stopped.
void Runner_RUN_A();

// The last step of the sequence being followed; installed from above at
// set-up. Without it the sequence is one step long.
void setSequenceLength(std::function<int()> lastStep);

}
