/*
 * Builds the GridSettings presets. fiveColumns is the base for the bank list and the three
 * template lists, and templates only moves their last texts and sets the dimming. plainList is the
 * base for the striped snapshot and bank-loader lists. program returns the style 0 or 1 preset.
 * Any other style gets default settings with only Style and the two shared press flags set, and no
 * rows.
 */
#include "banks/panels/GridSettings.h"

namespace {

// Sets both the normal and the selected text colour of one column.
void setColumn(GridSettings &s, int column, QRgb fore, QRgb selected)
{
    s.Color_Fore[column] = QColor(fore);
    s.Color_ForeSel[column] = QColor(selected);
}

// Sets the selected-row and grid-line colours that the dark lists share.
void setRowColours(GridSettings &s)
{
    s.Color_BackSel = QColor(0x4E4E4E);
    s.Color_Grid = QColor(0x7C7C7C);
}

// The five-column look shared by the bank list and the template lists.
GridSettings fiveColumns()
{
    // Cols is 4 but paintRow draws columns 0 to Cols, so five texts show. Their widths total 360.
    // Column 4's colours are left for each caller to set.
    GridSettings s;
    s.Cols = 4;
    s.RowHeight = 46;
    s.ColWidth = {40, 140, 140, 20, 20, 0};
    s.TextSizes = {12, 12, 11, 10, 10, 0};
    setColumn(s, 0, 0xEFEFEF, 0xFFFFFF);
    setColumn(s, 1, 0xEFEFEF, 0xFFFFFF);
    setColumn(s, 2, 0x61D0DA, 0x61D0DA);
    setColumn(s, 3, 0xF0D6B3, 0xFFFFFF);
    setRowColours(s);
    return s;
}

// The template lists differ only in where their last three texts stand,
// the colour of the last one and which texts may be dimmed.
GridSettings templates(std::array<int, 6> lefts, std::array<int, 6> tops, QRgb lastFore,
                       QRgb lastSelected, bool dimThird)
{
    // Every template list keeps the row on a contextual click and uses RowBelowView scrolling.
    // Column 4 is always dimmable, but column 3 only when dimThird is set, as for the arpeggiator
    // list.
    GridSettings s = fiveColumns();
    s.contextMenuKeepsRow = true;
    s.downScroll = ListGridModel::DownScroll::RowBelowView;
    s.TextLefts = lefts;
    s.TextTops = tops;
    setColumn(s, 4, lastFore, lastSelected);
    s.dimmedColumns[3] = dimThird;
    s.dimmedColumns[4] = true;
    return s;
}

} // namespace

// Starts from default settings, so a style other than 0 or 1 ends with Rows 0 and no colours.
GridSettings GridSettings::program(int style)
{
    GridSettings s;
    if (style == 0) {
        s = fiveColumns();
        s.Rows = 100;
        s.TextLefts = {6, 6, 116, 150, 180, 0};
        s.TextTops = {13, 27, 41, 13, 13, 0};
        setColumn(s, 4, 0xE85757, 0xE85757);
        s.categoryHotZone = true;
        s.contextMenuKeepsRow = true;
        s.acceptsDrops = true;
    } else if (style == 1) {
        // Cols 1 draws two texts: the number at x 4 and the name at x 64.
        s.Cols = 1;
        s.Rows = 99;
        s.RowHeight = 22;
        s.ColWidth = {40, 140, 0, 0, 0, 0};
        s.TextSizes = {12, 12, 0, 0, 0, 0};
        s.TextLefts = {4, 64, 0, 0, 0, 0};
        s.TextTops = {13, 13, 0, 0, 0, 0};
        setColumn(s, 0, 0xEFEFEF, 0xFFFFFF);
        setColumn(s, 1, 0x5BD3F7, 0x5BD3F7);
        setRowColours(s);
        s.fillOverFrame = true;
    }
    s.Style = style;
    s.modifierDrag = true;
    s.reportsDoubleClick = true;
    return s;
}

GridSettings GridSettings::filterTemplates()
{
    return templates({6, 6, 100, 180, 180, 0}, {13, 27, 41, 17, 32, 0}, 0xF0D6B3, 0xFFFFFF, false);
}

GridSettings GridSettings::arpTemplates()
{
    return templates({6, 6, 90, 170, 170, 0}, {13, 27, 41, 17, 32, 0}, 0xF0D6B3, 0xFFFFFF, true);
}

GridSettings GridSettings::seqTemplates()
{
    return templates({6, 6, 116, 150, 184, 0}, {13, 27, 41, 13, 16, 0}, 0xE85757, 0xE85757, false);
}

namespace {

// Cols 2 draws three texts. Stripes replace the row picture and ListStyle keeps paintEvent
// drawing.
GridSettings plainList(std::array<int, 6> widths, std::array<int, 6> lefts)
{
    GridSettings s;
    s.Style = GridSettings::ListStyle;
    s.Cols = 2;
    s.RowHeight = 20;
    s.ColWidth = widths;
    s.TextLefts = lefts;
    s.TextSizes = {12, 12, 12, 0, 0, 0};
    s.TextTops = {14, 14, 14, 0, 0, 0};
    s.stripes = true;
    s.contextMenuKeepsRow = true;
    s.reportsDoubleClick = true;
    return s;
}

} // namespace

GridSettings GridSettings::snapshots()
{
    GridSettings s = plainList({38, 160, 98, 55, 0, 0}, {4, 42, 202, 0, 0, 0});
    // With sendColumn 3, paintRow puts the send sign at x 38 + 160 + 98 + 2 = 298 in each row.
    s.Cols = 3;
    for (int c = 0; c < 3; ++c)
        setColumn(s, c, 0x000000, 0x000000);
    s.Color_BackEven = QColor(0xF1F6FE);
    s.Color_BackOdd = QColor(0xFFFFFF);
    s.Color_Back = QColor(0xFFFFFF);
    s.Color_BackSel = QColor(0xB5D5FF);
    s.Color_Grid = QColor(0xC8C8C8);
    s.sendColumn = 3;
    return s;
}

GridSettings GridSettings::bankLoader()
{
    // The row height and text tops are tightened from plainList's 20 and 14 to 18 and 13.
    GridSettings s = plainList({50, 140, 140, 0, 0, 0}, {4, 54, 194, 0, 0, 0});
    s.RowHeight = 18;
    s.TextTops = {13, 13, 13, 0, 0, 0};
    setColumn(s, 0, 0xB58B0F, 0x000000);
    setColumn(s, 1, 0x0AD2F5, 0x000000);
    setColumn(s, 2, 0x6098D7, 0x000000);
    // Even, odd and plain backgrounds are all black, so the stripes show as one black fill.
    s.Color_BackEven = s.Color_BackOdd = s.Color_Back = QColor(Qt::black);
    s.Color_BackSel = QColor(0x6A8FC8);
    s.Color_Grid = QColor(Qt::black);
    return s;
}
