/*
 * Paints the editor's background pictures: panel metal and wood, display glass, a list row, a
 * window band, an XY pad field, the envelope graph and a name plate. Each builder starts from a
 * filled or panel-metal image and paints gradients and lines over it. Some then end the painter
 * and pass the image to Texture::addNoise or Texture::brush. envelopeGrid is drawn both on its own
 * and inside the framed envelope panel, so the two pictures share one grid.
 */
#include "Artwork.h"
#include "Texture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

// The display glass: near-black with a faint pixel grid and a reflection.
QImage oled()
{
    QImage image = Texture::filled(240, 62, QColor(0x04, 0x06, 0x08));
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    QRadialGradient depth(120, 20, 160);
    depth.setColorAt(0, QColor(0x10, 0x18, 0x20));
    depth.setColorAt(1, QColor(0x02, 0x03, 0x04));
    p.fillRect(image.rect(), depth);
    // A 1 px dark line on every other column and row makes a 2 px pixel grid.
    for (int x = 0; x < 240; x += 2)
        p.fillRect(x, 0, 1, 62, QColor(0, 0, 0, 40));
    for (int y = 0; y < 62; y += 2)
        p.fillRect(0, y, 240, 1, QColor(0, 0, 0, 40));
    QLinearGradient glass(0, 0, 90, 62);
    glass.setColorAt(0.0, QColor(255, 255, 255, 22));
    glass.setColorAt(0.5, QColor(255, 255, 255, 6));
    // The jump from alpha 6 to 0 between stops 0.5 and 0.51 ends the reflection on a sharp
    // diagonal edge.
    glass.setColorAt(0.51, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glass);
    p.setPen(QColor(0, 0, 0, 200));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 239, 61));
    p.setPen(QColor(255, 255, 255, 18));
    p.drawLine(1, 60, 238, 60);
    // The painter is ended before the image goes to Texture::addNoise, so all drawing is complete
    // first.
    p.end();
    Texture::addNoise(image, 0.01, 61);
    return image;
}

QImage rowBackground()
{
    QImage image = Texture::filled(208, 45, Qt::black);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 45);
    g.setColorAt(0, QColor(0x36, 0x37, 0x3C));
    g.setColorAt(1, QColor(0x22, 0x23, 0x27));
    p.fillRect(image.rect(), g);
    p.setPen(QColor(255, 255, 255, 30));
    p.drawLine(0, 0, 207, 0);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawLine(0, 44, 207, 44);
    p.end();
    Texture::brush(image, 0.02, 62);
    return image;
}

QImage windowBand()
{
    QImage image = Texture::panelMetal(1600, 74, 63);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 74);
    g.setColorAt(0.0, QColor(255, 255, 255, 18));
    g.setColorAt(0.3, QColor(255, 255, 255, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, 50));
    p.fillRect(image.rect(), g);
    p.setPen(QColor(255, 255, 255, 28));
    p.drawLine(0, 0, 1599, 0);
    return image;
}

// XY pad field: a dark screen with a fine grid, quarter lines and a centre cross.
QImage padField()
{
    QImage image = Texture::filled(170, 170, Qt::black);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    QRadialGradient g(85, 85, 120);
    g.setColorAt(0, QColor(0x16, 0x22, 0x30));
    g.setColorAt(1, QColor(0x05, 0x08, 0x0C));
    p.fillRect(image.rect(), g);
    // Fine lines at 5, 15 … 165; the 0.5 offset centres each 1 px pen on a pixel instead of
    // splitting it across two.
    for (int i = 5; i < 170; i += 10) {
        p.setPen(QColor(0x6F, 0xA8, 0xE0, 22));
        p.drawLine(QPointF(i + 0.5, 0), QPointF(i + 0.5, 170));
        p.drawLine(QPointF(0, i + 0.5), QPointF(170, i + 0.5));
    }
    for (int q = 1; q < 4; ++q) {
        // Quarter lines at 42.5, 85 and 127.5; q == 2 is the centre cross and is drawn twice as
        // opaque.
        const qreal c = 170.0 * q / 4;
        p.setPen(QPen(QColor(0x6F, 0xA8, 0xE0, q == 2 ? 90 : 45), 1));
        p.drawLine(QPointF(c, 0), QPointF(c, 170));
        p.drawLine(QPointF(0, c), QPointF(170, c));
    }
    p.setPen(QPen(QColor(0, 0, 0, 220), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 168, 168));
    p.setPen(QColor(255, 255, 255, 30));
    p.drawLine(2, 168, 168, 168);
    p.end();
    Texture::addNoise(image, 0.012, 64);
    return image;
}

