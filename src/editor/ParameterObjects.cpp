/*
 * Draws each program byte's parameter object on a group panel's painter and turns presses, drags
 * and wheel steps into value requests. The object's CntType picks how it looks: a knob, a lamp, or
 * a value box for every other kind. Every edit goes through requestValue, which clamps to the
 * entry's Min..Max and passes only a changed value to the edit buffer. Drawing reads xValue, which
 * setValueNS sets without sending anything. MouseDown stores the drag's start in shared state that
 * MouseDrag reads, so a drag must begin with a MouseDown that returned true.
 */
#include "editor/ParameterObjects.h"

#include "app/core/Declaration_Module.h"
#include "model/Zevivav_6_Module.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

// Drawing and mouse editing of the parameter objects, kept small until the
// full parameter control takes over.
namespace ParameterObjects {

namespace {

using Zevivav_6_Module::ParameterEntry;
using Zevivav_6_Module::ParV;

constexpr int KnobKind = 3;
constexpr int LedKind = 101;
constexpr int ThreeWayKind = 102;
constexpr int ToggleKind = 103;

const QColor CaptionColour(0xF0, 0xF0, 0xF0);
const QColor ValueColour(0xE8, 0xB0, 0x40);

// Shared by all objects, so one drag can run at a time; each MouseDown that starts a drag
// overwrites them.
int dragStartY = 0;
int dragStartValue = 0;

// The one path from a control to the edit buffer.
void requestValue(const ParameterEntry &entry, int value)
{
    // requestValue itself never writes xValue, so the shown value changes only when setValueNS is
    // called. A clamped value equal to the current one, or a missing edit buffer, sends nothing.
    const int clamped = std::clamp(value, entry.Min, entry.Max);
    if (clamped == entry.xValue || !Declaration_Module::EVL_EDIT)
        return;
    Declaration_Module::EVL_EDIT->SetParamChange(entry.xIndex, clamped);
}

QString valueText(const ParameterEntry &entry)
{
    // An empty description falls back to the plain number.
    const QString text = Zevivav_6_Module::SndValDes(entry.Param, entry.xValue);
    return text.isEmpty() ? QString::number(entry.xValue) : text;
}

void drawCaption(QPainter &painter, const ParameterEntry &entry, int baseline)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(CaptionColour);
    // The text box reaches 10 pixels past each side of the object and ends 2 pixels below the
    // baseline, with the text bottom-aligned in it.
    painter.drawText(QRect(entry.Left - 10, baseline - 10, entry.Width + 20, 12), Qt::AlignHCenter | Qt::AlignBottom,
                     entry.Caption);
}

void drawKnob(QPainter &painter, const ParameterEntry &entry)
{
    // The diameter is capped at 46 and centred in the object's width, 14 pixels below its top to
    // leave room for the caption.
    const int size = std::min(entry.Width, 46);
    const QRectF knob(entry.Left + (entry.Width - size) / 2.0, entry.Top + 14, size, size);
    const QPointF centre = knob.center();
    // span is the value's fraction of the range, forced to 0 when Max <= Min so nothing divides by
    // zero. With Min 0 and Max 127: value 0 gives angle 225 (lower left), 127 gives -45 (lower
    // right), and about 63 points straight up.
    const double span = entry.Max > entry.Min ? double(entry.xValue - entry.Min) / (entry.Max - entry.Min) : 0;
    const double startAngle = 225.0;
    const double angle = startAngle - span * 270.0;

    painter.setPen(QPen(QColor(0x18, 0x18, 0x1a), 3, Qt::SolidLine, Qt::FlatCap));
    // Qt arc angles are in sixteenths of a degree. The dark track runs 270 degrees from -45; the
    // value arc starts at 225 and runs clockwise (negative length) for span of those 270 degrees.
    painter.drawArc(knob.adjusted(-3, -3, 3, 3), int(-45 * 16), int(270 * 16));
    painter.setPen(QPen(ValueColour, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(knob.adjusted(-3, -3, 3, 3), int(startAngle * 16), int(-span * 270 * 16));

    QRadialGradient body(centre - QPointF(size / 6.0, size / 6.0), size * 0.7);
    body.setColorAt(0, QColor(0x6a, 0x6c, 0x72));
    body.setColorAt(0.6, QColor(0x2e, 0x2f, 0x33));
    body.setColorAt(1, QColor(0x16, 0x16, 0x18));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(0x0a, 0x0a, 0x0b), 1));
    painter.drawEllipse(knob.adjusted(3, 3, -3, -3));

    const double radians = qDegreesToRadians(angle);
    // Sine is negated because screen y grows downward. The pointer ends 6 pixels inside the rim,
    // and its line starts at 35% of the way out.
    const QPointF tip = centre + QPointF(std::cos(radians), -std::sin(radians)) * (size / 2.0 - 6);
    painter.setPen(QPen(QColor(0xF5, 0xF5, 0xF5), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + (tip - centre) * 0.35, tip);

    drawCaption(painter, entry, entry.Top + 12);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(ValueColour);
    painter.drawText(QRect(entry.Left - 8, int(knob.bottom()) + 1, entry.Width + 16, 11), Qt::AlignHCenter,
                     valueText(entry));
}

void drawLed(QPainter &painter, const ParameterEntry &entry, bool lit)
{
    // The small LP/HP toggles sit above their group's "FILTER" label.
    const bool small = entry.CntType == ToggleKind;
    // Toggles get an 18x9 lamp 14 pixels down; lamps of LedKind get 21x12, 18 pixels down.
    const QRectF lamp = small ? QRectF(entry.Left + (entry.Width - 18) / 2.0, entry.Top + 14, 18, 9)
                              : QRectF(entry.Left + (entry.Width - 21) / 2.0, entry.Top + 18, 21, 12);
    painter.setPen(QPen(QColor(0x0a, 0x0a, 0x0a), 1));
    QLinearGradient glow(lamp.topLeft(), lamp.bottomLeft());
    glow.setColorAt(0, lit ? QColor(0xff, 0x8a, 0x50) : QColor(0x4a, 0x1c, 0x14));
    glow.setColorAt(1, lit ? QColor(0xd0, 0x30, 0x10) : QColor(0x24, 0x0e, 0x0a));
    painter.setBrush(glow);
    painter.drawRoundedRect(lamp, 2, 2);
    drawCaption(painter, entry, entry.Top + 12);
}

void drawValueBox(QPainter &painter, const ParameterEntry &entry)
{
    const QRectF box(entry.Left, entry.Top + 16, entry.Width, 18);
    painter.setPen(QPen(QColor(0x60, 0x62, 0x68), 1));
    painter.setBrush(QColor(0x0c, 0x0d, 0x10));
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ValueColour);
    painter.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignCenter, valueText(entry));
    drawCaption(painter, entry, entry.Top + 12);
}

}

