/*
 * Lays out the widget as equal step columns and repaints only the columns a change touches.
 * makeColumns fixes the column size and marks every column hidden. showColumn marks one column and
 * asks for its rectangle. paintEvent fills each dirty column black and lets the subclass draw the
 * shown ones.
 */
#include "arp/ArpStrip.h"

#include "arp/core/ArpSteps.h"

#include <QPaintEvent>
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
    // Truncated: width 320 with Cols 32 gives 10.0 per column, so step 3 starts at x = 30.
    return static_cast<int>(step * static_cast<double>(columnWidth()));
}

int ArpStrip::getCol(int x) const
{
    return ArpSteps::columnAt(x, width(), Cols);
}

void ArpStrip::makeColumns()
{
    m_columnSize = QSize(std::max(1, static_cast<int>(columnWidth() - 1.0)), std::max(1, height()));
    m_shown.assign(static_cast<std::size_t>(Cols + 1), false);
    update();
}

void ArpStrip::showColumn(int step)
{
    m_shown.at(static_cast<std::size_t>(step)) = true;
    update(QRect(QPoint(columnLeft(step), 0), m_columnSize));
}

void ArpStrip::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (int step = 0; step < static_cast<int>(m_shown.size()); ++step) {
        const QRect column(QPoint(columnLeft(step), 0), m_columnSize);
        if (!event->rect().intersects(column))
            continue;
        painter.save();
        painter.setClipRect(column);
        painter.fillRect(column, QColor::fromRgb(0x0C0C0C));
        painter.translate(column.topLeft());
        if (m_shown[static_cast<std::size_t>(step)])
            paintColumn(painter, step);
        painter.restore();
    }
}
