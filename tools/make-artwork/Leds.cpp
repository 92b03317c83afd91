/*
 * Draws indicator LED pictures: each is a lens of one colour in a dark bezel, painted by paintLed
 * over panel metal or, for the sequencer switch, over a metal key. A glow of 0 to 1 selects unlit,
 * partly lit or fully lit; as it rises, a halo is added and the lens brightens. paintLeds appends
 * one picture per state, giving all the states of one LED the same lens rectangle and seed.
 */
#include "Artwork.h"
#include "Texture.h"

#include <QPainter>

namespace {

const QColor red(0xFF, 0x2E, 0x22), amber(0xFF, 0xA8, 0x1E), green(0x3D, 0xFF, 0x6A);

// An LED lens of `colour` in a dark bezel on panel metal. `glow` is 0 for
// unlit, 1 for fully lit.
void paintLed(QPainter &p, const QRectF &lens, qreal radius, const QColor &colour, double glow)
{
    // Saving and restoring keeps the hint, pen and brush changes below from reaching the caller's
    // painter.
    p.save();
    p.setRenderHints(Texture::smooth());
    if (glow > 0) {
        QRadialGradient halo(lens.center(), lens.width() * 0.9);
        QColor c = colour;
        // Halo alpha scales with glow: 1 gives 110 and 0.45 gives 49; it fades to clear and
        // spreads 6 px past the lens.
        c.setAlpha(int(110 * glow));
        halo.setColorAt(0, c);
        halo.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawRect(lens.adjusted(-6, -6, 6, 6));
    }
    // Bezel: shadow above, light lip below.
    p.setPen(Qt::NoPen);
    // The dark bezel drawn next covers this light shape except a 0.5 px strip below, which shows
    // as a lit lip.
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(lens.adjusted(-1.5, -1.0, 1.5, 2.0), radius + 1.5, radius + 1.5);
    p.setBrush(QColor(0x08, 0x08, 0x09));
    p.drawRoundedRect(lens.adjusted(-1.5, -1.5, 1.5, 1.5), radius + 1.5, radius + 1.5);

    QRadialGradient body(lens.center() + QPointF(0, lens.height() * 0.1), lens.width() * 0.7);
    if (glow > 0) {
        // A partly lit lens is a darker shade of the lit one.
        const QColor lit = colour.darker(100 + int(160 * (1.0 - glow)));
        body.setColorAt(0.0, lit.lighter(100 + int(70 * glow)));
        body.setColorAt(0.5, lit);
        body.setColorAt(1.0, lit.darker(170));
    } else {
        body.setColorAt(0.0, colour.darker(420));
        body.setColorAt(1.0, colour.darker(900));
    }
    p.setBrush(body);
    p.drawRoundedRect(lens, radius, radius);
    // Glass reflection on the upper half.
    QLinearGradient glass(lens.topLeft(), QPointF(lens.left(), lens.center().y()));
    glass.setColorAt(0, QColor(255, 255, 255, glow > 0 ? 150 : 60));
    glass.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glass);
    p.drawRoundedRect(lens.adjusted(1, 0.6, -1, -lens.height() / 2), radius, radius);
    p.restore();
}

QImage led(int width, int height, const QRectF &lens, qreal radius, const QColor &colour,
           double glow, std::uint64_t seed)
{
    QImage image = Texture::panelMetal(width, height, seed);
    QPainter p(&image);
    paintLed(p, lens, radius, colour, glow);
    return image;
}

// The top display's sequencer switch: a small key with an LED window.
QImage seqSwitch(bool on)
{
    QImage image = Texture::filled(28, 16, QColor(0x1A, 0x1A, 0x1D));
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    const QRectF key(0.5, 0.5, 27, 15);
    p.setPen(QPen(QColor(0x05, 0x05, 0x06), 1));
    p.setBrush(Texture::metal(key, QColor(0x4A, 0x4C, 0x52), QColor(0x26, 0x27, 0x2B)));
    p.drawRoundedRect(key, 3, 3);
    p.setPen(QColor(255, 255, 255, 50));
    p.drawLine(QPointF(3, 1.5), QPointF(25, 1.5));
    // Qt allows only one active painter per device, so this one must end before the second painter
    // opens on the same image.
    p.end();
    QPainter lensPainter(&image);
    // The 14 x 5 lens at (7, 5.5) has its centre at (14, 8), the middle of the 28 x 16 key.
    paintLed(lensPainter, QRectF(7, 5.5, 14, 5), 1.5, green, on ? 1.0 : 0.0);
    return image;
}

}

void paintLeds(Pictures &out)
{
    const QRectF rect(3.5, 3.5, 14, 5);
    out.append({"LED_Rect0", led(21, 12, rect, 1.2, red, 0.0, 11)});
    out.append({"LED_Rect1", led(21, 12, rect, 1.2, red, 1.0, 11)});
    const QRectF small(5.5, 3.5, 9, 5);
    out.append({"LED_lphp0", led(21, 12, small, 2.0, amber, 0.0, 12)});
    out.append({"LED_lphp1", led(21, 12, small, 2.0, amber, 1.0, 12)});
    const QRectF round(6.5, 2.5, 8, 7);
    out.append({"IledR01", led(21, 12, round, 3.5, red, 0.0, 13)});
    out.append({"IledR11", led(21, 12, round, 3.5, red, 1.0, 13)});
    // A third state of the same red LED: glow 0.45 gives a dimmer lens and a weaker halo.
    out.append({"IledR21", led(21, 12, round, 3.5, red, 0.45, 13)});
    const QRectF check(2.5, 2.5, 11, 7);
    out.append({"LED_Ch0", led(16, 12, check, 1.5, green, 0.0, 14)});
    out.append({"LED_Ch1", led(16, 12, check, 1.5, green, 1.0, 14)});
    out.append({"Seq_0_led", seqSwitch(false)});
    out.append({"Seq_1_led", seqSwitch(true)});
}
