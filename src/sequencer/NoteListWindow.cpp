/*
 * Shows every sequencer byte of the edit buffer in a fixed table and edits one byte at a time. The
 * table has one column per step, and four rows per track under a row of step numbers. A click on a
 * cell picks the current step and track, and Set_Controls then loads that pair's note and velocity
 * into the value boxes and sliders. Slider moves and clicks on a hi-bit box go through
 * NoteListEdits; SetParam then re-reads the changed byte so that the table and the controls follow
 * the buffer. Nogo and the last-value fields stop the window's own slider updates from being sent
 * back as edits.
 */
#include "sequencer/NoteListWindow.h"

#include "app/core/SharedState.h"
#include "model/NoteNames.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/model/NoteListEdits.h"
#include "sequencer/model/SequencerBytes.h"
#include "ui/AppFont.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTableWidget>

#include <algorithm>

using namespace SequencerBytes;

namespace {

// One header row of step numbers, then four rows per track.
constexpr int Rows = 25;
constexpr int ListLeft = 107;
constexpr int ListTop = 40;
constexpr int RowHeight = 20;

// Reads one byte of the shared edit buffer; every cell and control is filled from here, never from
// a copy.
int byteOf(int index) { return SharedState::EditBuffer->byteAt(index); }

// Row 0 is the step-number row. After it, (row - 1) % 4 picks the colour: 0 and 1 are a track's
// note rows, 2 and 3 its velocity rows. For example, row 3 gives 2 % 4 = 2, so it is grey, as the
// first track's velocity row.
QColor rowColour(int row)
{
    if (row == 0)
        return QColor(0xF4, 0xF4, 0xF4);
    if ((row - 1) % 4 < 2)
        return QColor(0xE2, 0xEC, 0xEF);
    return QColor(0xD3, 0xD3, 0xD3);
}

// Only the first track shows a zero velocity as "Rest"; every other track shows the number.
QString velocityText(int track, int velocity)
{
    return track == 0 && velocity == 0 ? QStringLiteral("Rest") : QString::number(velocity);
}

QLabel *text(QWidget *parent, const QString &caption, const QRect &bounds, int size, Qt::Alignment alignment)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(bounds);
    label->setFont(AppFont::arial(size));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// Labels on the window take the look's text colour; the values stand in white boxes, in black.
QLabel *valueBox(QWidget *parent, const QRect &bounds)
{
    QLabel *label = text(parent, QStringLiteral("-"), bounds, 14, Qt::AlignHCenter);
    label->setStyleSheet(QStringLiteral("color: #000000;"));
    return label;
}

// Both sliders sit in the same strip at the top and differ only in left edge and range. Tracking
// makes valueChanged fire while the slider is dragged.
QSlider *slider(QWidget *parent, int left, int minimum, int maximum)
{
    auto *bar = new QSlider(Qt::Horizontal, parent);
    bar->setGeometry(left, 16, 110, 23);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(20);
    bar->setTracking(true);
    return bar;
}

QTableWidget *stepTable(QWidget *parent)
{
    // Items are created once here, and later updates only change their text, so setCell never
    // meets an empty cell.
    auto *table = new QTableWidget(Rows, Steps, parent);
    table->setGeometry(ListLeft, ListTop, 831, 517);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setDefaultSectionSize(40);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(RowHeight);
    table->setFont(AppFont::arial(14));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Steps; ++column) {
            // Step numbers are shown one-based; every data cell starts at "0" until Popolate runs.
            auto *item = new QTableWidgetItem(row == 0 ? QString::number(column + 1) : QStringLiteral("0"));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(rowColour(row));
            // The rows are light whatever the look: their text stays black.
            item->setForeground(QColor(Qt::black));
            table->setItem(row, column, item);
        }
    }
    return table;
}

}

namespace {
// A function-local static, so the holder is built on first use and shared by instance, existing
// and destroy.
SingleWindow<NoteListWindow> &theWindow()
{
    static SingleWindow<NoteListWindow> window(SingleWindow<NoteListWindow>::Destroy);
    return window;
}
}

// An open window is returned as it is; only a newly built one is shown here.
NoteListWindow *NoteListWindow::instance()
{
    return SequencerWindow::shownOnCreation(theWindow());
}

NoteListWindow *NoteListWindow::existing()
{
    return theWindow().existing();
}

