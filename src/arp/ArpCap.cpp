/*
 * Shows a caption under each arpeggiator step by drawing it into that step's own column picture.
 * The text is a number, or a note name over its octave. Pictures are made on the first paint or
 * caption, and each caption is drawn once and then copied into the strip. A click reports the step
 * under the pointer.
 */
#include "arp/ArpCap.h"

#include "arp/core/ArpSteps.h"
#include "controls/ControlText.h"

#include <QMouseEvent>

ArpCap::ArpCap(bool showNotes, QWidget *parent)
    : ArpStrip(parent)
    , ShowNotes(showNotes)
{
}

void ArpCap::openPictures()
{
    if (hasPictures())
        return;
    makePictures();
    // A number strip shows 0 until its captions are set.
    for (int step = 0; step <= Cols; ++step) {
        if (!ShowNotes)
            setCaption(step, Cap[step].toInt());
    }
}

void ArpCap::paintEvent(QPaintEvent *event)
{
    openPictures();
    ArpStrip::paintEvent(event);
}

void ArpCap::setCaption(int step, int value)
{
    openPictures();
    QImage &column = picture(step);
    // The column is cleared first, so no text from an earlier caption remains under the new one.
    column.fill(QColor::fromRgb(0x0C0C0C));
    const QFont font = ControlText::arial(11);
    const double room = columnWidth() - 1;
    QPainter painter(&column);
    auto centred = [&](const QString &text, int baseline) {
        ControlText::draw(painter, font, 0xD3D3D3, ControlText::centred(font, text, room), baseline, text);
    };
    if (!ShowNotes) {
        Cap[step] = QString::number(value);
        centred(Cap[step], 13);
    } else if (value >= ArpSteps::NoNote) {
        // The octave text is kept; only the star shows.
        Cap[step] = ArpSteps::noteCaption(value);
        // Drawn alone at baseline 16, it sits between the two baselines of a note and its octave
        // (13 and 24).
        centred(Cap[step], 16);
    } else {
        Cap[step] = ArpSteps::noteCaption(value);
        CapNu[step] = ArpSteps::octaveCaption(value);
        centred(Cap[step], 13);
        centred(CapNu[step], 24);
    }
    // The painter is ended before the column is copied, so the copy holds the finished drawing.
    painter.end();
    copyColumn(step);
}

void ArpCap::mousePressEvent(QMouseEvent *event)
{
    emit ValueChanged(getCol(event->position().toPoint().x()));
}
