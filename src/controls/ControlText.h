#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

// Text drawing shared by the owner-drawn controls: sizes are given in
// pixels, as the controls' layouts were drawn, and positions are the left
// end of the baseline.
namespace ControlText {

QFont font(const QString &family, int size, bool bold = false);
inline QFont arial(int size, bool bold = false) { return font(QStringLiteral("Arial"), size, bold); }
// The system's own font at a size in pixels.
QFont systemFont(int size);
int width(const QFont &font, const QString &text);
// x that centres text on a width, the fraction dropped.
int centred(const QFont &font, const QString &text, double width);
void draw(QPainter &painter, const QFont &font, QRgb colour, int x, int baseline, const QString &text);

}