void NoteListWindow::destroy()
{
    SequencerWindow::closeAndDestroy(theWindow());
}

NoteListWindow::NoteListWindow()
    : seq(stepTable(this)),
      NStat(text(this, QStringLiteral("Note no"), {125, 0, 223, 18}, 12, Qt::AlignLeft)),
      NoteNo(valueBox(this, {120, 20, 40, 18})),
      NoteHB(valueBox(this, {170, 20, 40, 18})),
      NoteVal(slider(this, 220, 12, 108)),
      NoteVel(valueBox(this, {360, 18, 40, 18})),
      NoteVelHB(valueBox(this, {410, 18, 40, 18})),
      NoteVelVal(slider(this, 460, 0, 127))
{
    setWindowTitle(QStringLiteral("Sequencer Note List"));
    setMinimumSize(64, 64);
    resize(855, 597);
    const QStringList kinds {QStringLiteral("Note %1"), QStringLiteral("Note %1 hi bit"),
                             QStringLiteral("Velocity %1"), QStringLiteral("Velocity %1 hi bit")};
    // Labels each table row. Entry i sits at ListTop + RowHeight * (i + 1) so it lines up with
    // table row i + 1. For example, i = 5 gives "Note 2 hi bit" at 40 + 20 + 100 = 160, which is
    // table row 6 = 4 * 1 + 2.
    for (int i = 0; i < 4 * Tracks; ++i) {
        StL << text(this, kinds[i % 4].arg(i / 4 + 1), {4, ListTop + RowHeight + RowHeight * i, 100, 18}, 12,
                    Qt::AlignLeft);
    }
    // The hi-bit boxes are plain labels, so presses on them are caught by this window's
    // eventFilter.
    NoteHB->installEventFilter(this);
    NoteVelHB->installEventFilter(this);
    connect(seq, &QTableWidget::cellClicked, this, &NoteListWindow::Set_Current);
    connect(NoteVal, &QSlider::valueChanged, this, &NoteListWindow::NoteVal_ValueChanged);
    connect(NoteVelVal, &QSlider::valueChanged, this, &NoteListWindow::NoteVelVal_ValueChanged);
    ResizeMe();
}

// Any value at or above HiBit counts as flagged, so the whole byte is passed in, not the masked
// value.
QString NoteListWindow::FlagOn(int value)
{
    return value >= HiBit ? QStringLiteral("X") : QStringLiteral(".");
}

void NoteListWindow::setCell(int row, int column, const QString &text)
{
    seq->item(row, column)->setText(text);
}

// For each step, all note bytes are read first, then all velocity bytes. A cell that matches the
// current step and track also refreshes the controls.
void NoteListWindow::Popolate()
{
    for (int step = 0; step < Steps; ++step) {
        for (int track = 0; track < Tracks; ++track)
            Set_Note(track, step, byteOf(noteIndex(track, step)));
        for (int track = 0; track < Tracks; ++track)
            Set_Velocity(track, step, byteOf(velocityIndex(track, step)));
    }
}

void NoteListWindow::Set_Note(int track, int step, int value)
{
    // The flag bit is masked off before the note is named; the flag goes to the row below.
    setCell(4 * track + 1, step, NoteNames::KeyListCol(value & LowBits));
    setCell(4 * track + 2, step, FlagOn(value));
    // Keeps the editing area in step with a byte changed from anywhere, not only from this window.
    if (step == Cur_Step && track == Cur_Note)
        Set_Controls(Cur_Step);
}

void NoteListWindow::Set_Velocity(int track, int step, int value)
{
    setCell(4 * track + 3, step, velocityText(track, value & LowBits));
    setCell(4 * track + 4, step, FlagOn(value));
    if (step == Cur_Step && track == Cur_Note)
        Set_Controls(Cur_Step);
}

void NoteListWindow::SetParam(int byte, int value)
{
    if (!isSequencerByte(byte))
        return;
    // Splits a buffer index into track and position. Each track holds Steps note bytes followed by
    // Steps velocity bytes. For example, First + TrackSize + Steps + 2 gives track 1 and offset
    // Steps + 2, which is the velocity of step 2.
    const int track = (byte - First) / TrackSize;
    const int offset = (byte - First) % TrackSize;
    if (offset < Steps)
        Set_Note(track, offset, value);
    else
        Set_Velocity(track, offset - Steps, value);
}

