#pragma once

#include <QFont>
#include <QString>

// The program's fonts. Every size is in pixels: the windows were laid out on
// screens where a point was a pixel, and a point size would grow by a third
// on a 96-dpi screen and no longer fit the controls.
namespace AppFont {

// An empty family is the system's own font.
QFont make(const QString &family, int pixels, QFont::Weight weight = QFont::Normal);

inline QFont arial(int pixels, bool bold = false)
{
    return make(QStringLiteral("Arial"), pixels, bold ? QFont::Bold : QFont::Normal);
}

inline QFont systemFont(int pixels, bool bold = false)
{
    return make(QString(), pixels, bold ? QFont::Bold : QFont::Normal);
}

}
