#include "arp/ArpStrip.h"

#include "arp/core/ArpSteps.h"

#include <QPainter>

#include <algorithm>

ArpStrip::ArpStrip(QWidget *parent)
    : QWidget(parent)
{
}

float ArpStrip::columnWidth() const
{
    return ArpSteps::columnWidth(width(), Cols);
}

int ArpStrip::columnLeft(int step) const
{
    return static_cast<int>(step * static_cast<double>(columnWidth()));
}

int ArpStrip::getCol(int x) const
{
    return ArpSteps::columnAt(x, width(), Cols);
}

void ArpStrip::makePictures()
{
    const int pictureWidth = std::max(1, static_cast<int>(columnWidth() - 1.0));
    m_pictures.assign(static_cast<std::size_t>(Cols + 1), QImage());
    for (QImage &column : m_pictures) {
        column = QImage(pictureWidth, std::max(1, height()), QImage::Format_RGB32);
        column.fill(QColor::fromRgb(0x0C0C0C));
    }
}

QImage &ArpStrip::picture(int step)
{
    return m_pictures.at(static_cast<std::size_t>(step));
}

void ArpStrip::copyColumn(int step)
{
    update(QRect(QPoint(columnLeft(step), 0), picture(step).size()));
}

void ArpStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int step = 0; step < static_cast<int>(m_pictures.size()); ++step)
        painter.drawImage(columnLeft(step), 0, m_pictures[static_cast<std::size_t>(step)]);
}
