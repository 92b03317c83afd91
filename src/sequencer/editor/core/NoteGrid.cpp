/*
 * Converts between surface pixels and steps and notes for the piano roll, and keeps the scroll
 * offsets within range. It also decides which cell and colour each track's note gets when painted.
 * cellAt always reads the pitch and velocity from the note's first step.
 */
#include "sequencer/editor/core/NoteGrid.h"

#include "sequencer/model/StepSequence.h"

#include <algorithm>

int NoteGrid::getCol(int x) const
{
    // The step is capped at 63 but not floored, so a negative x gives a negative step.
    return std::min(x / StepWidth + pLeft, 63);
}

int NoteGrid::getRow(int y) const
{
    // With pTop 0 and y 25, the row is 127 - 2 = 125. Results below 0 are raised to 0.
    return std::max(127 - y / RowHeight - pTop, 0);
}

int NoteGrid::Max_HOR() const
{
    // With Width 600, 20 steps fit, so the left scroll can go up to step 44.
    return 64 - Width / StepWidth;
}

int NoteGrid::Max_VER() const
{
    return 128 - Height / RowHeight;
}

void NoteGrid::setLeft(int left)
{
    // The offset is clamped to 0..Max_HOR(). It is 0 when the surface is wider than all 64 steps.
    pLeft = std::max(left >= Max_HOR() ? Max_HOR() : left, 0);
}

void NoteGrid::setTOP(int top)
{
    pTop = std::max(top >= Max_VER() ? Max_VER() : top, 0);
}

int NoteGrid::stepLeft(int step) const
{
    return StepWidth * (step - pLeft);
}

int NoteGrid::noteTop(int note) const
{
    return RowHeight * (127 - note - pTop);
}

namespace NoteCells {

std::optional<NoteCell> cellAt(const StepSequence &seq, int layer, const NoteGrid &grid, int track, int step)
{
    if (step > seq.SequencerLen(layer, 0))
        return std::nullopt;
    const bool tied = seq.is_Tie(layer, track, step);
    const int root = tied ? seq.find_TieRoot(layer, track, step) : step;
    const int left = grid.stepLeft(step);
    const int top = grid.noteTop(seq.get_Value_Note(layer, track, root));
    const int velocity = seq.get_Value_Vel(layer, track, root);
    // Cells up to about a step outside either side are still returned, so notes crossing the
    // surface edges are painted partly.
    if (left < -31 || left + 1 >= grid.Width + 30 || top + 1 < 0 || velocity == 0)
        return std::nullopt;
    // A tied cell covers the grid line and joins the cell before it.
    const QRect rect = tied ? QRect(left - 1, top + 2, 30, 7) : QRect(left + 2, top + 2, 27, 7);
    return NoteCell {rect, velocity};
}

std::uint32_t Track_Color(bool currentTrack, int velocity)
{
    const std::uint32_t v = std::clamp(velocity, 0, 127);
    const std::uint32_t dim = (128 - v) / 2;
    // For example, velocity 100 gives dim 14. On the current track that is 0xE40E37, and elsewhere
    // it is 0x0E0EE4.
    if (currentTrack)
        return ((v + 128) << 16) | (dim << 8) | (255 - 2 * v);
    return (dim << 16) | (dim << 8) | (v + 128);
}

}
