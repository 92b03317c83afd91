#include "controls/PM_lock_Class.h"

#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

PM_lock_Class::PM_lock_Class(QWidget *parent) : QWidget(parent)
{
}

void PM_lock_Class::setON(bool on)
{
    mON = on;
    if (isVisible())
        PaintMe();
}

void PM_lock_Class::PaintMe()
{
    update();
}

bool PM_lock_Class::Event_MouseDown(int, int)
{
    mON = !mON;
    PaintMe();
    return false;
}

void PM_lock_Class::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawPixmap(0, 0, Resources::lockBut(), mON ? 12 : 0, 0, 12, 12);
}

void PM_lock_Class::mousePressEvent(QMouseEvent *event)
{
    Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}
