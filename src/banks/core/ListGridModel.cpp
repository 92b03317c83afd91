/*
 * Keeps a list grid's selection row, first shown row and scroll-bar position consistent while the
 * height, row count, bar presses, drags, wheel turns and arrow keys change them. SetMax recomputes
 * Max and whether the bar shows, from Rows and the number of whole rows that fit. SetPosition
 * moves Value and makes TopIndex follow it, and the other movers end in it or in setTopIndex. With
 * RowHeight at 0 no rows count as visible, so the bar shows as soon as there is one row.
 */
#include "banks/core/ListGridModel.h"

#include <algorithm>

namespace {

// The track above and below the thumb: two 16-pixel arrows and the
// 42-pixel thumb leave height - 74 pixels for the thumb's top edge.
constexpr int ArrowHeight = 16;
constexpr int ThumbHeight = 42;
// Comes to 74 pixels.
constexpr int TrackSpare = 2 * ArrowHeight + ThumbHeight;

} // namespace

void ListGridModel::setHeight(int height)
{
    m_height = std::max(0, height);
    keepInsideRows();
}

void ListGridModel::setRows(int rows)
{
    Rows = std::max(0, rows);
    keepInsideRows();
}

void ListGridModel::keepInsideRows()
{
    // Row is only pulled down. With no rows it becomes -1.
    Row = std::min(Row, Rows - 1);
    SetMax();
    if (!scrollVisible) {
        TopIndex = 0;
        Value = 0;
        return;
    }
    // Value copies the clamped top, so the thumb matches the first shown row.
    TopIndex = std::clamp(TopIndex, 0, Max);
    Value = TopIndex;
}

int ListGridModel::visibleRows() const
{
    if (RowHeight <= 0)
        return 0;
    // Truncates. For example, a height of 100 with 18-pixel rows gives 5.
    return static_cast<int>(static_cast<double>(m_height) / RowHeight);
}

void ListGridModel::SetMax()
{
    Max = Rows - 1;
    const int visible = visibleRows();
    // For example, 20 rows with 5 visible show the bar with Max 16, two past the last full view.
    // With 5 rows, 4 >= 5 fails, so the bar is hidden and Max stays 4.
    scrollVisible = Rows - 1 >= visible;
    if (scrollVisible)
        Max = Rows - visible + 1;
}

void ListGridModel::setTopIndex(int row)
{
    const int visible = visibleRows();
    // The top is clamped to the same bound as Max. For example, 20 rows with 5 visible allow a top
    // of at most 16.
    if (Rows < visible || row < 0)
        TopIndex = 0;
    else
        TopIndex = std::min(row, Rows - visible + 1);
    SetMax();
}

bool ListGridModel::SetPosition(int position)
{
    // Compared both before and after clamping, so a request beyond the ends that lands on the
    // current position reports no change.
    if (position == Value)
        return false;
    position = std::max(0, std::min(position, Max));
    if (position == Value)
        return false;
    Value = position;
    SetMax();
    // Max is refreshed before the top follows Value.
    TopIndex = Value;
    return true;
}

bool ListGridModel::Increase(int step)
{
    // Clamps before SetPosition, so a step past either end stops at 0 or Max.
    return SetPosition(std::max(0, std::min(Value + step, Max)));
}

int ListGridModel::CalculateTop() const
{
    if (Max <= 0)
        return 0;
    // Pixels per position. For example, a height of 200 and Max 16 give 126 / 16 = 7.875, so Value
    // 8 puts the thumb 63 pixels down the track.
    const float step = static_cast<float>(m_height - TrackSpare) / static_cast<float>(Max);
    return std::max(0, static_cast<int>(static_cast<float>(Value) * step));
}

