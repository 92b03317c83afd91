/*
 * Builds the exclusion panel: a three-column table of generator rows (number, tick, name), an LED
 * box per parameter group down the left, and the Reset, Add to Lib and Write buttons. The
 * exclusions themselves live in GEN_OBJ; row clicks and ticks call set_ParFilter, box clicks call
 * set_ButFilter and then set every row of that group, and the table's ticks only mirror that
 * state. m_codeSetsGrid marks ticks made by code so the itemChanged handler does not feed them
 * back into GEN_OBJ. The constructor builds the grid before filling it and fits the scroller last,
 * so the scroller's range sees the final row count.
 */
#include "soundtools/ExcludedParametersList.h"

#include "app/core/SharedState.h"
#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "controls/ScrollBars.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"
#include "programs/WriteProgramDialog.h"
#include "soundtools/AddToLibraryWindow.h"
#include "ui/AppFont.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int GridTop = 57;
constexpr int GridLeft = 160;
constexpr int RowHeight = 18;
constexpr int CheckColumn = 1;
constexpr int ButtonCommand = 9999;
constexpr int ButtonStyle = 202;
// LoadPref reads GF_BUTSET only for box keys up to this value; every key in Boxes, including the
// name box 100, is within it.
constexpr int HighestBox = 120;
constexpr int SmallestHeight = 10;
constexpr QRgb TextColour = 0xF7F7F7;

// box is the key in EXCLF, the index given to set_ButFilter and the vertical slot; group is
// matched against GenPar_Group; a non-null fixedLabel replaces the group's name as the caption.
struct BoxEntry {
    int box;
    int group;
    const char *fixedLabel;
};

// Box order and group order differ (box 3 drives group 10, box 6 drives group 3), so
// ExcludeParameters always receives both values.
constexpr BoxEntry Boxes[] = {
    {0, 1, nullptr},   {1, 2, nullptr},   {2, 4, nullptr},   {3, 10, nullptr},
    {4, 11, nullptr},  {5, 12, nullptr},  {6, 3, nullptr},   {7, 7, "LOW FREQUENCY OSC"},
    {8, 9, nullptr},   {9, 8, nullptr},   {10, 5, "DISTORTION"}, {11, 16, nullptr},
    {12, 6, nullptr},  {13, 13, nullptr}, {14, 14, nullptr}, {15, 15, nullptr},
    {16, 19, nullptr}, {17, 17, nullptr}, {100, 100, "PROGRAM NAME"},
};

constexpr int NameBox = 100;

// Worked numbers: box 0 sits at 57, box 3 at 117, box 17 at 397, and the name box at 427, leaving
// a 30-pixel gap below box 17.
int boxTop(int box)
{
    return box == NameBox ? GridTop + 370 : GridTop + 20 * box;
}

}

ExcludedParametersList::ExcludedParametersList(QWidget *parent) : QWidget(parent)
{
    resize(387, 555);
    buildGrid();
    buildBoxes();
    buildButtons();
    SetParGrid();
    emit OpenMe();
    fitScroller();
}

void ExcludedParametersList::buildGrid()
{
    PPGrid = new QTableWidget(0, 3, this);
    PPGrid->setGeometry(GridLeft, GridTop, 194, 288);
    PPGrid->setFont(AppFont::systemFont(12));
    PPGrid->horizontalHeader()->hide();
    PPGrid->verticalHeader()->hide();
    PPGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    PPGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    PPGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The columns share the grid's width; the longest parameter names end in "…".
    PPGrid->setColumnWidth(0, 30);
    PPGrid->setColumnWidth(1, 18);
    // With widths 30 and 18 fixed, the name column takes the rest: 194 - 48 = 146 pixels.
    PPGrid->setColumnWidth(2, PPGrid->width() - 48);
    PPGrid->setTextElideMode(Qt::ElideRight);
    PPGrid->setProperty("elidesOnPurpose", true);
    PPGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PPGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling by item makes the vertical scroll value a row index, which is what LS and
    // wheelScrolled-style syncing rely on.
    PPGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    PPGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    PPGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PPGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PPGrid->setFocusPolicy(Qt::NoFocus);
    PPGrid->setShowGrid(false);
    PPGrid->setStyleSheet(QStringLiteral(
        "QTableWidget { background: #21333D; color: #FFFFFF; border: none; }"
        "QTableWidget::item { border-right: 1px solid #50606A; }"
        "QTableWidget::item:selected { color: #000000; }"));
    // Clicks on the number or name columns toggle a row here; ticks in the check column arrive
    // through itemChanged, so the two handlers never both act on one click.
    connect(PPGrid, &QTableWidget::cellClicked, this, &ExcludedParametersList::PPGrid_CellClick);
    connect(PPGrid, &QTableWidget::itemChanged, this, &ExcludedParametersList::PPGrid_CellAction);

    // The grid's own scroll bars are off; LS stands in for them, and the two connections below
    // keep the grid and LS in step in both directions.
    LS = new PictureScrollBar(this);
    LS->setGeometry(358, GridTop, 16, PPGrid->height());
    LS->LargeChange = 10;
    connect(LS, &PictureScrollBar::Changed, this, [this] { PPGrid->verticalScrollBar()->setValue(LS->Value); });
    connect(PPGrid->verticalScrollBar(), &QScrollBar::valueChanged, LS, &PictureScrollBar::SetPosition);
}

