#pragma once

#include <array>

// Rows, selection and scroll state of an owner-drawn list grid, apart from
// its painting: the scroll bar's position `Value` runs 0..`Max` and the
// first row shown, `TopIndex`, follows it. Heights are the grid's pixels.
class ListGridModel {
public:
    // How the down arrow decides to scroll: the bank lists compare the sum
    // of the new row and the top row with the last whole row (so a scrolled
    // list scrolls at every press); the template lists compare their
    // difference (the list scrolls only when the row leaves the view).
    enum class DownScroll { RowPlusTop, RowBelowView };

    int Rows = 0;
    int RowHeight = 0;
    int Row = -1;
    int TopIndex = 0;
    int Value = 0;
    int Max = 100;
    int LargeChange = 10;
    bool scrollVisible = false;
    DownScroll downScroll = DownScroll::RowPlusTop;

    // Changing the height or the number of rows keeps the top row, the
    // position and the selection inside the new rows.
    void setHeight(int height);
    int height() const { return m_height; }
    void setRows(int rows);

    // Whole rows that fit.
    int visibleRows() const;

    void SetMax();
    void setTopIndex(int row);
    // False when the position stays as it was.
    bool SetPosition(int position);
    bool Increase(int step);
    // The thumb's offset inside the track (0..height - 74).
    int CalculateTop() const;

    // A press in the scroll-bar zone; true when it is on the thumb, which
    // the following drags then move.
    bool Scroll_MouseDown(int y);
    void thumbDrag(int y);
    // One row per turn; over the bar the sense is reversed.
    void wheel(bool overBar, int deltaY);

    // Moves the selection one row; true when `Row` changed.
    bool Increment(int step);
    // The row under a point, the last row below the rows, -1 with no rows.
    int get_Row(int y) const;

    void ListIndex(int row);
    void ResetTopIndex();

private:
    void keepInsideRows();

    int m_height = 0;
};

// The column under x: the first whose right edge lies beyond x, else `cols`.
int find_column(int x, const std::array<int, 6> &widths, int cols);
