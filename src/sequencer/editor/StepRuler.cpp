/*
 * Draws the step ruler from a prebuilt 64-step header, PANEL_T. Action copies the visible slice
 * into SCREEN and dims the steps past the sequence length. The runner is drawn straight onto
 * SCREEN by erasing its old mark and drawing a new one, so any Action rebuild wipes the runner
 * until the next pulse. paintEvent rebuilds SCREEN whenever its size differs from the widget's.
 */
#include "sequencer/editor/StepRuler.h"

#include "app/core/SharedState.h"
#include "sequencer/model/StepSequence.h"
#include "ui/AppFont.h"

#include <QPainter>

namespace {
constexpr int Height = 19;
constexpr QRgb RunnerColour = 0xE2B11D;
constexpr QRgb EraseColour = 0x2A2A2A;
}

StepRuler::StepRuler(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(StepStrip::StepWidth, Height);
    Make_Header();
}

void StepRuler::Make_Header()
{
    // The header covers all 64 steps, with a divider every 30 pixels and each number centred in
    // its step.
    PANEL_T = QPixmap(64 * StepStrip::StepWidth, Height);
    PANEL_T.fill(QColor(0x423E44));
    QPainter g(&PANEL_T);
    g.setPen(QColor(0x2D2B26));
    for (int i = 0; i < 64; ++i)
        g.drawLine(30 * i, 0, 30 * i, Height);
    const QFont font = AppFont::systemFont(10);
    g.setFont(font);
    g.setPen(QColor(0xF4F4F4));
    for (int i = 0; i < 64; ++i) {
        const QString number = QString::number(i + 1);
        g.drawText(30 * i + (30 - g.fontMetrics().horizontalAdvance(number)) / 2, 12, number);
    }
}

void StepRuler::Action()
{
    if (width() < 1)
        return;
    SCREEN = QPixmap(size());
    QPainter g(&SCREEN);
    g.drawPixmap(0, 0, PANEL_T, StepStrip::StepWidth * strip.pLeft, 0, width(), height());
    // With no edit sequence, the last step counts as 63, so all 64 steps show and none is dimmed.
    const int last = SharedState::EditSequence ? SharedState::EditSequence->SequencerLen(Layer_ID, 0) : 63;
    // x0 is where the first step past the sequence starts on screen; it is negative when that step
    // is scrolled off to the left, hence the clamp below.
    const int x0 = strip.stepLeft(last + 1);
    // Black at about a quarter over the steps after the sequence.
    if (x0 < width())
        g.fillRect(QRect(QPoint(std::max(x0, 0), 0), QPoint(width() - 1, height() - 1)), QColor(0, 0, 0, 63));
    update();
}

void StepRuler::SetPosition(int left, bool repaint)
{
    strip.setLeft(left);
    emit PositionChanged(left);
    emit SetMaxArea(strip.Max_HOR());
    if (repaint)
        Action();
}

void StepRuler::ResizeMe(int width)
{
    // The width is snapped down to whole steps, and the view returns to step 0.
    resize(width / StepStrip::StepWidth * StepStrip::StepWidth, Height);
    strip.Width = this->width();
    strip.pLeft = 0;
}

void StepRuler::upDateLen(int last)
{
    if (last == pLen)
        return;
    pLen = last;
    Action();
}

void StepRuler::runnerRect(int x, QColor colour)
{
    // SCREEN is built on demand so a pulse arriving before the first paint still has a picture to
    // draw on.
    if (SCREEN.isNull())
        Action();
    // The mark is 2 pixels wide from y 10; runner_OFF paints the same rectangle in the background
    // colour.
    QPainter(&SCREEN).fillRect(x, 10, 2, 20, colour);
    update();
}

void StepRuler::runner_ON(int x)
{
    runnerRect(x, QColor(RunnerColour));
}

void StepRuler::runner_OFF(int x)
{
    runnerRect(x, QColor(EraseColour));
}

void StepRuler::runner_Pulse(int step)
{
    // The old mark is erased before run_mLeft moves, so only one mark shows at a time.
    runner_OFF(run_mLeft);
    run_mLeft = strip.stepLeft(step);
    runner_ON(run_mLeft);
}

void StepRuler::runner_Stop()
{
    runner_OFF(run_mLeft);
}

void StepRuler::paintEvent(QPaintEvent *)
{
    if (SCREEN.size() != size())
        Action();
    QPainter(this).drawPixmap(0, 0, SCREEN);
}
