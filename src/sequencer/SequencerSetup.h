#pragma once

// Creates the sequence model at start-up and installs the openers of the
// sequencer's functions window and the diagnostic windows.
namespace SequencerSetup {

void install();

}