void ExcludedParametersList::buildBoxes()
{
    for (const BoxEntry &entry : Boxes) {
        auto *box = new TransparentLedCheckBox(this);
        // As wide as the room before the list, so the longest caption fits.
        box->setGeometry(2, boxTop(entry.box), GridLeft - 4, 13);
        box->GroupType = entry.group;
        box->SetCaption(entry.fixedLabel ? QString::fromLatin1(entry.fixedLabel)
                                         : ParameterTable::GrpName(entry.group));
        box->fcolor = TextColour;
        EXCLF.insert(entry.box, box);
        const int index = entry.box;
        // The box's Value is read after its click, so it carries the new state; each click raises
        // Changed exactly once.
        connect(box, &LedCheckBox::Clicked, this, [this, index, box] {
            ExcludeParameters(index, box->GroupType, box->Value);
            emit Changed();
        });
    }
}

void ExcludedParametersList::buildButtons()
{
    // The caption is set only when the button raises its own OpenMe, so a button shows no text
    // until then.
    const auto makeButton = [this](const QString &caption, const QRect &rect) {
        auto *button = new PanelButton(this);
        button->setGeometry(rect);
        connect(button, &PanelButton::OpenMe, button, [button, caption] {
            button->SetMe(caption, ButtonCommand, ButtonStyle);
        });
        return button;
    };
    ResetBut = makeButton(QStringLiteral("Reset All"), QRect(25, GridTop + 396, 80, 15));
    BUT_ADD = makeButton(QStringLiteral("Add to Lib"), QRect(160, 2, 92, 16));
    BUT_WRITE = makeButton(QStringLiteral("Write"), QRect(258, 2, 92, 16));
    connect(ResetBut, &PanelButton::Changed, this, &ExcludedParametersList::ResetBut_Changed);
    // With no edit buffer, Add to Lib does nothing.
    connect(BUT_ADD, &PanelButton::Changed, this, [] {
        if (SharedState::EditBuffer)
            AddToLibraryWindow::instance()->AddToLib(*SharedState::EditBuffer);
    });
    connect(BUT_WRITE, &PanelButton::Changed, this, [] { WriteProgramDialog::ShowMe(); });
}

