/*
 * Fills the miniature's 6×64 cells from the view state's readers and finds the highest note that
 * starts a sounding note. Initialise_SURF has to run first, because it sets the view pointer that
 * SETNOTES uses. Center_it reads the cells again and then scans them.
 */
#include "sequencer/model/SequenceMiniature.h"

#include "sequencer/model/SequenceViews.h"

#include <algorithm>

namespace {
constexpr int Steps = 64;
constexpr int Tracks = 6;
}

void MiniatureCell::initialize(int layer, int track, int step)
{
    LAYER = layer;
    TRACK = track;
    STP = step;
}

void MiniatureCell::setNote(SequenceViews &view)
{
    // ON and the pitch are cleared first, so steps past the length and tied continuation steps
    // read as empty.
    ON = false;
    noteValue = 0;
    if (STP > view.SequencerLen(LAYER, 0) || view.is_Tie(LAYER, TRACK, STP))
        return;
    uWIDTH = 1;
    // The width counts the step plus its tied steps: step 10 with steps 11 and 12 tied gives 3.
    // The guard at 62 keeps STP + 1 within step 63.
    if (STP <= Steps - 2 && view.is_Tie(LAYER, TRACK, STP + 1))
        uWIDTH += view.get_NoteLength(LAYER, TRACK, STP);
    noteValue = view.get_Value_Note(LAYER, TRACK, STP);
    Velocity = view.get_Value_Vel(LAYER, TRACK, STP);
    ON = Velocity > 0;
}

bool MiniatureCell::isMe(const SequenceViews &view, int x, int y)
{
    if (!ON)
        return false;
    // The pitch is read again so a note changed since the last reading is hit at its current row.
    // Steps are 30 px wide and rows 10 px high, counted down from 1270: note 60 has its top at
    // 670.
    noteValue = view.get_Value_Note(LAYER, TRACK, STP);
    const int left = 30 * STP;
    const int top = 1270 - 10 * noteValue;
    return x >= left && x <= left + 30 * uWIDTH && y >= top && y <= top + 10;
}

void SequenceMiniature::Initialise_SURF(int layer, SequenceViews *view)
{
    LAYER = layer;
    m_view = view;
    for (int step = 0; step < Steps; ++step) {
        for (int track = 0; track < Tracks; ++track)
            NOTE[track][step].initialize(layer, track, step);
    }
    Max_Width = 378;
    Max_Height = 640;
}

void SequenceMiniature::SETNOTES(int lastStep)
{
    Most_Top_Note = 1;
    for (int step = 0; step <= std::min(lastStep, Steps - 1); ++step) {
        for (int track = 0; track < Tracks; ++track)
            NOTE[track][step].setNote(*m_view);
    }
}

int SequenceMiniature::Center_it(int lastStep)
{
    SETNOTES(lastStep);
    int top = 1;
    // Cells after lastStep keep older values and are not scanned; top starting at 1 makes 1 the
    // smallest result.
    for (int step = 0; step <= std::min(lastStep, Steps - 1); ++step) {
        for (int track = 0; track < Tracks; ++track) {
            const MiniatureCell &cell = NOTE[track][step];
            if (cell.ON && top < cell.noteValue)
                top = cell.noteValue;
        }
    }
    return top;
}
