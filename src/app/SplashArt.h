#pragma once

#include "controls/ControlText.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QStringList>

class QPainter;

// What the splash and About windows share: their picture, the credits strip
// and the texts drawn over the picture.
namespace SplashArt {

QPixmap picture(); // Zevivav6_Splash_Screen_2
QPixmap mask();    // Zevivav6_Splash_Screen_2_Mask

// The splash picture already shaped by its mask, as the build stores it in
// the resource file; null when the file has none.
QImage shapedPicture();

// "Version. " and the application's long version text.
QString versionText();

// The maker's legal notice.
QString legalNotice();

// "Arial" at a pixel size.
using ControlText::arial;

// The credits area: the part of the picture under `area`, with the lines
// drawn over it scrolled up by `offset` pixels.
QPixmap creditsStrip(const QRect &area, const QStringList &lines, double offset);

}
