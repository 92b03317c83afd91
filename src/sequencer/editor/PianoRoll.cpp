/*
 * Draws the piano roll into the back buffer BSURF and hands mouse input to the NoteEditing object.
 * A background strip, PAP, is built once and copied column by column into BSURF. The note cells of
 * all six tracks are then filled over it, and update() schedules the paint event, which rebuilds
 * the whole buffer before copying it to the screen. The editing object calls back into the widget
 * through the callbacks set in the constructor: these redraw one step or re-emit its changes as
 * this widget's signals. m_shadingShown decides whether the paint event shades the selected step
 * range on top.
 */
#include "sequencer/editor/PianoRoll.h"

#include "app/core/SharedState.h"
#include "sequencer/editor/CurrentTrack.h"
#include "sequencer/model/StepSequence.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
// These bound every loop here: 64 step columns, and 6 tracks painted in each column.
constexpr int Steps = 64;
constexpr int Tracks = 6;
}

PianoRoll::PianoRoll(QWidget *parent)
    : QWidget(parent), BSURF(20, 20)
{
    // The paint event covers the whole widget with BSURF, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking on, moves with no button pressed reach mouseMoveEvent, which sets the cursor
    // from editing.mouseMove.
    setMouseTracking(true);
    // The editing object reads and sets the shared current track through these. drawStep redraws
    // one step here, and the rest re-emit its changes as signals.
    editing.curTrack = [] { return CurrentTrack::TrackIndex; };
    editing.setCurTrack = CurrentTrack::SetCurTrack;
    editing.drawStep = [this](int step) { Draw_Step(step); };
    editing.valueChanged = [this](int note, int step) { emit ValueChanged(note, step); };
    editing.update = [this](int layer, int track) { emit Update(layer, track); };
    editing.textOutput = [this](const QString &text) { emit TextOutput(text); };
    editing.tieHasChanged = [this](int track, int step, int value) { emit TieHasChanged(track, step, value); };
    // The strip must exist before any column is painted; Initialized lets PAINT_A_NOTE draw only
    // after this point.
    Make_Surface();
    Initialized = true;
}

// Every step's column of the grid looks alike, so one column of all 128 rows
// is drawn once and copied to each step.
void PianoRoll::Make_Surface()
{
    // Note n is drawn at y = 10 * (127 - n), so note 127 is the top row and note 0 the bottom; for
    // example note 60 starts at y = 670.
    PAP = QPixmap(NoteGrid::StepWidth, NoteGrid::RowHeight * 128);
    QPainter g(&PAP);
    for (int n = 0; n < 128; ++n) {
        const int pitchClass = n % 12;
        // Pitch classes 1, 3, 6, 8 and 10 are the black keys; note 61 gives 61 % 12 = 1, so it
        // gets the darker fill.
        const bool sharp = pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
        g.fillRect(0, 10 * (127 - n), PAP.width(), 10, QColor(sharp ? 0x504C46 : 0x68645B));
    }
    // A line on the left edge separates adjacent step columns. The loop draws 129 horizontal
    // lines, both outer edges included, one every 10 pixels.
    g.setPen(QColor(0x2D2B26));
    g.drawLine(0, 0, 0, PAP.height());
    for (int j = 0; j <= 128; ++j)
        g.drawLine(0, 10 * j, PAP.width(), 10 * j);
}

void PianoRoll::PaintSurface_Col(int step)
{
    const int x = grid.stepLeft(step);
    // A negative left edge from the grid means the column is not drawn.
    if (x < 0 || BSURF.isNull())
        return;
    QPainter g(&BSURF);
    // The source offset skips the rows scrolled above the view. For pTop 40 the copy starts at y =
    // 400 in PAP, so the row of note 87 lands at the top.
    g.drawPixmap(x, 0, PAP, 0, 10 * grid.pTop, 30, height());
}

void PianoRoll::PAINT_A_NOTE(int track, int step)
{
    if (!Initialized || !SharedState::EditSequence || BSURF.isNull())
        return;
    // Without a cell for this track and step, nothing is drawn.
    const std::optional<NoteCell> cell = NoteCells::cellAt(*SharedState::EditSequence, Layer_ID, grid, track, step);
    if (!cell)
        return;
    QPainter g(&BSURF);
    // The fill colour comes from the velocity and from whether this is the current track.
    g.fillRect(cell->rect, QColor(NoteCells::Track_Color(track == CurrentTrack::TrackIndex, cell->velocity)));
}

