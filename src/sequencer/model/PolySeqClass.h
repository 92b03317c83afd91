#pragma once

// View state of the step sequencer.
class PolySeqClass {
public:
    int SeqLen_A = 0; // index 0-63 of the sequence's last step
};
