/*
 * Holds the rules for the strips beneath the piano roll: the velocity lane, the velocity caption
 * row and the tie row. Each function reads one step of one track from the sequence. Tied steps are
 * resolved to their note's first step for velocity. Tie and velocity edits are checked against
 * step and value ranges, and against the sequence's length, before they are sent.
 */
#include "sequencer/editor/core/StepRows.h"

#include "sequencer/model/StepSequence.h"

#include <algorithm>

namespace StepRows {

namespace {
constexpr int LastStep = 63;
constexpr int CellWidth = 30;

bool afterSequence(const StepSequence &seq, int layer, int step)
{
    return step > seq.SequencerLen(layer, 0);
}

// The note ends at step: nothing tied follows it.
bool endsAt(const StepSequence &seq, int layer, int track, int step)
{
    return step == LastStep || !seq.is_Tie(layer, track, step + 1);
}
}

bool Make_Change_Tie(StepSequence &seq, int layer, int track, int step, int tie)
{
    // Step 0 is rejected, so the first step can never be tied.
    if (step <= 0 || step > LastStep || afterSequence(seq, layer, step) || tie < 0 || tie > 1)
        return false;
    seq.Send_Sequencer_Tie(layer, track, step, tie);
    return true;
}

bool Change_Tie(StepSequence &seq, int layer, int track, int step)
{
    if (step < 0 || step > LastStep)
        return false;
    // Change_Tie flips the step's tie, with Make_Change_Tie's checks still applied.
    return Make_Change_Tie(seq, layer, track, step, seq.is_Tie(layer, track, step) ? 0 : 1);
}

int velocityAt(int y, int laneHeight)
{
    if (y > laneHeight)
        return 0;
    if (y < 0)
        return 127;
    // For example, y 27 inside the lane gives velocity 100.
    return std::max(127 - y, 0);
}

int pressedStep(const StepSequence &seq, int layer, int track, int step)
{
    if (step < 0 || afterSequence(seq, layer, step))
        return -1;
    // A press on a tied step edits the note's first step, which holds its velocity.
    if (step <= LastStep && seq.is_Tie(layer, track, step))
        return seq.find_TieRoot(layer, track, step);
    return step;
}

bool Set_Vel_Value(StepSequence &seq, int layer, int track, int step, int velocity, bool send)
{
    if (velocity < 0 || velocity > 127 || step < 0 || step > LastStep)
        return false;
    // Without send, the step is neither stored nor compared, and the value is only reported as
    // valid.
    if (!send)
        return true;
    if (velocity == seq.get_Value_Vel(layer, track, step))
        return false;
    seq.Send_Sequencer_Velocity(layer, track, step, velocity);
    return true;
}

LaneCell laneCell(const StepSequence &seq, int layer, int track, int step, int laneHeight)
{
    if (afterSequence(seq, layer, step))
        return {};
    const bool tied = seq.is_Tie(layer, track, step);
    const int root = tied ? seq.find_TieRoot(layer, track, step) : step;
    const int velocity = seq.get_Value_Vel(layer, track, root);
    if (velocity == 0)
        return {};
    // The integer division makes each velocity unit laneHeight/127 pixels. With a lane 127 high,
    // velocity 100 gives a bar 100 high.
    const int height = velocity * (laneHeight / 127);
    const bool ends = endsAt(seq, layer, track, step);
    // One unbroken bar from x 8 of the note's first cell to x 21 of its last.
    const int left = tied ? 0 : 8;
    const int right = ends ? 22 : CellWidth;
    return {QRect(left, laneHeight - height, right - left, height), ends};
}

CaptionCell velocityCaption(const StepSequence &seq, int layer, int track, int step)
{
    // The velocity caption appears only on a note's first step.
    if (afterSequence(seq, layer, step) || seq.is_Tie(layer, track, step))
        return {};
    const int velocity = seq.get_Value_Vel(layer, track, step);
    if (velocity == 0)
        return {};
    return {QString::number(velocity), endsAt(seq, layer, track, step)};
}

CaptionCell tieCaption(const StepSequence &seq, int layer, int track, int step)
{
    if (afterSequence(seq, layer, step))
        return {};
    if (seq.is_Tie(layer, track, step))
        return {QStringLiteral("ON"), true};
    // Each tie caption closes its cell. "." marks a note start and "--" marks a rest.
    return {seq.is_Note(layer, track, step) ? QStringLiteral(".") : QStringLiteral("--"), true};
}

int VelocityTags::toggled(int step, int current)
{
    // A click on a step with a velocity saves it in TAG and silences the step. A later click
    // restores the saved value, or 100 if nothing was saved. For example, 90 becomes 0 and then 90
    // again.
    if (current >= 1) {
        TAG[step] = current;
        return 0;
    }
    return TAG[step] > 0 ? TAG[step] : 100;
}

}
