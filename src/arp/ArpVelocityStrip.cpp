/*
 * Draws each step's velocity as a bar rising from the column's bottom, 8 pixels in from each side,
 * and reads a velocity from the pointer's height.
 */
#include "arp/ArpVelocityStrip.h"

#include <QPainter>

ArpVelocityStrip::ArpVelocityStrip(QWidget *parent)
    : ArpStepStrip(parent)
{
}

void ArpVelocityStrip::paintColumn(QPainter &painter, int step) const
{
    const float scale = static_cast<float>(height()) / ArpSteps::MaxVelocity;
    const int bar = static_cast<int>(Value[step] * static_cast<double>(scale));
    painter.fillRect(8, height() - bar, static_cast<int>(columnWidth() - 1 - 16), bar, QColor::fromRgb(0x9A9A9A));
}

int ArpVelocityStrip::getValue(int y) const
{
    return ArpSteps::velocityAt(y, height());
}

bool ArpVelocityStrip::valueAt(QPoint at, int &value) const
{
    // Above or below the strip the velocity is held at 127 or 0.
    value = getValue(at.y());
    // Always true, so a press always starts a drag.
    return true;
}
