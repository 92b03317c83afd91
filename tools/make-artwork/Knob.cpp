/*
 * Draws the rotary knob artwork: a knob built in layers (shadow, knurled skirt, machined cap with
 * pointer) around a fixed centre, a 55-frame film strip of it, the tick scale around it and a
 * small button face. Every knob drawing goes through paintKnob, which turns a value from 0 to 1
 * into one pointer angle that both the skirt and the cap use, so the ridges, the mark and the
 * pointer rotate together. The strip, the ticks and the button are each appended as a colour
 * picture plus a mask.
 */
#include "Artwork.h"
#include "Texture.h"

#include <QConicalGradient>
#include <QPainter>
#include <QtMath>

namespace {

constexpr int frameSize = 56;
// With 55 frames the turn steps by 1/54 per frame.
constexpr int frames = 55;
// All knob geometry is drawn around this point in unscaled frame coordinates.
const QPointF centre(28, 27);
// In the film strip the knob sits where the control centres it (x 25 of the
// frame) and ends above the value text, whose baseline is row 48.
const QPointF stripCentre(25, 19);
// The shadow reaches 2.5 + 27 = 29.5 below the centre, which scales to about 21.8, so in the strip
// it ends near row 41, above the baseline at 48.
constexpr double stripScale = 0.74;

// The pointer's direction in degrees clockwise from 12 o'clock; the sweep
// leaves 35 degrees free either side of straight down, as a circular drag does.
double pointerAngle(double turn)
{
    // Turn 0 gives -145 (about 7 o'clock), 0.5 gives 0 (12 o'clock) and 1 gives 145; the remaining
    // 70 degrees are split evenly around 6 o'clock.
    return -145.0 + 290.0 * turn;
}

QPointF onCircle(double angleDegrees, double radius)
{
    const double a = qDegreesToRadians(angleDegrees);
    // Angles run clockwise from 12 o'clock and image y grows downwards, hence sine for x and minus
    // cosine for y; 90 degrees lands `radius` pixels right of the centre.
    return centre + QPointF(qSin(a) * radius, -qCos(a) * radius);
}

void paintShadow(QPainter &p)
{
    QRadialGradient shadow(centre + QPointF(0, 2.5), 27);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 200));
    shadow.setColorAt(0.82, QColor(0, 0, 0, 150));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre + QPointF(0, 2.5), 27, 27);
}