void PianoRoll::PAINT_NOTE(int step, bool draw)
{
    // Tracks are filled in order, so where cells overlap, a later track covers an earlier one.
    for (int track = 0; track < Tracks; ++track)
        PAINT_A_NOTE(track, step);
    // Passing false lets callers paint many steps and ask for one repaint at the end.
    if (draw)
        D_R_A_W();
}

void PianoRoll::D_R_A_W()
{
    // A partial repaint always drops the range shading until the next Paint_Me.
    m_shadingShown = false;
    update();
}

void PianoRoll::SET_SURFACE()
{
    // All backgrounds go down before any notes, so a column copied later cannot cover a note cell
    // already drawn.
    for (int step = 0; step < Steps; ++step)
        PaintSurface_Col(step);
    for (int step = 0; step < Steps; ++step)
        PAINT_NOTE(step, false);
}

void PianoRoll::Paint_Me()
{
    SET_SURFACE();
    // The shading is switched on or off only here, from HasStepsSelected.
    m_shadingShown = HasStepsSelected;
    update();
}

void PianoRoll::Draw_Step(int step)
{
    PaintSurface_Col(step);
    PAINT_NOTE(step, false);
    // Following steps tied on the current track are redrawn too, stopping at the first untied one.
    // If step 4 changes, steps 5 and 6 are tied and step 7 is not, then steps 4, 5 and 6 are
    // redrawn.
    for (int s = step + 1; s < Steps; ++s) {
        if (!SharedState::EditSequence->is_Tie(Layer_ID, CurrentTrack::TrackIndex, s))
            break;
        PaintSurface_Col(s);
        PAINT_NOTE(s, false);
    }
    D_R_A_W();
}

void PianoRoll::SetPosition(int track, int left, int top, bool repaint)
{
    grid.setLeft(left);
    grid.setTOP(top);
    emit PositionChanged(track, left, top);
    // Listeners get the scroll limits the grid reports after the move.
    emit SetMaxArea(grid.Max_HOR(), grid.Max_VER());
    if (repaint)
        Paint_Me();
}

void PianoRoll::ResizeSurf(int width, int height)
{
    // A zero or negative size is ignored, and the old buffer stays.
    if (width < 1 || height < 1)
        return;
    resize(width, height);
    grid.Width = width;
    grid.Height = height;
    // The new buffer starts in the lighter row colour, then Paint_Me fills it.
    BSURF = QPixmap(width, height);
    BSURF.fill(QColor(0x68645B));
    Paint_Me();
}

void PianoRoll::paintEvent(QPaintEvent *)
{
    // The model may have changed behind the surface's back (undo, a new
    // program): every paint reads it afresh.
    SET_SURFACE();
    QPainter g(this);
    g.drawPixmap(0, 0, BSURF);
    if (!m_shadingShown || !SharedState::EditSequence)
        return;
    const StepSequence &seq = *SharedState::EditSequence;
    QColor shade(0x0080C0);
    shade.setAlphaF(0.11);
    // The range is clamped to steps 0..63; a start of -3 and an end of 70 shade all 64 columns,
    // and an end before the start shades none.
    for (int i = std::max(seq.SeqFunStart, 0); i <= std::min(seq.SeqFunEnd, Steps - 1); ++i)
        g.fillRect(grid.stepLeft(i), 0, 30, height(), shade);
}

void PianoRoll::wheelEvent(QWheelEvent *event)
{
    const int dy = event->angleDelta().y();
    // The wheel is reduced to its direction only. Ignoring the event passes it on to the parent as
    // well.
    emit WheelScroll(dy > 0 ? 1 : dy < 0 ? -1 : 0);
    event->ignore();
}

void PianoRoll::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    editing.Layer_ID = Layer_ID;
    editing.menuAt = event->globalPosition().toPoint();
    // A right click, or Ctrl with a left click, counts as a contextual press; menuAt holds the
    // global point for a menu.
    const bool contextual = event->button() == Qt::RightButton
                            || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
    // Only a press the editing object accepts is captured, and only then do drags and the release
    // reach it.
    m_captured = editing.mouseDown(at.x(), at.y(), contextual);
    if (m_captured && editing.Drag_Type == NoteEditing::TieDrag)
        setCursor(Qt::SizeHorCursor);
}

void PianoRoll::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // With no button held, the move only updates the hover cursor.
    if (event->buttons() == Qt::NoButton) {
        setCursor(editing.mouseMove(at.x(), at.y()) ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    if (m_captured)
        editing.mouseDrag(at.x(), at.y());
}

void PianoRoll::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_captured)
        return;
    m_captured = false;
    const QPoint at = event->position().toPoint();
    editing.mouseUp(at.x(), at.y());
}