void envelopeGrid(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x0B, 0x14, 0x12));
    g.setColorAt(1, QColor(0x04, 0x08, 0x07));
    p.fillRect(r, g);
    for (qreal x = r.left() + 10; x < r.right(); x += 10) {
        p.setPen(QColor(0x5C, 0xD6, 0xA0, int(x - r.left()) % 50 == 0 ? 40 : 18));
        p.drawLine(QPointF(x + 0.5, r.top()), QPointF(x + 0.5, r.bottom()));
    }
    // For a 58-high r the horizontal lines fall 9, 19, 29, 39 and 49 px down.
    for (qreal y = r.top() + 9; y < r.bottom(); y += 10) {
        p.setPen(QColor(0x5C, 0xD6, 0xA0, 18));
        p.drawLine(QPointF(r.left(), y + 0.5), QPointF(r.right(), y + 0.5));
    }
}

QImage envelopeBackground()
{
    QImage image = Texture::filled(200, 58, Qt::black);
    QPainter p(&image);
    envelopeGrid(p, QRectF(0, 0, 200, 58));
    p.end();
    Texture::addNoise(image, 0.01, 65);
    return image;
}

// The frame that holds the envelope graph on its panel.
QImage envelopeFrame()
{
    QImage image = Texture::panelMetal(216, 71, 66);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    Texture::recess(p, QRectF(2.5, 2.5, 211, 66), 5, QColor(0x06, 0x0A, 0x09));
    // Antialiasing is off for the grid so it renders as in envelopeBackground, whose painter never
    // gets the smooth hints.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The grid is the same 200 x 58 as envelopeBackground and sits inside the recess drawn above.
    envelopeGrid(p, QRectF(8, 6, 200, 58));
    return image;
}

// The top display's name plate.
QImage logo()
{
    QImage image = Texture::panelMetal(276, 50, 67);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    QFont font("Liberation Sans", 30, QFont::Black);
    // setPixelSize replaces the point size given to the constructor, so the glyph height is set in
    // pixels.
    font.setPixelSize(31);
    font.setItalic(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QPainterPath text;
    text.addText(8, 33, font, "ZEVIVAV");
    QFont six = font;
    six.setPixelSize(36);
    QPainterPath digit;
    digit.addText(214, 35, six, "6");

    // Engraved: a dark cut above, a light edge below, then the metal.
    for (const QPainterPath *path : {&text, &digit}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 200));
        // A dark copy 1 px higher and a light copy 1.2 px lower; the metal and red fills drawn
        // afterwards over the unshifted paths leave only these edges showing, so the letters look
        // cut into the plate.
        p.drawPath(path->translated(0, -1));
        p.setBrush(QColor(255, 255, 255, 45));
        p.drawPath(path->translated(0, 1.2));
    }
    p.setBrush(Texture::metal(QRectF(0, 8, 276, 28), QColor(0xF4, 0xF5, 0xF7), QColor(0x8C, 0x90, 0x98)));
    p.drawPath(text);
    QLinearGradient red(0, 6, 0, 36);
    red.setColorAt(0, QColor(0xFF, 0x7A, 0x50));
    red.setColorAt(1, QColor(0xC0, 0x20, 0x10));
    p.setBrush(red);
    p.drawPath(digit);
    // Accent rule and the line under the name.
    p.fillRect(QRectF(9, 40, 196, 1.5), QColor(0xE0, 0x3A, 0x22));
    QFont small("Liberation Sans", 7);
    small.setPixelSize(7);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(0xB8, 0xBA, 0xC0));
    p.drawText(QRectF(9, 42, 262, 8), Qt::AlignLeft | Qt::AlignVCenter, "ANALOG POLYPHONIC SYNTHESIZER");
    return image;
}

}

void paintPanels(Pictures &out)
{
    // Every picture in this list gets its own seed; the two wood strips differ in seed and in
    // their last argument.
    out.append({"ParGBack", Texture::panelMetal(960, 630, 60)});
    out.append({"D12_Wood_L", Texture::wood(33, 740, 70, false)});
    out.append({"D12_Wood_R", Texture::wood(33, 740, 71, true)});
    out.append({"MoLCD", oled()});
    out.append({"Plistrow", rowBackground()});
    out.append({"grayBack", windowBand()});
    out.append({"morphpic", padField()});
    out.append({"EnvBkNew", envelopeBackground()});
    out.append({"EnvNew", envelopeFrame()});
    out.append({"ZAR2_Logo_mask", logo()});
}
