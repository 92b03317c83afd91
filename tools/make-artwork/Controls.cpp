/*
 * Paints the pictures of buttons, boxes, scroll bars, arrows, the lock, pointers, the send sign
 * and the wheel, then appends each to out under its accessor name. face and brushedFace draw the
 * bevelled metal shared by most controls, and triangle draws every arrow head. Pictures the
 * program shows with white left out start from Texture::clear and are finished by
 * Texture::onWhite. Each call passes its own seed to the texture helpers, and the order of appends
 * sets the order of out.
 */
#include "Artwork.h"
#include "Texture.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor silverTop(0xEE, 0xEF, 0xF1), silverBottom(0xA4, 0xA7, 0xAD);
const QColor darkTop(0x55, 0x57, 0x5E), darkBottom(0x24, 0x25, 0x29);
const QColor arrowOrange(0xFF, 0x8A, 0x2E);

// A triangle pointing along `angle` degrees (0 right, 90 down).
QPainterPath triangle(const QPointF &c, qreal size, qreal angle)
{
    QPainterPath path;
    const qreal a = qDegreesToRadians(angle);
    auto pt = [&](qreal da, qreal r) { return c + QPointF(qCos(a + da) * r, qSin(a + da) * r); };
    path.moveTo(pt(0, size));
    path.lineTo(pt(qDegreesToRadians(135.0), size * 0.9));
    path.lineTo(pt(qDegreesToRadians(-135.0), size * 0.9));
    path.closeSubpath();
    return path;
}

// A brushed face with bevel, outline and highlight, drawn into `r`.
void face(QPainter &p, const QRectF &r, qreal radius, const QColor &top, const QColor &bottom)
{
    p.save();
    p.setRenderHints(Texture::smooth());
    p.setPen(QPen(QColor(0x16, 0x16, 0x18), 1));
    p.setBrush(Texture::metal(r, top, bottom));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(r.left() + radius, r.top() + 1), QPointF(r.right() - radius, r.top() + 1));
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.drawLine(QPointF(r.left() + radius, r.bottom() - 1), QPointF(r.right() - radius, r.bottom() - 1));
    p.restore();
}

// The ground fills the corners outside the rounded face. The painter is ended before
// Texture::brush works on the image.
QImage brushedFace(int width, int height, qreal radius, const QColor &top, const QColor &bottom,
                   const QColor &ground, std::uint64_t seed)
{
    QImage image = Texture::filled(width, height, ground);
    QPainter p(&image);
    face(p, QRectF(0.5, 0.5, width - 1, height - 1), radius, top, bottom);
    p.end();
    Texture::brush(image, 0.025, seed);
    return image;
}

// A silver button face as wide as the body slice plus its 10-wide right end.
void buttonSlices(Pictures &out, const QString &left, const QString &right, int height,
                  std::uint64_t seed)
{
    const int bodyWidth = 400;
    const QImage whole = brushedFace(bodyWidth + 10, height, 3, silverTop, silverBottom,
                                     Texture::panel, seed);
    out.append({left, whole.copy(0, 0, bodyWidth, height)});
    out.append({right, whole.copy(bodyWidth, 0, 10, height)});
}

// Value box: a dark recessed window for the pink value text.
void labelBox(Pictures &out)
{
    const int bodyWidth = 400;
    QImage whole = Texture::panelMetal(bodyWidth + 14, 18, 21);
    QPainter p(&whole);
    p.setRenderHints(Texture::smooth());
    Texture::recess(p, QRectF(0.5, 0.5, bodyWidth + 13, 16), 3, QColor(0x17, 0x0D, 0x0F));
    QLinearGradient glass(0, 1, 0, 9);
    glass.setColorAt(0, QColor(255, 190, 190, 22));
    glass.setColorAt(1, QColor(255, 190, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRoundedRect(QRectF(2, 2, bodyWidth + 10, 6), 2, 2);
    p.end();
    out.append({"LabelBoxL", whole.copy(0, 0, bodyWidth, 18)});
    out.append({"LabelBoxR", whole.copy(bodyWidth, 0, 14, 18)});
}

// A scroll-bar end on white: rounded dark key with an orange arrow.
QImage scrollEnd(qreal arrowAngle, bool roundFirst, bool vertical)
{
    QImage image = Texture::clear(16, 16);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    // The 8-pixel square rect covers the inner half. Uniting it with the rounded rect leaves only
    // the outer corners rounded; for a vertical end with roundFirst, the bottom corners come out
    // square.
    QRectF r(0.5, 0.5, 15, 15);
    // Round the outer end only (top or left when roundFirst); the inner end
    // meets the track.
    QPainterPath rounded;
    rounded.addRoundedRect(r, 5, 5);
    QRectF square;
    if (vertical)
        square = roundFirst ? r.adjusted(0, 8, 0, 0) : r.adjusted(0, 0, 0, -8);
    else
        square = roundFirst ? r.adjusted(8, 0, 0, 0) : r.adjusted(0, 0, -8, 0);
    QPainterPath squared;
    squared.addRect(square);
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), 1));
    p.setBrush(Texture::metal(r, darkTop, darkBottom));
    p.drawPath(rounded.united(squared));
    p.setPen(Qt::NoPen);
    p.setBrush(arrowOrange);
    p.drawPath(triangle(QPointF(8, 8), 4.2, arrowAngle));
    return Texture::onWhite(image, Texture::panel);
}