void NoteListWindow::Set_Current(int row, int column)
{
    Cur_Step = column;
    // The header row maps to track 0; any other row maps to its track by (row - 1) / 4. For
    // example, row 7 gives 6 / 4 = 1, the second track.
    Cur_Note = std::max(row - 1, 0) / 4;
    Set_Controls(column);
}

void NoteListWindow::Set_Controls(int step)
{
    NStat->setText(QStringLiteral("Step %1   Note %2").arg(step + 1).arg(Cur_Note + 1));
    // While Nogo is set, the setValue calls below emit valueChanged, but the handlers return at
    // once. Without it, showing a step would send its own values back as edits.
    Nogo = true;
    const int noteByte = byteOf(noteIndex(Cur_Note, step));
    const int note = noteByte & LowBits;
    NoteNo->setText(NoteNames::KeyListCol(note));
    NoteHB->setText(FlagOn(noteByte));
    // QSlider clamps to its range, so a note below 12 leaves the slider at 12 while nNoteVal keeps
    // the real note.
    NoteVal->setValue(note);
    const int velocityByte = byteOf(velocityIndex(Cur_Note, step));
    const int velocity = velocityByte & LowBits;
    NoteVel->setText(velocityText(Cur_Note, velocity));
    NoteVelHB->setText(FlagOn(velocityByte));
    NoteVelVal->setValue(velocity);
    // The sliders start from the values shown, so that the first step sends.
    nNoteVal = note;
    nVelVal = velocity;
    Nogo = false;
}

void NoteListWindow::NoteVal_ValueChanged(int value)
{
    // Ignores updates made by Set_Controls, and repeats of the value last sent.
    if (Nogo || value == nNoteVal)
        return;
    nNoteVal = value;
    NoteListEdits::Change_Note_Number(Cur_Note, Cur_Step, value, true);
    // Re-reads the byte after the edit so the cells and controls show what the buffer now holds.
    SetParam(noteIndex(Cur_Note, Cur_Step), byteOf(noteIndex(Cur_Note, Cur_Step)));
}

void NoteListWindow::NoteVelVal_ValueChanged(int value)
{
    if (Nogo || value == nVelVal)
        return;
    nVelVal = value;
    NoteListEdits::Change_Note_Velocity(Cur_Note, Cur_Step, value, true);
    SetParam(velocityIndex(Cur_Note, Cur_Step), byteOf(velocityIndex(Cur_Note, Cur_Step)));
}

void NoteListWindow::NoteHB_MouseDown()
{
    const int index = noteIndex(Cur_Note, Cur_Step);
    // Toggles the flag: it asks for the flag to be set when the byte is below HiBit, and cleared
    // otherwise.
    NoteListEdits::Change_Note_Number_Flag(Cur_Note, Cur_Step, byteOf(index) < HiBit, true);
    SetParam(index, byteOf(index));
}

void NoteListWindow::NoteVelHB_MouseDown()
{
    const int index = velocityIndex(Cur_Note, Cur_Step);
    NoteListEdits::Change_Note_Velocity_Flag(Cur_Note, Cur_Step, byteOf(index) < HiBit, true);
    SetParam(index, byteOf(index));
}

// Acts on the press but still returns the base result, so the label's event is not swallowed.
bool NoteListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == NoteHB)
            NoteHB_MouseDown();
        else if (watched == NoteVelHB)
            NoteVelHB_MouseDown();
    }
    return QWidget::eventFilter(watched, event);
}

void NoteListWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // The value labels are children and paint after this, so their text lands on these white
    // boxes. The -1 adjustment keeps the border inside each box's geometry.
    for (const QLabel *box : {NoteNo, NoteHB, NoteVel, NoteVelHB}) {
        g.fillRect(box->geometry(), Qt::white);
        g.setPen(Qt::black);
        g.drawRect(box->geometry().adjusted(0, 0, -1, -1));
    }
}

void NoteListWindow::resizeEvent(QResizeEvent *event)
{
    ResizeMe();
    QWidget::resizeEvent(event);
}

// Stretches the table to the window's right edge and keeps its height and left edge.
void NoteListWindow::ResizeMe()
{
    seq->resize(width() - seq->x(), seq->height());
}
