#pragma once

#include "support/MidiTestBench.h"

#include <QList>
#include <QPair>

// A fresh sequencer for one test: the MIDI bench (recorded output), an
// empty undo history, a new sequence model and view state, and an edit
// buffer whose sequencer bytes are all 0 (no step in the sequence).
class SequencerTestState : public MidiTestBench {
public:
    SequencerTestState();
    ~SequencerTestState();

    // Bytes 128-895 of the edit buffer.
    static QByteArray sequencerBytes();
    static void setByte(int index, int value);
    static int byte(int index);
    // Sets the length flags of track 0 for steps 0-last and clears the rest,
    // keeping the velocities.
    static void setLastStep(int last);
    // The edit buffer becomes the program's data (1024 bytes).
    static void loadProgram(const QByteArray &data);

    // The recorded messages read as NRPNs (number, value); every message
    // must be one of the four control changes of an NRPN.
    QList<QPair<int, int>> sentNrpns() const;
};
