/*
 * Keeps a velocity per step and reads a velocity from the pointer's height.
 */
#include "arp/ArpVel.h"

#include <QPainter>

ArpVel::ArpVel(QWidget *parent)
    : ArpStepStrip(parent)
{
}

void ArpVel::PaintColumn(int step, int velocity)
{
    Value[step] = velocity;
    if (!hasPictures())
        return;
    QImage &column = picture(step);
    column.fill(QColor::fromRgb(0x0C0C0C));
    // At height 127 this is one pixel per velocity unit; at height 254 a velocity of 100 gives a
    // 200-pixel bar.
    const float scale = static_cast<float>(height()) / ArpSteps::MaxVelocity;
    const int bar = static_cast<int>(velocity * static_cast<double>(scale));
    QPainter painter(&column);
    painter.fillRect(8, height() - bar, static_cast<int>(columnWidth() - 1 - 16), bar, QColor::fromRgb(0x9A9A9A));
    painter.end();
    copyColumn(step);
}

int ArpVel::getValue(int y) const
{
    return ArpSteps::velocityAt(y, height());
}

bool ArpVel::valueAt(QPoint at, int &value) const
{
    // Above or below the strip the velocity is held at 127 or 0.
    value = getValue(at.y());
    // Every point yields a value, so a press always starts a drag.
    return true;
}