void ExcludedParametersList::SetParGrid()
{
    m_codeSetsGrid = true;
    // Rows run from 0 through GenPar_Count inclusive, giving GenPar_Count + 1 rows; the number is
    // zero-padded to three digits, so row 7 reads "007".
    for (int row = 0; row <= GEN_OBJ.GenPar_Count; ++row) {
        PPGrid->insertRow(row);
        auto *number = new QTableWidgetItem(QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0')));
        auto *check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        auto *name = new QTableWidgetItem(GEN_OBJ.GenPar_Desc[row]);
        PPGrid->setItem(row, 0, number);
        PPGrid->setItem(row, CheckColumn, check);
        PPGrid->setItem(row, 2, name);
    }
    m_codeSetsGrid = false;
}

bool ExcludedParametersList::isRowTicked(int row) const
{
    const QTableWidgetItem *check = PPGrid->item(row, CheckColumn);
    return check && check->checkState() == Qt::Checked;
}

// A row with no item in the check column is ignored; the flag keeps PPGrid_CellAction from
// treating this tick as a user change.
void ExcludedParametersList::setRowTicked(int row, bool on)
{
    QTableWidgetItem *check = PPGrid->item(row, CheckColumn);
    if (!check)
        return;
    m_codeSetsGrid = true;
    check->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    m_codeSetsGrid = false;
}

void ExcludedParametersList::PPGrid_CellClick(int row, int column)
{
    if (row < 0 || column == CheckColumn)
        return;
    // The new state comes from GEN_OBJ, not from the tick, so the toggle follows the exclusion
    // actually held.
    const bool on = !GEN_OBJ.isExcluded(row);
    GEN_OBJ.set_ParFilter(row, on);
    setRowTicked(row, on);
    emit Changed();
}

void ExcludedParametersList::PPGrid_CellAction(QTableWidgetItem *item)
{
    // Only user changes to the check column pass: ticks set by code (m_codeSetsGrid) and anything
    // while AppGlobals::NoEcho is set are dropped.
    if (m_codeSetsGrid || AppGlobals::NoEcho || item->row() < 0 || item->column() != CheckColumn)
        return;
    GEN_OBJ.set_ParFilter(item->row(), item->checkState() == Qt::Checked);
    emit Changed();
}

// Emits nothing itself; the box's click handler raises Changed. For example, box 3 sets its own
// button filter and every row whose group is 10.
void ExcludedParametersList::ExcludeParameters(int box, int group, bool on)
{
    GEN_OBJ.set_ButFilter(box, on);
    for (int row = 0; row <= GEN_OBJ.GenPar_Count; ++row) {
        if (GEN_OBJ.GenPar_Group[row] == group) {
            GEN_OBJ.set_ParFilter(row, on);
            setRowTicked(row, on);
        }
    }
}

// Only mirrors GEN_OBJ into the table and the boxes and raises no Changed; box values are set
// directly rather than through SetValue.
void ExcludedParametersList::LoadPref()
{
    for (int row = 0; row <= GEN_OBJ.GenPar_Count; ++row)
        setRowTicked(row, GEN_OBJ.isExcluded(row));
    for (auto box = EXCLF.cbegin(); box != EXCLF.cend(); ++box) {
        if (box.key() <= HighestBox)
            box.value()->Value = GEN_OBJ.GF_BUTSET[box.key()] != 0;
    }
}

void ExcludedParametersList::ResetBut_Changed()
{
    // Every table row is cleared in GEN_OBJ and untied, then each box and its button filter, and
    // Changed is raised once at the end rather than per row or box.
    for (int row = 0; row < PPGrid->rowCount(); ++row) {
        GEN_OBJ.set_ParFilter(row, false);
        setRowTicked(row, false);
    }
    {
        AppGlobals::NoEchoGuard guard;
        for (auto box = EXCLF.cbegin(); box != EXCLF.cend(); ++box) {
            box.value()->SetValue(false);
            GEN_OBJ.set_ButFilter(box.key(), false);
        }
    }
    emit Changed();
}

void ExcludedParametersList::ResizeMe(int height)
{
    // Heights under 10 are ignored, and so is any height that would leave the grid under 10
    // pixels; for height 555 the grid becomes 555 - 57 - 10 = 488.
    if (height < SmallestHeight)
        return;
    resize(width(), height);
    const int gridHeight = height - PPGrid->y() - SmallestHeight;
    if (gridHeight < SmallestHeight)
        return;
    PPGrid->resize(PPGrid->width(), gridHeight);
    fitScroller();
}

// A view narrower than the panel narrows the list, whose names then end in "…",
// and keeps its scroller beside it.
void ExcludedParametersList::fitWidth(int width)
{
    constexpr int FullGrid = 194;
    constexpr int FixedColumns = 48;
    constexpr int ScrollerGap = 4;
    // Worked numbers with a 16-pixel scroller: width 378 gives 198, clamped to 194; width 300
    // gives 120, leaving 72 for names; any width under 228 clamps to 48 and leaves the name column
    // at 0.
    const int grid = std::clamp(width - GridLeft - ScrollerGap - LS->width(), FixedColumns, FullGrid);
    resize(width, height());
    PPGrid->resize(grid, PPGrid->height());
    PPGrid->setColumnWidth(2, grid - FixedColumns);
    LS->move(GridLeft + grid + ScrollerGap, LS->y());
}

void ExcludedParametersList::fitScroller()
{
    // For a grid 288 high, 16 rows fit; with 30 rows Max becomes 15 and the scroller shows, since
    // it appears only once the rows exceed what fits.
    const int rows = PPGrid->rowCount();
    const int fitting = PPGrid->height() / RowHeight;
    LS->Max = std::max(0, rows + 1 - fitting);
    LS->setVisible(rows - 1 >= fitting);
    LS->resize(LS->width(), PPGrid->height());
    LS->update();
}

void ExcludedParametersList::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setPen(QColor(TextColour));
    g.setFont(AppFont::make(QStringLiteral("Helvetica"), 11, QFont::Bold));
    // The heading and the column titles sit 20 and 5 pixels above the grid, and the titles'
    // offsets line up with columns that start at 0, 30 and 48.
    g.drawText(6, PPGrid->y() - 20, QStringLiteral("Exclude Program Parameters:"));
    g.setFont(AppFont::make(QStringLiteral("Helvetica"), 11));
    const int baseline = PPGrid->y() - 5;
    g.drawText(PPGrid->x() + 8, baseline, QStringLiteral("No."));
    g.drawText(PPGrid->x() + 40, baseline, QStringLiteral("E"));
    g.drawText(PPGrid->x() + 70, baseline, QStringLiteral("Parameters"));
}
