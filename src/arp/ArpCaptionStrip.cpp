/*
 * Shows a caption under each arpeggiator step. Unlike a strip that paints captions into pictures,
 * it keeps each step's texts and a star-only flag, and draws them in paintColumn when ArpStrip
 * asks for a column. setCaption only updates this state and calls showColumn, so every redraw of a
 * column comes from the stored texts. A click emits the step under the pointer.
 */
#include "arp/ArpCaptionStrip.h"

#include "arp/core/ArpSteps.h"
#include "controls/ControlText.h"
#include "ui/AppFont.h"

#include <QMouseEvent>
#include <QPainter>

ArpCaptionStrip::ArpCaptionStrip(bool showNotes, QWidget *parent)
    : ArpStrip(parent)
    , ShowNotes(showNotes)
{
}

void ArpCaptionStrip::openColumns()
{
    if (hasColumns())
        return;
    makeColumns();
    // A number strip shows 0 until its captions are set.
    for (int step = 0; step <= Cols; ++step) {
        // Captions start empty, and an empty one converts to 0.
        if (!ShowNotes)
            setCaption(step, Cap[step].toInt());
    }
}

void ArpCaptionStrip::paintEvent(QPaintEvent *event)
{
    openColumns();
    ArpStrip::paintEvent(event);
}

void ArpCaptionStrip::setCaption(int step, int value)
{
    openColumns();
    if (!ShowNotes) {
        Cap[step] = QString::number(value);
    } else {
        Cap[step] = ArpSteps::noteCaption(value);
        // Without a note the octave text is kept; only the star shows.
        m_starOnly[step] = value >= ArpSteps::NoNote;
        if (!m_starOnly[step])
            CapNu[step] = ArpSteps::octaveCaption(value);
    }
    // Only the changed column is asked to redraw; paintColumn then reads the new texts.
    showColumn(step);
}

void ArpCaptionStrip::paintColumn(QPainter &painter, int step) const
{
    const QFont font = AppFont::arial(11);
    const double room = columnWidth() - 1;
    auto centred = [&](const QString &text, int baseline) {
        ControlText::draw(painter, font, 0xD3D3D3, ControlText::centred(font, text, room), baseline, text);
    };
    if (!ShowNotes) {
        centred(Cap[step], 13);
    } else if (m_starOnly[step]) {
        centred(Cap[step], 16);
    } else {
        centred(Cap[step], 13);
        centred(CapNu[step], 24);
    }
}

void ArpCaptionStrip::mousePressEvent(QMouseEvent *event)
{
    // getCol turns the x position into a step index.
    emit ValueChanged(getCol(event->position().toPoint().x()));
}
