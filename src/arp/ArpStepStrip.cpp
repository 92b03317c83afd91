/*
 * Holds the step values of a mouse-edited strip and turns presses and drags into edited signals.
 * The drawing itself is left to ArpStrip's column painting and to the subclass.
 */
#include "arp/ArpStepStrip.h"

#include "app/core/WindowRegistry.h"

#include <QMouseEvent>

ArpStepStrip::ArpStepStrip(QWidget *parent)
    : ArpStrip(parent)
{
}

void ArpStepStrip::InitializeMe()
{
    Initialized = true;
    makeColumns();
}

void ArpStepStrip::PaintMe()
{
    if (!Initialized)
        return;
    // Runs to Cols inclusive, so the spare column is drawn too.
    for (int step = 0; step <= Cols; ++step)
        PaintColumn(step, Value[step]);
}

void ArpStepStrip::PaintColumn(int step, int value)
{
    Value[step] = value;
    if (hasColumns())
        showColumn(step);
}

bool ArpStepStrip::edit(QPoint at)
{
    int value = 0;
    if (!valueAt(at, value))
        return false;
    emit edited(getCol(at.x()), value);
    return true;
}

void ArpStepStrip::mousePressEvent(QMouseEvent *event)
{
    // Cleared first, so a compact-mode click never starts a drag.
    m_pressed = false;
    if (EditOn) {
        WindowRegistry::open(QStringLiteral("ArpEditorWindow"));
        return;
    }
    m_pressed = edit(event->position().toPoint());
}

void ArpStepStrip::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        edit(event->position().toPoint());
}

void ArpStepStrip::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
}
