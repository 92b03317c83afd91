#pragma once

#include <QRect>
#include <QString>

#include <array>

class StepSequence;

// The rules of the rows under the piano roll that show and edit one step of
// the current track: the velocity lane, the velocity caption row and the
// tie row.
namespace StepRows {

// Stores a tie (0 or 1) of steps 1 to the last step of the sequence and
// sends it; true when it did (the first step is never tied).
bool Make_Change_Tie(StepSequence &seq, int layer, int track, int step, int tie);
// A tie row click: the step's tie the other way round, under the same rules.
bool Change_Tie(StepSequence &seq, int layer, int track, int step);

// The lane's velocity for a pointer height: 127 above the lane, 127 down to
// 1 over its rows, 0 below it.
int velocityAt(int y, int laneHeight);
// The step a lane press edits (a tied step's note starts earlier), or -1
// after the sequence.
int pressedStep(const StepSequence &seq, int layer, int track, int step);
// Stores and sends a velocity (send) or only announces it; false when there
// is nothing to do: values out of range, or a sent value the step has.
bool Set_Vel_Value(StepSequence &seq, int layer, int track, int step, int velocity, bool send);

// What one 30-pixel cell of the lane shows.
struct LaneCell {
    QRect bar;               // empty for a rest or a step after the sequence
    bool closingLine = false; // the note ends here
};
LaneCell laneCell(const StepSequence &seq, int layer, int track, int step, int laneHeight);

// What one cell of a caption row shows.
struct CaptionCell {
    QString text;
    bool closingLine = false;
};
CaptionCell velocityCaption(const StepSequence &seq, int layer, int track, int step);
CaptionCell tieCaption(const StepSequence &seq, int layer, int track, int step);

// The velocities a click in the velocity caption row switched off, by step
// (shared by all tracks): the next click on a rest there brings it back.
struct VelocityTags {
    std::array<int, 65> TAG {};
    // The velocity a click gives a step that has `current`.
    int toggled(int step, int current);
};

}
