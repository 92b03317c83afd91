/*
 * Draws one note-grid column and maps the pointer to a note. Each column gets Rows + 1 grey lines
 * and, when its step's note is visible, one lit band. The row under the pointer plus Offset is the
 * note asked for.
 */
#include "arp/ArpNoteGrid.h"

#include <QPainter>

ArpNoteGrid::ArpNoteGrid(QWidget *parent)
    : ArpStepStrip(parent)
{
}

void ArpNoteGrid::paintColumn(QPainter &painter, int step) const
{
    const double rh = ArpSteps::rowHeight(height(), Rows);
    const int right = static_cast<int>(columnWidth() - 1);
    painter.setPen(QColor::fromRgb(0x3E3E3E));
    for (int i = 0; i <= Rows; ++i) {
        const int y = static_cast<int>(i * rh);
        painter.drawLine(0, y, right, y);
    }
    // Counted from the top; a note outside the visible rows lights nothing.
    const int row = Rows + Offset - Value[step] - 1;
    // With Rows 36 and Offset 36, note 36 lands on row 35 (the bottom band) and note 72 on row -1.
    // A note below Offset gives a row past the bottom, which the column's clip cuts off.
    if (row >= 0)
        painter.fillRect(0, static_cast<int>(row * rh + 2), right, static_cast<int>(rh - 2), QColor::fromRgb(0xE6E6E6));
}

int ArpNoteGrid::getRow(int y) const
{
    return ArpSteps::rowAt(y, height(), Rows);
}

bool ArpNoteGrid::valueAt(QPoint at, int &value) const
{
    const int row = getRow(at.y());
    value = row + Offset;
    return row >= 0;
}
