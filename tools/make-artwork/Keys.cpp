#include "Artwork.h"
#include "Texture.h"

#include <QPainter>

namespace {

const QColor separator(0x1C, 0x1A, 0x18);

// A white key body in `r`; pressed keys sit lower, in the shade of their
// neighbours, with a warm glow so that played notes show.
void whiteKey(QPainter &p, const QRectF &r, bool pressed)
{
    p.save();
    p.setRenderHints(Texture::smooth());
    const qreal lip = r.height() * (pressed ? 0.035 : 0.08);
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    if (pressed) {
        body.setColorAt(0.0, QColor(0xB4, 0xB0, 0xA6));
        body.setColorAt(0.25, QColor(0xE4, 0xE0, 0xD6));
        body.setColorAt(1.0, QColor(0xEE, 0xEA, 0xE0));
    } else {
        body.setColorAt(0.0, QColor(0xDC, 0xD8, 0xCE));
        body.setColorAt(0.12, QColor(0xF1, 0xEE, 0xE6));
        body.setColorAt(1.0, QColor(0xFA, 0xF8, 0xF2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 3), body);
    // The front edge of the key.
    QLinearGradient front(0, r.bottom() - lip, 0, r.bottom());
    front.setColorAt(0, QColor(0xC8, 0xC2, 0xB4));
    front.setColorAt(1, QColor(0xA8, 0xA2, 0x94));
    p.setBrush(front);
    p.drawRoundedRect(QRectF(r.left(), r.bottom() - lip, r.width(), lip), 1.5, 1.5);
    p.setPen(QColor(0xFE, 0xFE, 0xFE, 200));
    p.drawLine(QPointF(r.left() + 1, r.bottom() - lip), QPointF(r.right() - 1, r.bottom() - lip));
    // Sides: light left edge, shaded right edge.
    p.setPen(QColor(255, 255, 255, 90));
    p.drawLine(QPointF(r.left() + 0.5, r.top()), QPointF(r.left() + 0.5, r.bottom() - lip));
    p.setPen(QColor(0, 0, 0, 40));
    p.drawLine(QPointF(r.right() - 0.5, r.top()), QPointF(r.right() - 0.5, r.bottom() - lip));
    if (pressed) {
        QLinearGradient glow(r.topLeft(), r.bottomLeft());
        glow.setColorAt(0, QColor(0xFF, 0x9A, 0x3C, 0));
        glow.setColorAt(1, QColor(0xFF, 0x9A, 0x3C, 45));
        p.fillRect(r, glow);
    }
    p.restore();
}

void blackKey(QPainter &p, const QRectF &r, bool pressed)
{
    p.save();
    p.setRenderHints(Texture::smooth());
    const qreal front = r.height() * (pressed ? 0.05 : 0.11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0A, 0x0A, 0x0C));
    const qreal corner = r.width() > 10 ? 2.5 : 1.5;
    p.drawRoundedRect(r, corner, corner);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 3), QColor(0x0A, 0x0A, 0x0C));
    // Top face, narrower than the key, lit towards its front.
    const QRectF top = r.adjusted(r.width() * 0.14, 0, -r.width() * 0.14, -front);
    QLinearGradient face(top.topLeft(), top.bottomLeft());
    face.setColorAt(0.0, QColor(0x1E, 0x1E, 0x22));
    face.setColorAt(0.85, pressed ? QColor(0x3A, 0x2C, 0x22) : QColor(0x34, 0x34, 0x3A));
    face.setColorAt(1.0, pressed ? QColor(0x52, 0x3A, 0x28) : QColor(0x4A, 0x4A, 0x52));
    p.setBrush(face);
    p.drawRoundedRect(top, 1, 1);
    p.setPen(QColor(255, 255, 255, pressed ? 30 : 55));
    p.drawLine(QPointF(top.left() + 0.5, top.top() + 2), QPointF(top.left() + 0.5, top.bottom() - 1));
    if (pressed) {
        p.setPen(QColor(0xFF, 0x9A, 0x3C, 150));
        p.drawLine(QPointF(top.left() + 1, top.bottom() + 0.5), QPointF(top.right() - 1, top.bottom() + 0.5));
    }
    p.restore();
}

// Large keyboard: a white key in its 18-wide slot; the parts the black keys
// cover (x ranges within the slot, rows 0..62) stay pure white.
QImage largeWhite(int notchLeft, int notchRight, bool pressed)
{
    QImage image = Texture::clear(18, 96);
    QPainter p(&image);
    whiteKey(p, QRectF(0, 0, 17, 96), pressed);
    p.fillRect(17, 0, 1, 96, separator);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    if (notchLeft > 0)
        p.fillRect(0, 0, notchLeft, 63, Qt::transparent);
    if (notchRight < 18)
        p.fillRect(notchRight, 0, 18 - notchRight, 63, Qt::transparent);
    p.end();
    return Texture::onWhite(image, separator);
}

