/*
 * Dark owner-drawn button. A press marks it down and repaints. A release clears the mark and
 * raises Action only if the pointer is still strictly inside the widget.
 */
#include "controls/ArrowButton.h"

#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

ArrowButton::ArrowButton(QWidget *parent) : QWidget(parent)
{
}

bool ArrowButton::Event_MouseDown(int, int)
{
    Arbdowm = true;
    update();
    return true;
}

void ArrowButton::Event_MouseUp(int x, int y)
{
    Arbdowm = false;
    // Edges count as outside, so a release at x 0 or x equal to width() raises nothing.
    if (x > 0 && y > 0 && x < width() && y < height())
        emit Action();
    update();
}

void ArrowButton::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), QColor::fromRgb(Arbdowm ? 0x494949 : 0x383838));
    g.setPen(QColor::fromRgb(Arbdowm ? 0x888888 : 0x6A6A6A));
    g.drawRect(0, 0, width() - 1, height() - 1);
    // The arrow picture is centred as a 28 by 31 image; a Facing other than 0 or 1 leaves the
    // button plain.
    if (Facing == 0 || Facing == 1)
        g.drawPixmap((width() - 28) / 2, (height() - 31) / 2, Facing == 0 ? Pictures::Arrowleft() : Pictures::Arrowright());
}

void ArrowButton::mousePressEvent(QMouseEvent *event)
{
    Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void ArrowButton::mouseReleaseEvent(QMouseEvent *event)
{
    Event_MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}
