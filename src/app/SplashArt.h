#pragma once

#include "controls/ControlText.h"
#include "ui/AppFont.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QStringList>

class QPainter;

// What the splash and About windows share: their picture, the credits strip
// and the texts drawn over the picture.
namespace SplashArt {

// Zevivav6_Splash_Screen_2 and its mask, read afresh on every call and not
// kept: a window that shows them holds its own copy while it is open.
QPixmap picture();
QPixmap mask();

// The splash picture already shaped by its mask, as the build stores it in
// the resource file; null when the file has none.
QImage shapedPicture();

// "Version. " and the application's long version text.
QString versionText();

// The maker's legal notice.
QString legalNotice();

// "Arial" at a pixel size.
using AppFont::arial;

// The credits area: the part of the window's picture `backdrop` under
// `area`, with the lines drawn over it scrolled up by `offset` pixels.
QPixmap creditsStrip(const QPixmap &backdrop, const QRect &area, const QStringList &lines, double offset);

}
