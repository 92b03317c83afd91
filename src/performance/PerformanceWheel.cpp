/*
 * Draws a vertical wheel and leaves range, value and thumb position to WheelModel; drags feed the
 * model, and a change repaints and emits ValueChanged.
 */
#include "performance/PerformanceWheel.h"

#include "ui/Pictures.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The pictures' sizes, for a resource file without them.
constexpr QSize TrackSize(18, 90);
constexpr int ThumbHeight = 22;
constexpr int ThumbLeft = 4;
}

PerformanceWheel::PerformanceWheel(QWidget *parent, int cntType, int min, int max) : QWidget(parent)
{
    m_wheel.CntType = cntType;
    m_wheel.Min = min;
    m_wheel.Max = max;
    const QPixmap &track = Pictures::SliderVBlue();
    const QPixmap &thumb = Pictures::ThumbBlue();
    // Without pictures the widget falls back to the fixed sizes, and the model is opened only
    // after resize so it gets the final height.
    resize(track.isNull() ? TrackSize : track.size());
    m_wheel.open(height(), thumb.isNull() ? ThumbHeight : thumb.height());
}

void PerformanceWheel::SetValue(int v)
{
    if (m_wheel.SetValue(v))
        repaint();
}

void PerformanceWheel::paintEvent(QPaintEvent *)
{
    // Composed off screen and drawn in one piece.
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter g(&picture);
        g.drawPixmap(0, 0, Pictures::SliderVBlue());
        g.drawPixmap(ThumbLeft, m_wheel.thumbTop(), Pictures::ThumbBlue());
    }
    QPainter(this).drawImage(0, 0, picture);
}

void PerformanceWheel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps this widget receiving the moves of the drag.
    event->accept();
}

void PerformanceWheel::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // No repaint or signal when the drag leaves the value unchanged.
    if (!m_wheel.drag(event->position().toPoint().y()))
        return;
    repaint();
    emit ValueChanged();
}

void PerformanceWheel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y());
}

void PerformanceWheel::keyPressEvent(QKeyEvent *event)
{
    // Keys and wheel turns are ignored so they go to the parent.
    event->ignore();
}

void PerformanceWheel::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
