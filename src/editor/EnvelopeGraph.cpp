/*
 * Draws an attack, decay, sustain and release line from four stored values, each read on a scale
 * of 0 to 127. The setters only store values, and PaintMeP() requests a repaint, so callers set
 * the points and then call it. The widget starts hidden and passes mouse events through to the
 * widgets under it.
 */
#include "editor/EnvelopeGraph.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double MaxValue = 127.0;
}

EnvelopeGraph::EnvelopeGraph(int group, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EnvA%1").arg(group));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// Point numbers other than 1, 2 and 4 are ignored. The sustain segment has a fixed width, so it
// takes no length.
void EnvelopeGraph::SetValueX(int point, int value)
{
    if (point == 1)
        m_values[0] = value;
    else if (point == 2)
        m_values[1] = value;
    else if (point == 4)
        m_values[3] = value;
}

void EnvelopeGraph::SetValueY(int point, int value)
{
    if (point == 2)
        m_values[2] = value;
}

void EnvelopeGraph::PaintMeP()
{
    update();
}

void EnvelopeGraph::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void EnvelopeGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing area is inset 8 pixels at each side, 10 at the top and 12 at the bottom.
    const QRectF area = QRectF(rect()).adjusted(8, 10, -8, -12);
    // The width is split into four equal segments. Example: a 216-wide widget gives 200 pixels and
    // segments of 50. An attack of 127 ends 50 pixels in, a decay of 64 adds about 25, sustain
    // always ends at 150, and a release of 127 ends at 200.
    const double segment = area.width() / 4.0;
    const double level = area.bottom() - area.height() * (m_values[2] / MaxValue);
    const double attackEnd = area.left() + segment * (m_values[0] / MaxValue);
    const double decayEnd = attackEnd + segment * (m_values[1] / MaxValue);
    const double sustainEnd = area.left() + segment * 3;
    const double releaseEnd = sustainEnd + segment * (m_values[3] / MaxValue);

    QPainterPath line(QPointF(area.left(), area.bottom()));
    line.lineTo(attackEnd, area.top());
    line.lineTo(decayEnd, level);
    line.lineTo(sustainEnd, level);
    line.lineTo(releaseEnd, area.bottom());
    QPainterPath fill = line;
    // closeSubpath joins the release end back to the start along the bottom edge, which closes off
    // the area under the line for filling.
    fill.closeSubpath();
    painter.fillPath(fill, QColor(0xE8, 0xB0, 0x40, 50));
    painter.setPen(QPen(QColor(0xE8, 0xB0, 0x40), 2));
    painter.drawPath(line);
    painter.setBrush(QColor(0xF5, 0xF5, 0xF5));
    painter.setPen(Qt::NoPen);
    for (const QPointF &point : {QPointF(attackEnd, area.top()), QPointF(decayEnd, level), QPointF(sustainEnd, level),
                                 QPointF(releaseEnd, area.bottom())})
        painter.drawEllipse(point, 3, 3);
}