QImage largeBlack(bool pressed)
{
    QImage image = Texture::clear(11, 63);
    QPainter p(&image);
    blackKey(p, QRectF(0, 0, 11, 63), pressed);
    p.end();
    return Texture::onWhite(image, separator);
}

// Small keyboard: octaves of 63, white keys 9 wide, black keys 8 x 29.
const int blackLeft[5] = {6, 15, 33, 42, 51};
const int blackNote[5] = {1, 3, 6, 8, 10};

QImage smallKeyboard()
{
    QImage image = Texture::filled(676, 48, QColor(0x0E, 0x0E, 0x10));
    QPainter p(&image);
    for (int i = 0; i < 75; ++i) {
        whiteKey(p, QRectF(9 * i, 0, 8, 48), false);
        p.fillRect(9 * i + 8, 0, 1, 48, separator);
    }
    for (int octave = 0; octave <= 10; ++octave)
        for (int b = 0; b < 5; ++b)
            if (12 * octave + blackNote[b] <= 127)
                blackKey(p, QRectF(63 * octave + blackLeft[b], 0, 8, 29), false);
    return image;
}

// A pressed white key of the small keyboard with its neighbours' black keys
// (released) over its corners: covered columns given within the 9-wide slot.
QImage smallWhite(int coveredLeft, int coveredFrom)
{
    QImage image = Texture::filled(9, 48, QColor(0x0E, 0x0E, 0x10));
    QPainter p(&image);
    whiteKey(p, QRectF(0, 0, 8, 48), true);
    p.fillRect(8, 0, 1, 48, separator);
    if (coveredLeft > 0)
        blackKey(p, QRectF(coveredLeft - 8, 0, 8, 29), false);
    if (coveredFrom < 9)
        blackKey(p, QRectF(coveredFrom, 0, 8, 29), false);
    return image;
}

QImage smallBlack()
{
    QImage image = Texture::filled(8, 29, QColor(0x0E, 0x0E, 0x10));
    QPainter p(&image);
    blackKey(p, QRectF(0, 0, 8, 29), true);
    return image;
}

// One octave for the sequencer's note column: twelve 10-high rows, C at the
// bottom, black keys reaching in from the left.
QImage sequencerOctave()
{
    QImage image = Texture::filled(27, 120, separator);
    QPainter p(&image);
    p.setRenderHints(Texture::smooth());
    const bool black[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
    for (int note = 0; note < 12; ++note) {
        const int top = 120 - 10 * (note + 1);
        if (black[note])
            continue;
        // A white key spans its own row and half of each black neighbour's.
        const qreal from = top - (note < 11 && black[note + 1] ? 5 : 0);
        const qreal to = top + 10 + (note > 0 && black[note - 1] ? 5 : 0);
        QLinearGradient g(0, 0, 27, 0);
        g.setColorAt(0, QColor(0xD6, 0xD2, 0xC8));
        g.setColorAt(1, QColor(0xF8, 0xF6, 0xF0));
        p.fillRect(QRectF(0, from + 0.5, 26.5, to - from - 1), g);
    }
    for (int note = 0; note < 12; ++note) {
        if (!black[note])
            continue;
        const int top = 120 - 10 * (note + 1);
        QLinearGradient g(0, 0, 17, 0);
        g.setColorAt(0, QColor(0x0C, 0x0C, 0x0E));
        g.setColorAt(0.8, QColor(0x30, 0x30, 0x36));
        g.setColorAt(1, QColor(0x48, 0x48, 0x50));
        p.fillRect(QRectF(0, top + 1, 17, 8), g);
    }
    return image;
}

}

void paintKeys(Pictures &out)
{
    for (bool pressed : {true, false}) {
        const QString s = pressed ? "d" : "u";
        // Within each 18-wide slot, the black keys cover these columns.
        out.append({"key_C" + s, largeWhite(0, 11, pressed)});
        out.append({"key_D" + s, largeWhite(4, 14, pressed)});
        out.append({"key_E" + s, largeWhite(7, 18, pressed)});
        out.append({"key_F" + s, largeWhite(0, 11, pressed)});
        out.append({"key_G" + s, largeWhite(4, 12, pressed)});
        out.append({"key_A" + s, largeWhite(5, 14, pressed)});
        out.append({"key_B" + s, largeWhite(7, 18, pressed)});
        out.append({"key_S" + s, largeBlack(pressed)});
    }
    out.append({"OctaveLG127", smallKeyboard()});
    out.append({"keyGC", smallWhite(0, 6)});
    out.append({"keyGD", smallWhite(5, 6)});
    out.append({"keyGB", smallWhite(5, 9)});
    out.append({"keyGS", smallBlack()});
    out.append({"SeqKeyImg", sequencerOctave()});
}
