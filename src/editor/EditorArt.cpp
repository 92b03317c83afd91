/*
 * Paints the editor's pictures in code with QPainter, using gradients, grain lines and rounded
 * rectangles. Each public getter builds its picture the first time it is called, stores it in a
 * function-local static and returns a reference to it. Later calls share that one pixmap. Every
 * random generator has a fixed seed, so the grain comes out the same on every run.
 */
#include "editor/EditorArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

// Drawn here until the resource pictures take their place.
namespace EditorArt {

namespace {

QPixmap brushedMetal(int width, int height)
{
    QPixmap picture(width, height);
    QPainter painter(&picture);
    // The gradient is 98 pixels tall and repeats, so the 630-pixel panel shows bands about every
    // 98 rows instead of one shade from top to bottom.
    QLinearGradient shade(0, 0, 0, 98);
    shade.setSpread(QGradient::RepeatSpread);
    shade.setColorAt(0, QColor(0x3a, 0x3b, 0x3e));
    shade.setColorAt(0.5, QColor(0x2c, 0x2d, 0x30));
    shade.setColorAt(1, QColor(0x26, 0x27, 0x2a));
    painter.fillRect(picture.rect(), shade);
    // Each row gets one full-width white line. bounded(18) excludes its bound, so the alpha of
    // each line lies between 0 and 17.
    QRandomGenerator grain(7);
    for (int y = 0; y < height; ++y) {
        const int tone = static_cast<int>(grain.bounded(18));
        painter.setPen(QColor(255, 255, 255, tone));
        painter.drawLine(0, y, width, y);
    }
    return picture;
}

QPixmap wood(bool right)
{
    QPixmap picture(33, 740);
    QPainter painter(&picture);
    QLinearGradient body(0, 0, 33, 0);
    // The red channel at the edges swaps with the side. The left panel runs from 0x6b to 0x4a
    // across its width and the right panel from 0x4a to 0x6b, so the two mirror each other.
    body.setColorAt(0, QColor(right ? 0x4a : 0x6b, 0x2a, 0x12));
    body.setColorAt(0.5, QColor(0x8a, 0x4b, 0x22));
    body.setColorAt(1, QColor(right ? 0x6b : 0x4a, 0x2a, 0x12));
    painter.fillRect(picture.rect(), body);
    // Different seeds for the two sides keep their grain lines from matching.
    QRandomGenerator grain(right ? 11 : 5);
    for (int line = 0; line < 26; ++line) {
        const int x = static_cast<int>(grain.bounded(33));
        const int dark = 40 + static_cast<int>(grain.bounded(60));
        painter.setPen(QPen(QColor(0x2a, 0x14, 0x06, dark), 1));
        QPainterPath path;
        path.moveTo(x, 0);
        // sway falls between 1 and 4. Each curve starts at x, bends toward x+sway at a third of
        // the height and x-sway at two thirds, and ends at x+sway/2 at the bottom.
        const double sway = grain.bounded(3.0) + 1;
        path.cubicTo(x + sway, 250, x - sway, 500, x + sway / 2, 740);
        painter.drawPath(path);
    }
    painter.setPen(QColor(0, 0, 0, 120));
    // A dark vertical line runs along column 32 of the left panel and column 0 of the right panel.
    painter.drawLine(right ? 0 : 32, 0, right ? 0 : 32, 740);
    return picture;
}

QPixmap displayFace()
{
    QPixmap picture(240, 62);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture.rect(), QColor(0x08, 0x09, 0x0b));
    QLinearGradient glass(0, 0, 0, 62);
    glass.setColorAt(0, QColor(0x1b, 0x22, 0x2c));
    glass.setColorAt(1, QColor(0x05, 0x07, 0x0a));
    painter.setBrush(glass);
    painter.setPen(QPen(QColor(0x55, 0x58, 0x5e), 1));
    // The half-pixel offset puts the 1-pixel border on pixel centres, so antialiasing keeps it one
    // pixel wide.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 239, 61), 4, 4);
    return picture;
}

QPixmap envelopeBackdrop()
{
    QPixmap picture(216, 71);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(0x0c, 0x0e, 0x11));
    painter.setPen(QColor(0x2a, 0x30, 0x38));
    // Grid lines are drawn every 18 pixels across (12 columns, 0 to 198) and every 14 pixels down
    // (6 rows, 0 to 70).
    for (int x = 0; x < 216; x += 18)
        painter.drawLine(x, 0, x, 71);
    for (int y = 0; y < 71; y += 14)
        painter.drawLine(0, y, 216, y);
    painter.setPen(QColor(0x5a, 0x5d, 0x63));
    // A rectangle 215 by 70 drawn with a 1-pixel pen reaches the last column, 215, and the last
    // row, 70, of the 216 by 71 picture.
    painter.drawRect(0, 0, 215, 70);
    return picture;
}

QPixmap switchLed(bool on)
{
    QPixmap picture(28, 16);
    // The transparent fill lets the corners outside the rounded body show whatever lies behind.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x15, 0x15, 0x17));
    painter.setPen(QColor(0x70, 0x72, 0x78));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 27, 15), 3, 3);
    // The lamp glow is centred on the 28 by 16 picture with a radius of 9. The on and off states
    // differ only in their colours.
    QRadialGradient lamp(14, 8, 9);
    lamp.setColorAt(0, on ? QColor(0xff, 0x70, 0x40) : QColor(0x50, 0x20, 0x18));
    lamp.setColorAt(1, on ? QColor(0xc0, 0x20, 0x08) : QColor(0x28, 0x10, 0x0c));
    painter.setBrush(lamp);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(4, 4, 20, 8), 2, 2);
    return picture;
}

}

const QPixmap &ParGBack()
{
    // Built at 960 by 630 on the first call only; every later call returns this same pixmap.
    static const QPixmap picture = brushedMetal(960, 630);
    return picture;
}

const QPixmap &EnvNew()
{
    static const QPixmap picture = envelopeBackdrop();
    return picture;
}

const QPixmap &MoLCD()
{
    static const QPixmap picture = displayFace();
    return picture;
}

const QPixmap &Seq_0_led()
{
    static const QPixmap picture = switchLed(false);
    return picture;
}

const QPixmap &Seq_1_led()
{
    static const QPixmap picture = switchLed(true);
    return picture;
}

const QPixmap &D12_Wood_L()
{
    static const QPixmap picture = wood(false);
    return picture;
}

const QPixmap &D12_Wood_R()
{
    static const QPixmap picture = wood(true);
    return picture;
}

}
