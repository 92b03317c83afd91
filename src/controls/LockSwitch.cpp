/*
 * Two-state lock switch: each press flips mON and repaints, and setON stores the state, repainting
 * only when the switch is visible.
 */
#include "controls/LockSwitch.h"

#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

LockSwitch::LockSwitch(QWidget *parent) : QWidget(parent)
{
}

void LockSwitch::setON(bool on)
{
    mON = on;
    if (isVisible())
        PaintMe();
}

void LockSwitch::PaintMe()
{
    update();
}

bool LockSwitch::Event_MouseDown(int, int)
{
    mON = !mON;
    PaintMe();
    return false;
}

void LockSwitch::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // Draws the right or the left 12-pixel half of the lockBut strip, which holds both states side
    // by side.
    g.drawPixmap(0, 0, Pictures::lockBut(), mON ? 12 : 0, 0, 12, 12);
}

void LockSwitch::mousePressEvent(QMouseEvent *event)
{
    Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}
