#include "Artwork.h"
#include "Texture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int width = 863;
constexpr int height = 486;
constexpr qreal corner = 22;
// Wood cheeks, narrow enough to leave room for the About window's credits.
constexpr int cheek = 16;

QPainterPath outline()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width, height), corner, corner);
    return path;
}

// A display window around an area where the windows draw text.
void screen(QPainter &p, const QRect &area)
{
    const QRectF frame = QRectF(area).adjusted(-6, -6, 6, 6);
    Texture::recess(p, frame, 6, QColor(0x04, 0x06, 0x08));
    QLinearGradient glass(frame.topLeft(), frame.bottomRight());
    glass.setColorAt(0.0, QColor(255, 255, 255, 16));
    glass.setColorAt(0.45, QColor(255, 255, 255, 4));
    glass.setColorAt(0.46, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 5, 5);
}

void title(QPainter &p)
{
    QFont font("Liberation Sans", 72, QFont::Black);
    // The About window shows the left 740 pixels: the name stays inside them.
    font.setPixelSize(58);
    font.setItalic(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath name;
    name.addText(432, 160, font, "ZEVIVAV");
    QFont six = font;
    six.setPixelSize(72);
    QPainterPath digit;
    digit.addText(name.boundingRect().right() + 10, 164, six, "6");
    p.setPen(Qt::NoPen);
    for (const QPainterPath *path : {&name, &digit}) {
        p.setBrush(QColor(0, 0, 0, 210));
        p.drawPath(path->translated(0, -2));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawPath(path->translated(0, 2));
    }
    p.setBrush(Texture::metal(QRectF(0, 112, width, 52), QColor(0xF6, 0xF7, 0xF9), QColor(0x80, 0x84, 0x8C)));
    p.drawPath(name);
    QLinearGradient red(0, 104, 0, 166);
    red.setColorAt(0, QColor(0xFF, 0x86, 0x58));
    red.setColorAt(1, QColor(0xB8, 0x1C, 0x0E));
    p.setBrush(red);
    p.drawPath(digit);
    p.fillRect(QRectF(434, 176, 290, 2), QColor(0xE0, 0x3A, 0x22));

    QFont small("Liberation Sans", 10);
    small.setPixelSize(10);
    small.setBold(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2.4);
    p.setFont(small);
    p.setPen(QColor(0xC4, 0xC6, 0xCC));
    p.drawText(QRectF(434, 182, 300, 16), Qt::AlignLeft | Qt::AlignVCenter,
               "EDITOR  \u00B7  LIBRARIAN  \u00B7  SOUND DESIGN");
}

void knobRow(QPainter &p)
{
    const char *labels[] = {"CUTOFF", "RESO", "ENV", "ATTACK", "DECAY", "SUSTAIN", "RELEASE", "VOLUME"};
    QFont font("Liberation Sans", 8);
    font.setPixelSize(9);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.setFont(font);
    for (int i = 0; i < 8; ++i) {
        const int x = 236 + i * 74;
        p.drawImage(x, 280, knobFace(0.15 + 0.7 * ((i * 37) % 11) / 10.0));
        p.setPen(QColor(0xC8, 0xCA, 0xD0));
        p.drawText(QRectF(x - 12, 337, 80, 12), Qt::AlignCenter, labels[i]);
    }
}

// A strip of keys along the bottom edge.
void keyboard(QPainter &p)
{
    const QRectF bed(cheek + 12, 392, width - 2 * cheek - 24, 78);
    Texture::recess(p, bed, 4, QColor(0x0A, 0x0A, 0x0C));
    const int whiteWidth = 16;
    const int count = int((bed.width() - 6) / whiteWidth);
    const qreal left = bed.left() + (bed.width() - count * whiteWidth) / 2;
    const qreal top = bed.top() + 4;
    for (int i = 0; i < count; ++i) {
        const QRectF key(left + i * whiteWidth, top, whiteWidth - 1, 70);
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
        const QRectF key(left + (i + 1) * whiteWidth - 5, top, 10, 44);
        QLinearGradient g(key.topLeft(), key.bottomLeft());
        g.setColorAt(0, QColor(0x14, 0x14, 0x16));
        g.setColorAt(0.85, QColor(0x30, 0x30, 0x36));
        g.setColorAt(1, QColor(0x4A, 0x4A, 0x52));
        p.setBrush(QColor(0x05, 0x05, 0x06));
        p.drawRoundedRect(key, 1.5, 1.5);
        p.setBrush(g);
        p.drawRoundedRect(key.adjusted(1.5, 0, -1.5, -4), 1, 1);
    }
    QLinearGradient shade(0, top, 0, top + 10);
    shade.setColorAt(0, QColor(0, 0, 0, 150));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(bed.left() + 1, top, bed.width() - 2, 10), shade);
}

QImage splash()
{
    QImage image = Texture::panelMetal(width, height, 80);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    p.drawImage(0, 0, Texture::wood(cheek, height, 81, false));
    p.drawImage(width - cheek, 0, Texture::wood(cheek, height, 82, true));
    // The plate's bevel and the dark strip along the top for the version.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(cheek, 1, width - cheek, 1);
    p.fillRect(QRect(cheek, 2, width - 2 * cheek, 27), QColor(0x16, 0x17, 0x1A));
    p.setPen(QColor(0, 0, 0, 180));
    p.drawLine(cheek, 29, width - cheek, 29);
    p.setPen(QColor(255, 255, 255, 30));
    p.drawLine(cheek, 30, width - cheek, 30);

    title(p);
    screen(p, QRect(227, 102, 166, 59)); // splash credits
    screen(p, QRect(28, 240, 166, 59)); // About credits
    Texture::recess(p, QRectF(446, 238, 311, 29), 4, QColor(0x14, 0x15, 0x18)); // legal notice
    knobRow(p);
    keyboard(p);

    // Screws in the four corners of the plate.
    for (const QPointF &c : {QPointF(cheek + 12, 44), QPointF(width - cheek - 12, 44),
                             QPointF(cheek + 12, 380), QPointF(width - cheek - 12, 380)}) {
        QRadialGradient g(c + QPointF(-1, -1), 5);
        g.setColorAt(0, QColor(0xE0, 0xE2, 0xE6));
        g.setColorAt(1, QColor(0x50, 0x52, 0x58));
        p.setPen(QPen(QColor(0x10, 0x10, 0x12), 0.8));
        p.setBrush(g);
        p.drawEllipse(c, 4, 4);
        p.setPen(QPen(QColor(0x30, 0x30, 0x34), 1.2));
        p.drawLine(c + QPointF(-2.5, 1.5), c + QPointF(2.5, -1.5));
    }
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
