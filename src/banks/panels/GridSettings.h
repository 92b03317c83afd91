#pragma once

#include "banks/core/ListGridModel.h"

#include <QColor>

#include <array>

// Everything in which the bank lists, the compact picker lists and the
// template lists differ: looks, column layout and how presses behave.
struct GridSettings {
    // The plain lists (snapshots, bank loader): drawn, but no preset of Set_Style.
    static constexpr int ListStyle = 2;

    int Style = 0;
    int Rows = 0;
    int RowHeight = 0;
    int Cols = 0;
    std::array<int, 6> ColWidth{};
    std::array<int, 6> TextSizes{};
    std::array<int, 6> TextLefts{};
    std::array<int, 6> TextTops{};
    std::array<QColor, 6> Color_Fore{};
    std::array<QColor, 6> Color_ForeSel{};
    QColor Color_Back = QColor(Qt::black);
    QColor Color_BackSel = QColor(Qt::black);
    QColor Color_Grid = QColor(Qt::black);

    // A press low in a row right of TextLefts[3] asks for the category menu.
    bool categoryHotZone = false;
    // A contextual click opens the row's menu instead of selecting it.
    bool contextMenuKeepsRow = false;
    // A press with a modifier key held starts a program drag.
    bool modifierDrag = false;
    // Program drags may be dropped on the grid.
    bool acceptsDrops = false;
    // A double click is reported instead of being a second selection.
    bool reportsDoubleClick = false;
    // Below the last row the fill covers the frame's sides and bottom.
    bool fillOverFrame = false;
    // Columns whose texts starting with "*" are drawn dimmed without it.
    std::array<bool, 6> dimmedColumns{};
    // Rows filled with these colours, even and odd, instead of the row picture.
    bool stripes = false;
    QColor Color_BackEven = QColor(Qt::white);
    QColor Color_BackOdd = QColor(Qt::white);
    // The column that shows the send sign in every listed row; -1 for none.
    int sendColumn = -1;
    ListGridModel::DownScroll downScroll = ListGridModel::DownScroll::RowPlusTop;

    // The program lists: 0 the bank list, 1 the compact two-column list;
    // any other style has no preset and draws nothing.
    static GridSettings program(int style);
    // The filter, arpeggiator and sequencer template lists.
    static GridSettings filterTemplates();
    static GridSettings arpTemplates();
    static GridSettings seqTemplates();
    // The snapshot list: number, name, category and the send sign.
    static GridSettings snapshots();
    // The bank loader's list: number, name and category on black.
    static GridSettings bankLoader();
};