QImage thumb(int width, int height, std::uint64_t seed)
{
    const bool vertical = height > width;
    QImage image = brushedFace(width, height, 4, QColor(0x6A, 0x6D, 0x74), QColor(0x33, 0x35, 0x3A),
                               QColor(0x1B, 0x1B, 0x1E), seed);
    QPainter p(&image);
    // Grip lines across the middle.
    for (int i = -2; i <= 2; ++i) {
        const qreal c = (vertical ? height : width) / 2.0 + i * 3;
        const QLineF dark = vertical ? QLineF(4, c, width - 4, c) : QLineF(c, 4, c, height - 4);
        p.setPen(QColor(0, 0, 0, 120));
        p.drawLine(dark);
        p.setPen(QColor(255, 255, 255, 60));
        p.drawLine(dark.translated(vertical ? QPointF(0, 1) : QPointF(1, 0)));
    }
    return image;
}

// Sequencer scroll thumbs: silver pills whose middle stretches.
QImage sequencerThumb(bool vertical)
{
    // The horizontal thumb is returned as it is. The vertical one is a separately painted 18 by 60
    // face with its own seed, shaded from left to right.
    QImage image = brushedFace(60, 18, 5, silverTop, silverBottom, QColor(0x1B, 0x1B, 0x1E), 31);
    if (!vertical)
        return image;
    QImage turned = brushedFace(18, 60, 5, silverTop, silverBottom, QColor(0x1B, 0x1B, 0x1E), 32);
    QPainter p(&turned);
    QLinearGradient side(0, 0, 18, 0);
    side.setColorAt(0, QColor(255, 255, 255, 60));
    side.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(turned.rect().adjusted(1, 1, -1, -1), side);
    return turned;
}

// Two 18 x 18 arrow keys side by side: released at x 0, pressed at x 18.
QImage sequencerArrows(qreal arrowAngle)
{
    QImage image = Texture::filled(36, 18, QColor(0x1B, 0x1B, 0x1E));
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    for (int pressed = 0; pressed < 2; ++pressed) {
        // The pressed key at x 18 swaps the gradient's ends and moves the arrow 0.6 lower.
        const QRectF r(18 * pressed + 0.5, 0.5, 17, 17);
        if (pressed)
            face(p, r, 3, silverBottom, silverTop.darker(125));
        else
            face(p, r, 3, silverTop, silverBottom);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2A, 0x2B, 0x30));
        p.drawPath(triangle(r.center() + QPointF(0, pressed ? 0.6 : 0), 4.6, arrowAngle));
    }
    return image;
}

