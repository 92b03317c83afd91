#pragma once

#include <QRect>

#include <cstdint>
#include <optional>

class StepSequence;

// The piano roll's grid: 64 steps of 30 pixels, 128 note rows of 10 pixels,
// note 127 on top, scrolled by whole steps (pLeft) and rows (pTop).
class NoteGrid {
public:
    static constexpr int StepWidth = 30;
    static constexpr int RowHeight = 10;

    int pLeft = 0;
    int pTop = 0;
    int Width = 0;
    int Height = 0;

    // Step and note under a point; divisions drop the fraction towards zero.
    int getCol(int x) const;
    int getRow(int y) const;
    int Max_HOR() const;
    int Max_VER() const;
    void setLeft(int left);
    void setTOP(int top);
    int stepLeft(int step) const;
    int noteTop(int note) const;
};

// One painted cell of a note: where, and the velocity of the note's first step.
struct NoteCell {
    QRect rect;
    int velocity = 0;
};

namespace NoteCells {

// The cell that track's note shows on step, or none (after the last step,
// no velocity, scrolled off at the top or far outside the surface).
std::optional<NoteCell> cellAt(const StepSequence &seq, int layer, const NoteGrid &grid, int track, int step);

// 0xRRGGBB: violet to red on the current track, dull to bright blue elsewhere.
std::uint32_t Track_Color(bool currentTrack, int velocity);

}
