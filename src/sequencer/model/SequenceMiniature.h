#pragma once

#include <array>

class SequenceViews;

// One cell of the sequence miniature: what one step of one track held at the
// last reading (the first step of a sounding note, its pitch and length).
class MiniatureCell {
public:
    int Velocity = 0;
    int LAYER = 0;
    int TRACK = 0;
    int STP = 0;
    int noteValue = 0;
    bool ON = false;
    int uWIDTH = 1;

    void initialize(int layer, int track, int step);
    void setNote(SequenceViews &view);
    // In the piano roll's unscrolled pixels: the point lies on the note.
    bool isMe(const SequenceViews &view, int x, int y);
};

// The off-screen model of one layer's sequence. The editor uses it to find
// the highest note that sounds in the sequence, which it scrolls to the top.
class SequenceMiniature {
public:
    int LAYER = 0;
    std::array<std::array<MiniatureCell, 64>, 6> NOTE {}; // [track][step]
    int Max_Width = 378;
    int Max_Height = 640;
    int Most_Top_Note = 1;

    void Initialise_SURF(int layer, SequenceViews *view);
    // Reads the cells of steps 0..lastStep again.
    void SETNOTES(int lastStep);
    // The highest note starting a sounding note within steps 0..lastStep, at least 1.
    int Center_it(int lastStep);

private:
    SequenceViews *m_view = nullptr;
};