QImage lockButton()
{
    QImage image = Texture::panelMetal(24, 12, 41);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    // Two 12-wide states: open at x 0, locked at x 12. The open shackle's right leg is shorter and
    // shifted up and to the right. resetTransform keeps that shift off the body.
    for (int locked = 0; locked < 2; ++locked) {
        const qreal x = locked * 12;
        const QColor body = locked ? QColor(0xFF, 0xA8, 0x1E) : QColor(0x9A, 0x9C, 0xA2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xC8, 0xCA, 0xD0), 1.4));
        QPainterPath shackle;
        shackle.moveTo(x + 3.5, 6);
        shackle.lineTo(x + 3.5, 3.8);
        shackle.arcTo(QRectF(x + 3.5, 1, 5, 5.6), 180, -180);
        if (locked)
            shackle.lineTo(x + 8.5, 6);
        else
            shackle.lineTo(x + 8.5, 3.0);
        p.translate(locked ? 0 : 1.2, locked ? 0 : -0.8);
        p.drawPath(shackle);
        p.resetTransform();
        p.setPen(QPen(QColor(0x10, 0x10, 0x12), 0.8));
        p.setBrush(Texture::metal(QRectF(x + 2, 5.5, 8, 6), body.lighter(125), body.darker(140)));
        p.drawRoundedRect(QRectF(x + 2, 5.5, 8, 5.8), 1.2, 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x22));
        p.drawEllipse(QPointF(x + 6, 8.2), 0.9, 0.9);
    }
    return image;
}

// Arrow keys of the arrow buttons: a round dark key with an orange arrow.
QImage roundArrow(qreal arrowAngle)
{
    QImage image = Texture::clear(28, 31);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    const QPointF c(14, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 200));
    p.drawEllipse(c + QPointF(0, 1.2), 12.6, 12.6);
    p.setPen(QPen(QColor(0x0C, 0x0C, 0x0E), 1));
    p.setBrush(Texture::metal(QRectF(1, 2, 26, 26), QColor(0x6A, 0x6D, 0x74), QColor(0x22, 0x23, 0x27)));
    p.drawEllipse(c, 12, 12);
    p.setPen(QPen(QColor(255, 255, 255, 80), 1));
    p.setBrush(Qt::NoBrush);
    // QPainter arc angles are in sixteenths of a degree, so this is a highlight from 40 to 140
    // degrees across the top.
    p.drawArc(QRectF(c.x() - 10.5, c.y() - 10.5, 21, 21), 40 * 16, 100 * 16);
    QRadialGradient glow(c, 9);
    glow.setColorAt(0, QColor(0xFF, 0x8A, 0x2E, 70));
    glow.setColorAt(1, QColor(0xFF, 0x8A, 0x2E, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 9, 9);
    QLinearGradient fill(0, 8, 0, 22);
    fill.setColorAt(0, arrowOrange.lighter(125));
    fill.setColorAt(1, arrowOrange.darker(130));
    p.setBrush(fill);
    // The arrow is nudged 1.2 towards the way it points: right for angle 0, left otherwise.
    p.drawPath(triangle(c + QPointF(arrowAngle == 0 ? 1.2 : -1.2, 0), 6.5, arrowAngle));
    return Texture::onWhite(image, Texture::panel);
}

QImage redArrow()
{
    QImage image = Texture::clear(24, 12);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    QPainterPath arrow;
    // A left-pointing arrow: its tip is at x 1.5, its head reaches x 9, and its shaft runs to x
    // 22.5.
    arrow.moveTo(1.5, 6);
    arrow.lineTo(9, 1);
    arrow.lineTo(9, 4);
    arrow.lineTo(22.5, 4);
    arrow.lineTo(22.5, 8);
    arrow.lineTo(9, 8);
    arrow.lineTo(9, 11);
    arrow.closeSubpath();
    QLinearGradient fill(0, 1, 0, 11);
    fill.setColorAt(0, QColor(0xFF, 0x6A, 0x55));
    fill.setColorAt(1, QColor(0xB0, 0x14, 0x0C));
    p.setPen(QPen(QColor(0x50, 0x08, 0x06), 0.8));
    p.setBrush(fill);
    p.drawPath(arrow);
    return Texture::onWhite(image, QColor(0x50, 0x08, 0x06));
}

QImage categoryPointer()
{
    QImage image = Texture::clear(12, 12);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    QLinearGradient fill(0, 1, 0, 11);
    fill.setColorAt(0, arrowOrange.lighter(130));
    fill.setColorAt(1, arrowOrange.darker(140));
    p.setPen(QPen(QColor(0x3A, 0x1A, 0x04), 0.8));
    p.setBrush(fill);
    QPainterPath path;
    // A right-pointing triangle from x 2 to x 10.5.
    path.moveTo(2, 1.5);
    path.lineTo(10.5, 6);
    path.lineTo(2, 10.5);
    path.closeSubpath();
    p.drawPath(path);
    return Texture::onWhite(image, QColor(0x3A, 0x1A, 0x04));
}

