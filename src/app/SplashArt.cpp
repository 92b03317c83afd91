#include "app/SplashArt.h"

#include "app/Pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace SplashArt {

QPixmap picture()
{
    return Resources::Zevivav6_Splash_Screen_2();
}

QPixmap mask()
{
    return Resources::Zevivav6_Splash_Screen_2_Mask();
}

QString versionText()
{
    return QStringLiteral("Version. ") + QCoreApplication::applicationVersion();
}

QString legalNotice()
{
    return QStringLiteral("\u00A9 2026 Zevivav 6 Tonecraft. All rights reserved.");
}

QFont arial(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QPixmap creditsStrip(const QRect &area, const QStringList &lines, double offset)
{
    QPixmap strip(area.size());
    strip.fill(Qt::black);
    QPainter painter(&strip);
    const QPixmap backdrop = picture();
    if (!backdrop.isNull())
        painter.drawPixmap(QRect(QPoint(0, 0), area.size()), backdrop, area);
    QFont font = arial(13);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(10, static_cast<int>(std::lround(16.0 * i - offset + 25)), lines[i]);
    return strip;
}

}
