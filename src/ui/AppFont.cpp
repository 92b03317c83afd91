#include "ui/AppFont.h"

#include <algorithm>

QFont AppFont::make(const QString &family, int pixels, QFont::Weight weight)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    // Qt refuses a size below one pixel.
    font.setPixelSize(std::max(1, pixels));
    font.setWeight(weight);
    return font;
}