void paintSkirt(QPainter &p, double angle)
{
    const double r = 23.5;
    QRadialGradient body(centre + QPointF(-4, -6), 30);
    body.setColorAt(0.0, QColor(0x5A, 0x5C, 0x62));
    body.setColorAt(0.6, QColor(0x2E, 0x30, 0x34));
    body.setColorAt(1.0, QColor(0x15, 0x16, 0x18));
    p.setPen(QPen(QColor(0x0C, 0x0C, 0x0E), 1.2));
    p.setBrush(body);
    p.drawEllipse(centre, r, r);

    // Knurled grip: ridges that turn with the knob.
    for (int i = 0; i < 48; ++i) {
        // 48 steps of 7.5 degrees cover the full circle, and adding `angle` makes the ridges turn
        // with the knob.
        const double a = angle + i * 7.5;
        // Ridge brightness follows a fixed light: it peaks where a + 35 is a multiple of 360, 35
        // degrees left of 12 o'clock.
        const double light = 0.5 + 0.5 * qCos(qDegreesToRadians(a + 35));
        p.setPen(QPen(QColor(255, 255, 255, int(18 + 40 * light)), 0.9));
        p.drawLine(onCircle(a, 19.2), onCircle(a, 22.8));
        p.setPen(QPen(QColor(0, 0, 0, 110), 0.9));
        p.drawLine(onCircle(a + 3.2, 19.2), onCircle(a + 3.2, 22.8));
    }
    // Rim light from above.
    QConicalGradient rim(centre, 90);
    // Bright at both ends of a gradient that starts at Qt's 90 degrees (straight up), so the rim
    // is lit at the top only.
    rim.setColorAt(0.0, QColor(255, 255, 255, 140));
    rim.setColorAt(0.2, QColor(255, 255, 255, 10));
    rim.setColorAt(0.8, QColor(255, 255, 255, 10));
    rim.setColorAt(1.0, QColor(255, 255, 255, 140));
    p.setPen(QPen(QBrush(rim), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r - 0.8, r - 0.8);
    // Position mark on the skirt.
    p.setPen(QPen(QColor(0xF2, 0xF2, 0xF2), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(onCircle(angle, 19.5), onCircle(angle, 22.5));
}

void paintCap(QPainter &p, double angle)
{
    const double r = 16.0;
    // Chamfer between skirt and cap.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0E, 0x0E, 0x10));
    p.drawEllipse(centre + QPointF(0, 0.8), r + 1.4, r + 1.4);

    // Machined aluminium: the light stays put while the knob turns.
    QConicalGradient spin(centre, 115);
    const QColor hi(0xF1, 0xF2, 0xF4), mid(0xA9, 0xAD, 0xB4), lo(0x6C, 0x70, 0x78);
    // The start angle stays at 115 whatever the turn, and the stops repeat twice, giving two fixed
    // highlights facing each other.
    spin.setColorAt(0.00, hi);
    spin.setColorAt(0.12, mid);
    spin.setColorAt(0.25, lo);
    spin.setColorAt(0.40, mid);
    spin.setColorAt(0.50, hi);
    spin.setColorAt(0.62, mid);
    spin.setColorAt(0.75, lo);
    spin.setColorAt(0.88, mid);
    spin.setColorAt(1.00, hi);
    p.setBrush(spin);
    p.drawEllipse(centre, r, r);
    QRadialGradient depth(centre + QPointF(-3, -5), r * 1.6);
    depth.setColorAt(0.0, QColor(255, 255, 255, 40));
    depth.setColorAt(0.7, QColor(0, 0, 0, 0));
    depth.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.setBrush(depth);
    p.drawEllipse(centre, r, r);
    // Turning rings.
    p.setBrush(Qt::NoBrush);
    // Rings at radii 2, 3.5 … 14; int(ring) % 3 is zero at 3, 6, 9 and 12, so those rings are
    // drawn darker.
    for (double ring = 2.0; ring < r - 0.5; ring += 1.5) {
        p.setPen(QPen(QColor(0, 0, 0, int(ring) % 3 ? 14 : 26), 0.6));
        p.drawEllipse(centre, ring, ring);
    }
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
    // Angles are in sixteenths of a degree counterclockwise from 3 o'clock, so 30 to 150 degrees
    // lights the top of the cap.
    p.drawArc(QRectF(centre.x() - r + 0.6, centre.y() - r + 0.6, 2 * r - 1.2, 2 * r - 1.2),
              30 * 16, 120 * 16);

    // Engraved pointer with its lit line.
    p.setPen(QPen(QColor(0x18, 0x18, 0x1A), 3.4, Qt::SolidLine, Qt::RoundCap));
    // The wide dark stroke goes first so the narrower orange one over it keeps a dark border.
    p.drawLine(onCircle(angle, 5.0), onCircle(angle, 14.6));
    p.setPen(QPen(QColor(0xFF, 0x78, 0x2E), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(onCircle(angle, 5.4), onCircle(angle, 14.2));
}

void paintKnob(QPainter &p, double turn)
{
    p.setRenderHints(Texture::smooth());
    const double angle = pointerAngle(turn);
    paintShadow(p);
    paintSkirt(p, angle);
    paintCap(p, angle);
}

QImage filmStrip()
{
    QImage strip = Texture::clear(frameSize * frames, frameSize);
    QPainter p(&strip);
    for (int k = 0; k < frames; ++k) {
        p.save();
        // This translate, scale, translate sequence maps `centre` to (56k + 25, 19) and shrinks
        // the knob around that point.
        p.translate(frameSize * k + stripCentre.x(), stripCentre.y());
        p.scale(stripScale, stripScale);
        p.translate(-centre);
        paintKnob(p, double(k) / (frames - 1));
        p.restore();
    }
    return strip;
}

// The scale around a knob: eleven ticks from 7 to 5 o'clock.
QImage ticks()
{
    QImage image = Texture::clear(76, 76);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    const QPointF c(38, 38);
    for (int i = 0; i <= 10; ++i) {
        // Using pointerAngle puts tick i exactly where the pointer points at turn i / 10.
        const double a = qDegreesToRadians(pointerAngle(i / 10.0));
        const QPointF dir(qSin(a), -qCos(a));
        // Ticks 0, 5 and 10 (both ends and 12 o'clock) are major; at 36.5 from the centre they
        // still fit the 76-pixel image.
        const bool major = i % 5 == 0;
        p.setPen(QPen(QColor(0xD8, 0xD8, 0xDC), major ? 2.0 : 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * 31.5, c + dir * (major ? 36.5 : 35.0));
    }
    return image;
}

// The Z-Evedi's transparency button: a small metal knob showing a half-lit disc.
QImage roundT()
{
    // One row taller than wide so the shadow, drawn 1 px lower, still fits: 8.5 + 1 + 8.4 = 17.9.
    QImage image = Texture::clear(17, 18);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    const QPointF c(8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawEllipse(c + QPointF(0, 1), 8.4, 8.4);
    p.setBrush(Texture::metal(QRectF(0, 0, 17, 17), QColor(0xE4, 0xE6, 0xEA), QColor(0x8A, 0x8E, 0x96)));
    p.setPen(QPen(QColor(0x20, 0x21, 0x24), 0.9));
    p.drawEllipse(c, 7.6, 7.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x24, 0x28));
    p.drawEllipse(c, 4.2, 4.2);
    p.setBrush(QColor(0x6F, 0xC8, 0xFF));
    p.drawPie(QRectF(c.x() - 4.2, c.y() - 4.2, 8.4, 8.4), 90 * 16, 180 * 16);
    return image;
}

void addMasked(Pictures &out, const QString &name, const QString &maskName, const QImage &argb)
{
    out.append({name, Texture::colourOf(argb)});
    out.append({maskName, Texture::maskOf(argb)});
}

}

// Draws one knob at full scale in its own 56-pixel frame; the splash's knobs call it with turns
// 0.3, 0.5 and 0.7.
QImage knobFace(double turn)
{
    QImage frame = Texture::clear(frameSize, frameSize);
    QPainter p(&frame);
    paintKnob(p, turn);
    return frame;
}

void paintKnobs(Pictures &out)
{
    addMasked(out, "KnobFilmStrip", "KnobFilmStrip_Mask", filmStrip());
    addMasked(out, "Kticks", "Kticks_m", ticks());
    addMasked(out, "RoundT", "RoundTMask", roundT());
}
