// Plain stand-in pictures of the sizes the controls rely on, until the
// resource file's artwork and its accessors are in place.
#include "app/Pictures.h"

#include <QPainter>

namespace {

// An edge colour other than transparent adds a one-pixel border; the rectangle is drawn at w-1 by
// h-1 so that it falls on the last row and column.
QPixmap filled(int w, int h, QColor face, QColor edge = Qt::transparent)
{
    QPixmap p(w, h);
    p.fill(face);
    if (edge != Qt::transparent) {
        QPainter g(&p);
        g.setPen(edge);
        g.drawRect(0, 0, w - 1, h - 1);
    }
    return p;
}

QPixmap knobStrip()
{
    // 55 frames of 56 by 56 pixels, side by side, matching the 56-pixel frames that
    // ParameterPicture cuts from the knob strip by KnobIndex.
    QPixmap p(56 * 55, 56);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 55; ++k) {
        g.setPen(QPen(QColor(0x10, 0x10, 0x10), 2));
        g.setBrush(QColor(0x3A, 0x3A, 0x40));
        g.drawEllipse(QRectF(56 * k + 8, 4, 40, 40));
        // save and restore stop one frame's translate and rotate from adding up into the next
        // frame.
        g.save();
        // The pointer turns about the circle's centre: the circle starts at 56k+8 and is 40 wide,
        // so the centre is at 56k+28, y 24.
        g.translate(56 * k + 28, 24);
        // Frame k turns 5.3 degrees further than the one before: frame 0 sits at -145 degrees and
        // frame 54 at about 141.
        g.rotate(-145 + k * 5.3);
        g.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), 3));
        g.drawLine(0, -6, 0, -17);
        g.restore();
    }
    return p;
}

QPixmap led(QColor colour)
{
    // A 21 by 12 canvas, the size that drawLed copies, holding a rounded body inset by 1.5 pixels.
    QPixmap p(21, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QColor(0x10, 0x10, 0x10));
    g.setBrush(colour);
    g.drawRoundedRect(QRectF(1.5, 1.5, 17, 8), 2, 2);
    return p;
}

QPixmap arrow(bool right)
{
    QPixmap p(28, 31);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0xD0, 0xD0, 0xD0));
    g.setPen(Qt::NoPen);
    // The same triangle, mirrored, points right or left inside a 28 by 31 canvas.
    const QPolygonF shape = right ? QPolygonF({{6, 4}, {24, 15.5}, {6, 27}})
                                  : QPolygonF({{22, 4}, {4, 15.5}, {22, 27}});
    g.drawPolygon(shape);
    return p;
}

QPixmap lock()
{
    QPixmap p(24, 12);
    p.fill(QColor(0x30, 0x30, 0x30));
    QPainter g(&p);
    g.fillRect(3, 5, 6, 6, QColor(0x90, 0x90, 0x90));
    g.fillRect(15, 5, 6, 6, QColor(0xE0, 0xA0, 0x20));
    g.setPen(QColor(0x90, 0x90, 0x90));
    g.drawArc(3, 1, 6, 8, 0, 180 * 16);
    g.setPen(QColor(0xE0, 0xA0, 0x20));
    g.drawArc(15, 1, 6, 8, 0, 180 * 16);
    return p;
}

}

namespace Resources {

// Each accessor builds its pixmap on its first call and from then on returns a reference to the
// same function-local static.
#define STAND_IN(name, expression)           \
    const QPixmap &name()                    \
    {                                        \
        static const QPixmap p = expression; \
        return p;                            \
    }

STAND_IN(KnobFilmStrip, knobStrip())
STAND_IN(ParGBack, filled(960, 630, QColor(0x2B, 0x2B, 0x30)))
STAND_IN(LabelBoxL, filled(400, 18, QColor(0x15, 0x15, 0x18), QColor(0x60, 0x60, 0x68)))
STAND_IN(LabelBoxR, filled(14, 18, QColor(0x15, 0x15, 0x18), QColor(0x60, 0x60, 0x68)))
STAND_IN(LED_Rect0, led(QColor(0x40, 0x10, 0x10)))
STAND_IN(LED_Rect1, led(QColor(0xFF, 0x30, 0x20)))
STAND_IN(LED_lphp0, led(QColor(0x40, 0x10, 0x10)))
STAND_IN(LED_lphp1, led(QColor(0xFF, 0x30, 0x20)))
STAND_IN(ButtSlvL, filled(400, 15, QColor(0x58, 0x58, 0x60)))
STAND_IN(ButtSlvR, filled(10, 15, QColor(0x58, 0x58, 0x60)))
STAND_IN(ButtSlvL18, filled(400, 18, QColor(0x58, 0x58, 0x60)))
STAND_IN(ButtSlvR18, filled(10, 18, QColor(0x58, 0x58, 0x60)))
STAND_IN(LED_Ch0, led(QColor(0x40, 0x10, 0x10)).copy(0, 0, 16, 12))
STAND_IN(LED_Ch1, led(QColor(0x30, 0xFF, 0x40)).copy(0, 0, 16, 12))
STAND_IN(lockBut, lock())
STAND_IN(Arrowleft, arrow(false))
STAND_IN(Arrowright, arrow(true))
STAND_IN(Thumb_Hor, filled(42, 16, QColor(0xA8, 0xA8, 0xB0), QColor(0x50, 0x50, 0x50)))
STAND_IN(Thumb_Ver, filled(16, 42, QColor(0xA8, 0xA8, 0xB0), QColor(0x50, 0x50, 0x50)))
STAND_IN(Top_Ver, filled(16, 16, QColor(0x70, 0x70, 0x78), QColor(0x40, 0x40, 0x40)))
STAND_IN(Bottom_Ver, filled(16, 16, QColor(0x70, 0x70, 0x78), QColor(0x40, 0x40, 0x40)))
STAND_IN(Left_Hor, filled(16, 16, QColor(0x70, 0x70, 0x78), QColor(0x40, 0x40, 0x40)))
STAND_IN(right_Hor, filled(16, 16, QColor(0x70, 0x70, 0x78), QColor(0x40, 0x40, 0x40)))
STAND_IN(EnvBkNew, filled(200, 58, QColor(0x20, 0x3A, 0x3A), QColor(0x50, 0x60, 0x60)))

}
