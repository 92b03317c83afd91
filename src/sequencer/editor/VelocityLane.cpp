/*
 * Draws the velocity lane and its tick scale. BackGround holds one 30-pixel cell per step in the
 * lane's own coordinates, and PAINT_STEP redraws a single cell from StepRows::laneCell. A press on
 * a note records an undo entry and sets that note's velocity from the pointer's height. Moves keep
 * setting it, either on the pressed step or, in other draw modes, on whichever step is under the
 * pointer. The selection in CurrentTrack::SelectedSteps is tinted over the cells and is changed
 * only through SelectRange and unSelectRange.
 */
#include "sequencer/editor/VelocityLane.h"

#include "app/core/SharedState.h"
#include "model/EditBufferUndo.h"
#include "model/UndoHistory.h"
#include "sequencer/editor/CurrentTrack.h"
#include "sequencer/editor/core/StepRows.h"
#include "sequencer/model/StepSequence.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Steps = 64;
constexpr int CellWidth = StepStrip::StepWidth;

StepSequence &seq()
{
    return *SharedState::EditSequence;
}
}

VelocityLane::VelocityLane(QWidget *parent)
    : QWidget(parent), BackGround(Steps * CellWidth, LaneHeight)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    BackGround.fill(QColor(0x0C0C0C));
    resize(CellWidth, LaneHeight);
}

void VelocityLane::PAINT_STEP(int track, int step)
{
    QPixmap cell(CellWidth, LaneHeight);
    cell.fill(QColor(0x0C0C0C));
    {
        QPainter g(&cell);
        // laneCell supplies the bar rectangle, empty when no note sounds there, and whether the
        // note ends in this cell.
        const StepRows::LaneCell shown = StepRows::laneCell(seq(), Layer_ID, track, step, LaneHeight);
        if (!shown.bar.isEmpty()) {
            g.fillRect(shown.bar, QColor(0x9A9A9A));
            if (shown.closingLine) {
                g.setPen(QColor(0x4E4E4E));
                g.drawLine(29, 0, 29, LaneHeight);
            }
        }
        // A selected step is tinted lightly.
        if (step >= 0 && step < int(CurrentTrack::SelectedSteps.size()) && CurrentTrack::SelectedSteps[step])
            g.fillRect(cell.rect(), QColor(0x3E, 0xBA, 0xE3, 40));
    }
    QPainter(&BackGround).drawPixmap(strip.stepLeft(step), 0, cell);
    update(strip.stepLeft(step), 0, CellWidth, LaneHeight);
}

void VelocityLane::PaintMe(int track)
{
    if (!SharedState::EditSequence)
        return;
    for (int step = 0; step < Steps; ++step)
        PAINT_STEP(track, step);
}

void VelocityLane::Set_Vel_Value(int track, int step, int velocity, bool send)
{
    if (!StepRows::Set_Vel_Value(seq(), Layer_ID, track, step, velocity, send))
        return;
    emit ValueChanged(track, step, velocity);
    PAINT_STEP(track, step);
    // The steps tied after the note show the same note's bar, so they are redrawn until the first
    // untied step.
    for (int s = step + 1; s < Steps && seq().is_Tie(Layer_ID, track, s); ++s)
        PAINT_STEP(track, s);
}

void VelocityLane::SetPosition(int left)
{
    strip.Width = width();
    strip.setLeft(left);
    emit PositionChanged(left);
    emit SetMaxArea(strip.Max_HOR());
    PaintMe(CurrentTrack::TrackIndex);
}

void VelocityLane::Seq_SelectPenMode(int mode)
{
    Draw_Mode = mode;
}

void VelocityLane::upDateLen(int last)
{
    if (last == pLen)
        return;
    pLen = last;
    PaintMe(CurrentTrack::TrackIndex);
}

void VelocityLane::SelectRange(int first, int last)
{
    CurrentTrack::SelectedSteps.fill(false);
    // Equal ends clear the selection and return before any repaint.
    if (first == last)
        return;
    // The range is clamped to 0..63, so SelectRange(-3, 5) selects steps 0 to 5.
    for (int s = std::max(first, 0); s <= std::min(last, Steps - 1); ++s)
        CurrentTrack::SelectedSteps[s] = true;
    PaintMe(CurrentTrack::TrackIndex);
}

void VelocityLane::unSelectRange()
{
    CurrentTrack::SelectedSteps.fill(false);
    PaintMe(CurrentTrack::TrackIndex);
}

void VelocityLane::paintEvent(QPaintEvent *event)
{
    QPainter g(this);
    g.drawPixmap(event->rect(), BackGround, event->rect());
}

void VelocityLane::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int track = CurrentTrack::TrackIndex;
    const int step = StepRows::pressedStep(seq(), Layer_ID, track, strip.getCol(at.x()));
    // Only a press on a note captures the mouse, so moves after a press on an empty step do
    // nothing.
    m_captured = step >= 0;
    if (!m_captured)
        return;
    CurStep = step;
    EditBufferUndo::History->Add_mParams(0, QStringLiteral("Note Velocity"));
    Set_Vel_Value(track, step, StepRows::velocityAt(at.y(), LaneHeight), true);
}

void VelocityLane::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_captured)
        return;
    const QPoint at = event->position().toPoint();
    const int track = CurrentTrack::TrackIndex;
    // Draw mode 0 keeps editing the pressed step; any other mode follows the pointer from step to
    // step.
    int step = Draw_Mode == 0 ? CurStep : strip.getCol(at.x());
    // A tied step is redirected to the step where its note starts, so the whole note changes.
    if (step >= 0 && step < Steps && seq().is_Tie(Layer_ID, track, step))
        step = seq().find_TieRoot(Layer_ID, track, step);
    Set_Vel_Value(track, step, StepRows::velocityAt(at.y(), LaneHeight), true);
}

void VelocityLane::mouseReleaseEvent(QMouseEvent *)
{
    m_captured = false;
}

VelocityScale::VelocityScale(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VelocityScale::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const int w = width();
    const int h = height();
    g.fillRect(rect(), QColor(0x423E44));
    g.setPen(Qt::white);
    // One tick every 16 pixels: long ticks at 0 and 64, medium at 32 and 96, and short ones
    // between.
    const int lengths[] = {10, 3, 5, 3, 10, 3, 5, 3};
    for (int i = 0; i < 8; ++i)
        g.drawLine(w - lengths[i], 16 * i, w - 2, 16 * i);
    // A final long tick marks the bottom edge.
    g.drawLine(w - 10, h - 1, w, h - 1);
}
