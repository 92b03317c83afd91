/*
 * Thin wrappers over QFontMetrics and QPainter that measure, centre and draw a caption with one
 * font and colour, with x and baseline in widget coordinates.
 */
#include "controls/ControlText.h"

#include <QFontMetrics>

namespace ControlText {

int width(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int centred(const QFont &font, const QString &text, double width)
{
    return static_cast<int>((width - ControlText::width(font, text)) / 2);
}

void draw(QPainter &painter, const QFont &font, QRgb colour, int x, int baseline, const QString &text)
{
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(x, baseline, text);
}

}
