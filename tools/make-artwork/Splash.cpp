#include "Artwork.h"
#include "Texture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int width = 863;
constexpr int height = 486;
constexpr qreal corner = 22;
// The About window shows the top-left 740 x 360 of the picture over its own
// texts: everything there stays calm where those texts go, and the parts
// only the splash shows (the keys, the right-hand end) lie outside it.
constexpr int aboutHeight = 360;
// The dark bar along the bottom of the About part, under its legal notice
// and OK button; the keys begin below it.
constexpr int footerTop = 328;
// Wooden end blocks beside the keys.
constexpr int endBlock = 30;

QPainterPath outline()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width, height), corner, corner);
    return path;
}

// An unlit dot-matrix display whose glass is exactly the area the windows
// scroll their credits in, so that lines leaving it slide under the bezel.
void screen(QPainter &p, const QRect &area)
{
    Texture::recess(p, QRectF(area).adjusted(-5, -5, 5, 5), 6, QColor(0x1A, 0x1B, 0x1E));
    const QRectF glass(area);
    p.fillRect(glass, QColor(0x05, 0x07, 0x09));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x70, 0x80, 14));
    for (int y = area.top() + 1; y < area.bottom(); y += 3)
        for (int x = area.left() + 1; x < area.right(); x += 3)
            p.drawRect(QRectF(x, y, 1.5, 1.5));
    QLinearGradient shade(glass.topLeft(), glass.topLeft() + QPointF(0, 6));
    shade.setColorAt(0, QColor(0, 0, 0, 170));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(glass, shade);
    QLinearGradient sheen(glass.topLeft(), glass.bottomRight());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 14));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 4));
    sheen.setColorAt(0.46, QColor(255, 255, 255, 0));
    p.fillRect(glass, sheen);
}

// A dark bar across the plate with a bevel on both edges.
void bar(QPainter &p, int top, int bottom)
{
    p.fillRect(QRect(0, top, width, bottom - top), QColor(0x16, 0x17, 0x1A));
    p.setPen(QColor(0, 0, 0, 180));
    p.drawLine(0, top - 1, width, top - 1);
    p.setPen(QColor(255, 255, 255, 30));
    p.drawLine(0, bottom, width, bottom);
    p.setPen(QColor(255, 255, 255, 18));
    p.drawLine(0, top, width, top);
}

