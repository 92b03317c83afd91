#include "app/SplashArt.h"

#include "app/ShapedSplash.h"
#include "app/core/ResourceFile.h"
#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace SplashArt {

QPixmap picture()
{
    return Pictures::unkept(Pictures::Zevivav6_Splash_Screen_2);
}

QPixmap mask()
{
    return Pictures::unkept(Pictures::Zevivav6_Splash_Screen_2_Mask);
}

QImage shapedPicture()
{
    return ShapedSplash::unpack(ResourceFile::stored(QStringLiteral("shaped/Zevivav6_Splash_Screen_2")));
}

QString versionText()
{
    return QStringLiteral("Version. ") + QCoreApplication::applicationVersion();
}

QString legalNotice()
{
    return QStringLiteral("\u00A9 2026 Zevivav 6 Tonecraft. All rights reserved.");
}

namespace {

// The picture under `area`, opaque only along its top and bottom edges: laid
// over the credits it lets the lines fade out there instead of being cut.
QImage fadedEdges(const QPixmap &backdrop, const QRect &area)
{
    QImage edges = backdrop.copy(area).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The fade spans 8 pixels at each edge, given as a fraction of the height: for an area 59
    // pixels high, 8/59 is about 0.136.
    const double fade = 8.0 / area.height();
    QLinearGradient ramp(0, 0, 0, area.height());
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(fade, Qt::transparent);
    ramp.setColorAt(1 - fade, Qt::transparent);
    ramp.setColorAt(1, Qt::black);
    QPainter painter(&edges);
    // DestinationIn keeps the copied pixels only as opaque as the ramp: fully at the edges, not at
    // all in the middle.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(edges.rect(), ramp);
    return edges;
}

}

QPixmap creditsStrip(const QPixmap &backdrop, const QRect &area, const QStringList &lines, double offset)
{
    QPixmap strip(area.size());
    // Black shows wherever there is no backdrop.
    strip.fill(Qt::black);
    QPainter painter(&strip);
    if (!backdrop.isNull())
        painter.drawPixmap(QRect(QPoint(0, 0), area.size()), backdrop, area);
    QFont font = arial(13);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(10, static_cast<int>(std::lround(16.0 * i - offset + 25)), lines[i]);
    if (!backdrop.isNull())
        painter.drawImage(0, 0, fadedEdges(backdrop, area));
    return strip;
}

}
