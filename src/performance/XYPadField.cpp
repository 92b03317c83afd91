/*
 * Paints the pad field: black first, then the top-left 170 x 170 area of the morph picture, then a
 * crosshair at the model's Pad_X and Pad_Y. Left-button press, drag and release go to the owning
 * XYPad in field coordinates, and other buttons are ignored.
 */
#include "performance/XYPadField.h"

#include "performance/XYPad.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr QRgb CrosshairColour = 0xEEBB51;
}

XYPadField::XYPadField(XYPad *pad) : QWidget(pad), m_pad(pad)
{
    // The paint fills the whole rectangle, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void XYPadField::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const int size = PadModel::PadSize;
    g.fillRect(rect(), Qt::black);
    g.drawPixmap(0, 0, Pictures::morphpic(), 0, 0, size, size);
    g.setPen(QColor::fromRgb(CrosshairColour));
    const PadModel &model = m_pad->model();
    g.drawLine(model.Pad_X, 0, model.Pad_X, size);
    g.drawLine(0, model.Pad_Y, size, model.Pad_Y);
}

void XYPadField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pad->padMouseDown();
}

void XYPadField::mouseMoveEvent(QMouseEvent *event)
{
    // buttons() is the set held during the move; moving without the left button held is ignored.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    m_pad->padMouseDrag(at.x(), at.y());
}

void XYPadField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    m_pad->padMouseUp(at.x(), at.y());
}
