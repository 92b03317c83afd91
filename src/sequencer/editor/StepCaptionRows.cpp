/*
 * Draws and handles the caption rows under the velocity lane. Each row keeps BackGround in the
 * row's own coordinates, 64 cells wide. It redraws cells one at a time from StepRows captions, and
 * paintEvent copies the damaged rectangle across one to one. So scrolling or a length change
 * repaints every step of the current track. The velocity row only reports clicks upward, while the
 * tie row changes the sequence itself through StepRows and then reports it.
 */
#include "sequencer/editor/StepCaptionRows.h"

#include "app/core/SharedState.h"
#include "model/EditBufferUndo.h"
#include "model/UndoHistory.h"
#include "sequencer/editor/CurrentTrack.h"
#include "sequencer/model/StepSequence.h"
#include "ui/AppFont.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Steps = 64;
constexpr int CellWidth = StepStrip::StepWidth;

// Dereferences the edit sequence directly; only PaintMe checks that it is set.
StepSequence &seq()
{
    return *SharedState::EditSequence;
}
}

StepCaptionRow::StepCaptionRow(QWidget *parent) : QWidget(parent), BackGround(Steps * CellWidth, RowHeight)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    BackGround.fill(QColor(0x0C0C0C));
    resize(CellWidth, RowHeight);
}

void StepCaptionRow::drawCell(int step, const StepRows::CaptionCell &cell)
{
    QPixmap picture(CellWidth, RowHeight);
    picture.fill(QColor(0x0C0C0C));
    {
        QPainter g(&picture);
        // The separator is drawn at x = 29, the last pixel column of the 30-pixel cell.
        if (cell.closingLine) {
            g.setPen(QColor(0x4E4E4E));
            g.drawLine(29, 0, 29, RowHeight);
        }
        if (!cell.text.isEmpty()) {
            const QFont font = AppFont::arial(11);
            g.setFont(font);
            g.setPen(QColor(0xD3D3D3));
            g.drawText((CellWidth - g.fontMetrics().horizontalAdvance(cell.text)) / 2, 13, cell.text);
        }
    }
    // stepLeft places the cell where it shows in the widget, which is why a scroll has to repaint
    // all cells.
    QPainter(&BackGround).drawPixmap(strip.stepLeft(step), 0, picture);
    update(strip.stepLeft(step), 0, CellWidth, RowHeight);
}

void StepCaptionRow::PaintMe()
{
    if (!SharedState::EditSequence)
        return;
    for (int step = 0; step < Steps; ++step)
        paintStep(CurrentTrack::TrackIndex, step);
}

void StepCaptionRow::SetPosition(int, int left)
{
    // Width is updated before setLeft so the scroll limit uses the current width.
    strip.Width = width();
    strip.setLeft(left);
    emit PositionChanged(left);
    emit SetMaxArea(strip.Max_HOR());
    PaintMe();
}

void StepCaptionRow::upDateLen(int last)
{
    // An unchanged length does not repaint.
    if (last == pLen)
        return;
    pLen = last;
    PaintMe();
}

void StepCaptionRow::paintEvent(QPaintEvent *event)
{
    QPainter(this).drawPixmap(event->rect(), BackGround, event->rect());
}

VelocityCaptionRow::VelocityCaptionRow(QWidget *parent) : StepCaptionRow(parent) {}

void VelocityCaptionRow::set_VelCaption(int track, int step)
{
    drawCell(step, StepRows::velocityCaption(seq(), Layer_ID, track, step));
}

void VelocityCaptionRow::paintStep(int track, int step)
{
    set_VelCaption(track, step);
}

void VelocityCaptionRow::mousePressEvent(QMouseEvent *event)
{
    const int track = CurrentTrack::TrackIndex;
    // A negative step means no note was under the click; the event is ignored either way so the
    // parent also sees it.
    const int step = StepRows::pressedStep(seq(), Layer_ID, track, strip.getCol(int(event->position().x())));
    if (step >= 0)
        emit ValueChanged(track, step);
    event->ignore();
}

TieCaptionRow::TieCaptionRow(QWidget *parent) : StepCaptionRow(parent) {}

void TieCaptionRow::Set_TieCaption(int track, int step)
{
    drawCell(step, StepRows::tieCaption(seq(), Layer_ID, track, step));
}

void TieCaptionRow::paintStep(int track, int step)
{
    Set_TieCaption(track, step);
}

void TieCaptionRow::Make_Change_Tie(int track, int step, int tie)
{
    // When StepRows reports no change, nothing is redrawn or emitted.
    if (!StepRows::Make_Change_Tie(seq(), Layer_ID, track, step, tie))
        return;
    Set_TieCaption(track, step);
    emit hasChanged(track, step);
}

void TieCaptionRow::mousePressEvent(QMouseEvent *event)
{
    // The undo entry is recorded before the toggle is tried, whether or not Change_Tie then
    // succeeds.
    EditBufferUndo::History->Add_mParams(0, QStringLiteral("Note Tie"));
    const int track = CurrentTrack::TrackIndex;
    const int step = strip.getCol(int(event->position().x()));
    if (StepRows::Change_Tie(seq(), Layer_ID, track, step)) {
        Set_TieCaption(track, step);
        emit hasChanged(track, step);
    }
}