QImage sendSign()
{
    QImage image = Texture::filled(16, 12, QColor(0x1E, 0x1F, 0x22));
    QPainter p(&image);
    face(p, QRectF(0.5, 0.5, 15, 11), 2.5, darkTop, darkBottom);
    // face restores the painter's hints on return, so smoothing is set again here for the arrow.
    p.setRenderHints(Texture::smooth());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4C, 0xFF, 0x7A));
    p.drawPath(triangle(QPointF(8.6, 6), 4.0, 0));
    p.setBrush(QColor(0x4C, 0xFF, 0x7A, 120));
    p.drawRect(QRectF(3, 5.2, 3, 1.6));
    return image;
}

QImage wheelTrack()
{
    QImage image = Texture::panelMetal(18, 90, 51);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    // A dark recess, then a blue glow across its middle and a light centre line at x 9.
    Texture::recess(p, QRectF(3.5, 0.5, 11, 89), 4, QColor(0x07, 0x0B, 0x12));
    QLinearGradient glow(4, 0, 14, 0);
    glow.setColorAt(0.0, QColor(0x2A, 0x8C, 0xFF, 0));
    glow.setColorAt(0.5, QColor(0x2A, 0x8C, 0xFF, 120));
    glow.setColorAt(1.0, QColor(0x2A, 0x8C, 0xFF, 0));
    p.fillRect(QRectF(5, 3, 8, 84), glow);
    p.setPen(QColor(0x9C, 0xD0, 0xFF, 160));
    p.drawLine(QPointF(9, 4), QPointF(9, 86));
    return image;
}

QImage wheelThumb()
{
    QImage image = brushedFace(10, 22, 2.5, QColor(0xDA, 0xDC, 0xE0), QColor(0x7C, 0x80, 0x88),
                               QColor(0x07, 0x0B, 0x12), 52);
    QPainter p(&image);
    // Grip lines at y 5, 8, 11 and 14, each with a light line one pixel below. The blue line drawn
    // afterwards covers the one at y 11.
    for (int y = 5; y <= 16; y += 3) {
        p.setPen(QColor(0, 0, 0, 90));
        p.drawLine(2, y, 7, y);
        p.setPen(QColor(255, 255, 255, 90));
        p.drawLine(2, y + 1, 7, y + 1);
    }
    p.setPen(QColor(0x2A, 0x8C, 0xFF));
    p.drawLine(1, 11, 8, 11);
    return image;
}

}

// Seeds 1 to 4 are given here; the other pictures use fixed seeds inside their helpers. The names
// must match the accessors, because the contact sheet's mask and transparency rules go by name.
void paintControls(Pictures &out)
{
    buttonSlices(out, "ButtSlvL", "ButtSlvR", 15, 1);
    buttonSlices(out, "ButtSlvL18", "ButtSlvR18", 18, 2);
    labelBox(out);
    out.append({"Thumb_Hor", thumb(42, 16, 3)});
    out.append({"Thumb_Ver", thumb(16, 42, 4)});
    out.append({"Top_Ver", scrollEnd(-90, true, true)});
    out.append({"Bottom_Ver", scrollEnd(90, false, true)});
    out.append({"Left_Hor", scrollEnd(180, true, false)});
    out.append({"right_Hor", scrollEnd(0, false, false)});
    out.append({"Scroll_Slv_H", sequencerThumb(false)});
    out.append({"Scroll_Slv_V", sequencerThumb(true)});
    out.append({"Scroll_Slv_HL", sequencerArrows(180)});
    out.append({"Scroll_Slv_HR", sequencerArrows(0)});
    out.append({"Scroll_Slv_VB", sequencerArrows(90)});
    out.append({"Scroll_Slv_VT", sequencerArrows(-90)});
    out.append({"lockBut", lockButton()});
    out.append({"Arrowleft", roundArrow(180)});
    out.append({"Arrowright", roundArrow(0)});
    out.append({"ArrowRedLeft", redArrow()});
    out.append({"libarr", categoryPointer()});
    out.append({"SendPh_up", sendSign()});
    out.append({"SliderVBlue", wheelTrack()});
    out.append({"ThumbBlue", wheelThumb()});
}