void setValueNS(int byte, int value)
{
    ParameterEntry &entry = ParV(byte);
    // std::clamp needs Min <= Max, so an entry with an inverted range keeps the raw value. Nothing
    // is sent to the edit buffer here.
    entry.xValue = entry.Min <= entry.Max ? std::clamp(value, entry.Min, entry.Max) : value;
}

void GetImage(QPainter &painter, int byte)
{
    const ParameterEntry &entry = ParV(byte);
    // Hidden entries draw nothing. save and restore keep the antialiasing, pens and fonts set
    // below from reaching the panel's later drawing.
    if (!entry.Visible)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (entry.CntType) {
    case KnobKind: drawKnob(painter, entry); break;
    case LedKind:
    case ToggleKind: drawLed(painter, entry, entry.xValue != 0); break;
    case ThreeWayKind: drawValueBox(painter, entry); break;
    default: drawValueBox(painter, entry); break;
    }
    painter.restore();
}

bool MouseDown(int byte, int, int y)
{
    const ParameterEntry &entry = ParV(byte);
    switch (entry.CntType) {
    case LedKind:
    case ToggleKind:
        // A lamp flips between 0 and 1; any nonzero value goes to 0. A click starts no drag.
        requestValue(entry, entry.xValue == 0 ? 1 : 0);
        return false;
    case ThreeWayKind:
        // Steps up and wraps: with Min 0 and Max 2, presses give 0, 1, 2, 0.
        requestValue(entry, entry.xValue >= entry.Max ? entry.Min : entry.xValue + 1);
        return false;
    case KnobKind:
        break;
    default:
        // For value boxes, only a press above y 34, where the box (top+16 to top+34) ends, starts
        // a drag.
        if (y >= 34)
            return false;
        break;
    }
    dragStartY = y;
    dragStartValue = entry.xValue;
    return true;
}

void MouseDrag(int byte, int, int y)
{
    const ParameterEntry &entry = ParV(byte);
    // step is range/128 and at least 1. A range of 1023 gives step 7, so 10 pixels up from a start
    // value of 100 asks for 170. Each request counts from the start value, so clamping earlier in
    // the drag is not carried forward.
    const int range = std::max(1, entry.Max - entry.Min);
    const int step = std::max(1, range / 128);
    requestValue(entry, dragStartValue + (dragStartY - y) * step);
}

void MouseUp(int, int, int) {}

bool MouseWheel(int byte, int delta)
{
    const ParameterEntry &entry = ParV(byte);
    // One unit in the wheel's direction; a zero delta counts as up.
    requestValue(entry, entry.xValue + (delta < 0 ? -1 : 1));
    return false;
}

}