bool ListGridModel::Scroll_MouseDown(int y)
{
    if (!scrollVisible)
        return false;
    SetMax();
    const int top = CalculateTop();
    // The arrows page by LargeChange and the track around the thumb steps a fixed 10. Only a press
    // on the thumb returns true.
    if (y < ArrowHeight)
        Increase(-LargeChange);
    else if (y > m_height - ArrowHeight)
        Increase(LargeChange);
    else if (y < ArrowHeight + top)
        Increase(-10);
    else if (y > ArrowHeight + top + ThumbHeight)
        Increase(10);
    else
        return true;
    return false;
}

void ListGridModel::thumbDrag(int y)
{
    if (Max <= 0)
        return;
    const float step = static_cast<float>(m_height - TrackSpare) / static_cast<float>(Max);
    if (step <= 0.0f)
        return;
    // Measures from the thumb's centre below the top arrow. For example, y 100 with a step of
    // 7.875 gives (100 - 21 - 16) / 7.875 = 8.
    const float along = static_cast<float>(y - ThumbHeight / 2 - ArrowHeight);
    SetPosition(static_cast<int>(along / step));
}

void ListGridModel::wheel(bool overBar, int deltaY)
{
    if (!scrollVisible || deltaY == 0)
        return;
    // A negative delta means towardsEnd is 1. Over the bar this moves the position toward the end,
    // while elsewhere it lowers the top row.
    const int towardsEnd = deltaY < 0 ? 1 : -1;
    if (overBar) {
        Increase(towardsEnd);
        return;
    }
    setTopIndex(TopIndex - towardsEnd);
    // setTopIndex turns a negative top into 0, and SetPosition then brings Value to the new top.
    SetPosition(TopIndex);
}

bool ListGridModel::Increment(int step)
{
    if (Rows <= 0)
        return false;
    const int row = std::clamp(Row + step, 0, Rows - 1);
    if (row == Row)
        return false;
    Row = row;
    if (step < 0) {
        // Moving up scrolls one row only once the row has left above the top.
        if (row < TopIndex && TopIndex > 0)
            SetPosition(TopIndex - 1);
        return true;
    }
    // The index of the last whole row counted from the top.
    const int lastWhole = RowHeight > 0
        ? static_cast<int>(static_cast<double>(m_height) / RowHeight - 1) : 0;
    // With 18-pixel rows in 100 pixels, lastWhole is 4. At top 2, row 3 scrolls under RowPlusTop
    // (5 > 4), but under RowBelowView 3 - 2 = 1 does not scroll.
    const bool pastBottom = downScroll == DownScroll::RowPlusTop
        ? lastWhole < row + TopIndex
        : row - TopIndex > lastWhole;
    // Scrolling stops one short of Max.
    if ((pastBottom || row < TopIndex) && TopIndex + 1 < Max)
        SetPosition(TopIndex + 1);
    return true;
}

int ListGridModel::get_Row(int y) const
{
    if (Rows <= 0 || RowHeight <= 0)
        return -1;
    // Adds the top row to the offset. Points below the rows give the last row.
    const int row = static_cast<int>(TopIndex + static_cast<double>(y) / RowHeight);
    return std::clamp(row, 0, Rows - 1);
}

void ListGridModel::ListIndex(int row)
{
    // Rows past the end give the last row, and any negative row gives -1, meaning no selection.
    Row = row > Rows - 1 ? Rows - 1 : (row < 0 ? -1 : row);
}

void ListGridModel::ResetTopIndex()
{
    Row = -1;
    // -999 never equals the clamped position, so the following SetPosition always stores 0 and
    // refreshes Max and the top.
    Value = -999;
    setTopIndex(0);
    SetPosition(TopIndex);
    Row = -1;
}

int find_column(int x, const std::array<int, 6> &widths, int cols)
{
    int edge = 0;
    // Adds widths until x lies left of an edge, never reading past the six entries. For example,
    // widths 50, 200 and x 120 give column 1.
    for (int c = 0; c <= cols && c < static_cast<int>(widths.size()); ++c) {
        edge += widths[c];
        if (x < edge)
            return c;
    }
    return cols;
}
