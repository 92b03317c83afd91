#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

// Text drawing shared by the owner-drawn controls (fonts from AppFont):
// positions are the left end of the baseline.
namespace ControlText {

int width(const QFont &font, const QString &text);
// x that centres text on a width, the fraction dropped.
int centred(const QFont &font, const QString &text, double width);
void draw(QPainter &painter, const QFont &font, QRgb colour, int x, int baseline, const QString &text);

}
