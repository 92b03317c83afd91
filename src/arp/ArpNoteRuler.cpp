/*
 * Renders the names of the grid's rows into a cached image and copies that image to the screen on
 * each paint. InitializeMe must run before anything shows. PaintMe rebuilds the image from the
 * current Rows, Offset and widget size.
 */
#include "arp/ArpNoteRuler.h"

#include "arp/core/ArpSteps.h"
#include "controls/ControlText.h"
#include "model/NoteNames.h"
#include "ui/AppFont.h"

#include <QPainter>

ArpNoteRuler::ArpNoteRuler(QWidget *parent)
    : QWidget(parent)
{
}

void ArpNoteRuler::InitializeMe()
{
    Initialized = true;
    PaintBack();
}

void ArpNoteRuler::PaintMe()
{
    PaintBack();
    update();
}

void ArpNoteRuler::PaintBack()
{
    // Held to at least 1 by 1, so a widget that has no size yet still gets a usable image.
    PPP = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    PPP.fill(QColor::fromRgb(0x0C0C0C));
    const double rh = ArpSteps::rowHeight(height(), Rows);
    const QFont font = AppFont::arial(10);
    QPainter painter(&PPP);
    painter.setPen(QColor::fromRgb(0x3E3E3E));
    for (int i = 0; i <= Rows; ++i) {
        const int y = static_cast<int>(i * rh);
        painter.drawLine(0, y, width(), y);
    }
    // Each label sits just above the line that closes its row from below.
    for (int i = 0; i <= Rows; ++i)
        ControlText::draw(painter, font, 0xDFDFDF, 4, static_cast<int>(i * rh - 2),
                          NoteNames::KeyListCol(Rows + Offset - i));
}

void ArpNoteRuler::paintEvent(QPaintEvent *)
{
    // Before InitializeMe the cached image is still empty, so nothing is drawn.
    if (!Initialized)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, PPP);
}
