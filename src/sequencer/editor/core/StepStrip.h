#pragma once

#include <algorithm>

// A strip of step cells level with the piano roll (ruler, velocity lane,
// caption rows): 30 pixels a step, scrolled by whole steps. Unlike the
// surface, a point right of step 63 gives a step after it.
struct StepStrip {
    static constexpr int StepWidth = 30;

    int pLeft = 0;
    int Width = 0;

    int getCol(int x) const { return pLeft + x / StepWidth; }
    int Max_HOR() const { return 64 - Width / StepWidth; }
    void setLeft(int left) { pLeft = std::max(std::min(left, Max_HOR()), 0); }
    int stepLeft(int step) const { return StepWidth * (step - pLeft); }
};

// The note-name column's rows, level with the piano roll's: 10 pixels a
// note, scrolled by whole rows.
struct NoteStrip {
    static constexpr int RowHeight = 10;

    int pTop = 0;
    int Height = 0;

    int Max_VER() const { return 128 - Height / RowHeight; }
    void setTOP(int top) { pTop = std::max(std::min(top, Max_VER()), 0); }
};