void title(QPainter &p)
{
    QFont font("Liberation Sans", 72, QFont::Black);
    font.setPixelSize(54);
    font.setItalic(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath name;
    // The name ends well inside the 740 pixels the About window shows.
    name.addText(424, 158, font, "ZEVIVAV");
    QFont six = font;
    six.setPixelSize(68);
    QPainterPath digit;
    digit.addText(name.boundingRect().right() + 10, 162, six, "6");
    p.setPen(Qt::NoPen);
    for (const QPainterPath *path : {&name, &digit}) {
        p.setBrush(QColor(0, 0, 0, 210));
        p.drawPath(path->translated(0, -2));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawPath(path->translated(0, 2));
    }
    p.setBrush(Texture::metal(QRectF(0, 114, width, 48), QColor(0xF6, 0xF7, 0xF9), QColor(0x80, 0x84, 0x8C)));
    p.drawPath(name);
    QLinearGradient red(0, 106, 0, 164);
    red.setColorAt(0, QColor(0xFF, 0x86, 0x58));
    red.setColorAt(1, QColor(0xB8, 0x1C, 0x0E));
    p.setBrush(red);
    p.drawPath(digit);
    const qreal right = digit.boundingRect().right();
    p.fillRect(QRectF(426, 174, right - 426, 2), QColor(0xE0, 0x3A, 0x22));

    QFont small("Liberation Sans", 10);
    small.setPixelSize(10);
    small.setBold(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    p.setFont(small);
    p.setPen(QColor(0xC4, 0xC6, 0xCC));
    p.drawText(QRectF(426, 180, right - 426, 16), Qt::AlignHCenter | Qt::AlignVCenter,
               "EDITOR  \u00B7  LIBRARIAN  \u00B7  SOUND DESIGN");
}

// The small capitals printed on the plate.
QFont labelFont()
{
    QFont font("Liberation Sans", 8);
    font.setPixelSize(9);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return font;
}

// Three knobs between the About window's credits and its support link.
void knobs(QPainter &p)
{
    const char *labels[] = {"CUTOFF", "RESO", "ENV"};
    p.setFont(labelFont());
    for (int i = 0; i < 3; ++i) {
        const int x = 222 + i * 72;
        p.drawImage(x, 240, knobFace(0.3 + 0.2 * i));
        p.setPen(QColor(0xC8, 0xCA, 0xD0));
        p.drawText(QRectF(x - 12, 298, 80, 12), Qt::AlignCenter, labels[i]);
    }
}

// A lit power lamp at the right-hand end of the bottom bar.
void powerLamp(QPainter &p)
{
    const QPointF c(800, (footerTop + aboutHeight) / 2.0);
    QRadialGradient glow(c, 11);
    glow.setColorAt(0, QColor(0xFF, 0x50, 0x30, 120));
    glow.setColorAt(1, QColor(0xFF, 0x50, 0x30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 11, 11);
    QRadialGradient lamp(c + QPointF(-1, -1), 4);
    lamp.setColorAt(0, QColor(0xFF, 0xD0, 0xB0));
    lamp.setColorAt(0.5, QColor(0xFF, 0x48, 0x20));
    lamp.setColorAt(1, QColor(0x90, 0x18, 0x08));
    p.setPen(QPen(QColor(0x08, 0x08, 0x0A), 1));
    p.setBrush(lamp);
    p.drawEllipse(c, 4, 4);
    p.setFont(labelFont());
    p.setPen(QColor(0xA8, 0xAA, 0xB0));
    p.drawText(QRectF(812, c.y() - 6, 40, 12), Qt::AlignLeft | Qt::AlignVCenter, "POWER");
}

// The keys along the bottom, between wooden end blocks.
void keyboard(QPainter &p)
{
    const int top = aboutHeight + 2;
    p.fillRect(QRect(0, top, width, height - top), QColor(0x0C, 0x0C, 0x0E));
    p.drawImage(0, top, Texture::wood(endBlock, height - top, 81, false));
    p.drawImage(width - endBlock, top, Texture::wood(endBlock, height - top, 82, true));
    const QRectF bed(endBlock + 4, top + 6, width - 2 * endBlock - 8, height - top - 14);
    Texture::recess(p, bed, 3, QColor(0x0A, 0x0A, 0x0C));
    const int whiteWidth = 16;
    const int count = int((bed.width() - 6) / whiteWidth);
    const qreal left = bed.left() + (bed.width() - count * whiteWidth) / 2;
    const qreal keyTop = bed.top() + 3;
    const qreal keyHeight = bed.height() - 6;
    for (int i = 0; i < count; ++i) {
        const QRectF key(left + i * whiteWidth, keyTop, whiteWidth - 1, keyHeight);
        QLinearGradient g(key.topLeft(), key.bottomLeft());
        g.setColorAt(0, QColor(0xCC, 0xC8, 0xBE));
        g.setColorAt(0.15, QColor(0xF0, 0xED, 0xE5));
        g.setColorAt(1, QColor(0xFA, 0xF8, 0xF2));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(key, 1.5, 1.5);
        p.fillRect(QRectF(key.left(), key.bottom() - 5, key.width(), 5), QColor(0xBE, 0xB8, 0xAA));
    }
    const bool hasBlack[7] = {true, true, false, true, true, true, false};
    for (int i = 0; i < count - 1; ++i) {
        if (!hasBlack[i % 7])
            continue;
        const QRectF key(left + (i + 1) * whiteWidth - 5, keyTop, 10, keyHeight * 0.6);
        QLinearGradient g(key.topLeft(), key.bottomLeft());
        g.setColorAt(0, QColor(0x14, 0x14, 0x16));
        g.setColorAt(0.85, QColor(0x30, 0x30, 0x36));
        g.setColorAt(1, QColor(0x4A, 0x4A, 0x52));
        p.setBrush(QColor(0x05, 0x05, 0x06));
        p.drawRoundedRect(key, 1.5, 1.5);
        p.setBrush(g);
        p.drawRoundedRect(key.adjusted(1.5, 0, -1.5, -4), 1, 1);
    }
    QLinearGradient shade(0, keyTop, 0, keyTop + 10);
    shade.setColorAt(0, QColor(0, 0, 0, 150));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(bed.left() + 1, keyTop, bed.width() - 2, 10), shade);
}

QImage splash()
{
    QImage image = Texture::panelMetal(width, height, 80);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    // The plate's bevel, the bar along the top for the version text and the
    // bar along the bottom of the About part.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(0, 1, width, 1);
    bar(p, 2, 29);
    bar(p, footerTop, aboutHeight);

    title(p);
    screen(p, QRect(227, 102, 166, 59)); // splash credits
    screen(p, QRect(28, 240, 166, 59)); // About credits
    knobs(p);
    powerLamp(p);
    keyboard(p);

    // Rounded outline of the plate.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 220), 2));
    p.drawPath(outline());
    p.end();
    return image;
}

QImage splashMask()
{
    QImage shape = Texture::clear(width, height);
    QPainter p(&shape);
    p.setRenderHints(Texture::smooth());
    p.fillPath(outline(), Qt::black);
    p.end();
    return Texture::maskOf(shape);
}

}

QImage crossCursor()
{
    QImage image = Texture::clear(32, 32);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    const QPointF c(15.5, 15.5);
    const QLineF arms[4] = {{c.x(), 2, c.x(), 12}, {c.x(), 19, c.x(), 29},
                            {2, c.y(), 12, c.y()}, {19, c.y(), 29, c.y()}};
    for (const QColor &colour : {QColor(255, 255, 255), QColor(0, 0, 0)}) {
        p.setPen(QPen(colour, colour == Qt::white ? 3.4 : 1.4, Qt::SolidLine, Qt::SquareCap));
        for (const QLineF &arm : arms)
            p.drawLine(arm);
    }
    p.setPen(QPen(Qt::white, 3.4));
    p.drawPoint(c);
    p.setPen(QPen(Qt::black, 1.4));
    p.drawPoint(c);
    return image;
}

void paintSplash(Pictures &out)
{
    out.append({"Zevivav6_Splash_Screen_2", splash()});
    out.append({"Zevivav6_Splash_Screen_2_Mask", splashMask()});
}
