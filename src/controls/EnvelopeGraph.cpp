/*
 * Keeps five envelope points, 0 to 4, as lengths in ValueX and levels in ValueY, and turns them
 * into pixel corners XX and YY on the off-screen image SLF. paintEvent stretches SLF by ScaleWN
 * onto the widget at Eleft, ETop. SetValue and SetValueS only redraw, while dragging a handle
 * changes a value, sends it through ParameterChange and redraws. Initialize must run first: it
 * sizes the images, sets Scale from the height, and chooses which points have handles and which
 * ignore vertical drag. PaintMeP draws over the background picture, PaintMe over a drawn grid.
 */
#include "controls/EnvelopeGraph.h"

#include "controls/ControlText.h"
#include "midi/core/ParameterChange.h"
#include "model/EditBufferUndo.h"
#include "ui/AppFont.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {
// Half the side of the square a press must fall in around a handle, in unscaled pixels.
constexpr int HandleReach = 6;
// Fixed length of the sustain segment, point 3.
constexpr int SustainPlateau = 80;
}

EnvelopeGraph::EnvelopeGraph(QWidget *parent) : QWidget(parent)
{
}

void EnvelopeGraph::Initialize(int left, int top, int width, int height, int, bool hasBk, bool hasGrid)
{
    ScaleWN = 1.0f;
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    HasGrid = hasGrid;
    NumberOfLines = 3;
    HasBk = hasBk;
    if (hasBk) {
        SLFbk = QImage(qMax(width, 1), qMax(height, 1), QImage::Format_ARGB32_Premultiplied);
        SLFbk.fill(Qt::black);
        QPainter g(&SLFbk);
        g.drawPixmap(0, 0, Pictures::EnvBkNew());
    }
    // Points 1, 3 and 4 ignore vertical drag, and only points 1, 2 and 4 get a handle. So the
    // sustain level changes only by dragging point 2 up or down.
    SkipY[1] = SkipY[3] = SkipY[4] = true;
    Box[1] = Box[2] = Box[4] = true;
    MaxX = 127;
    MinY = 0;
    MaxY = 127;
    // Pixels per value step, so 127 fills the height less a 6-pixel margin: a height of 133 gives
    // Scale 1.0.
    Scale = static_cast<float>(static_cast<double>(height - 6) / (MaxY - MinY));
    SLF = QImage(qMax(width, 1), qMax(height, 1), QImage::Format_ARGB32_Premultiplied);
    SetValueY(1, 127);
    SetValueX(3, SustainPlateau);
}

void EnvelopeGraph::InitializePar(int p1, int p2, int p3, int p4)
{
    Par1 = p1;
    Par2 = p2;
    Par3 = p3;
    Par4 = p4;
}

void EnvelopeGraph::InitializeNR(int n1, int n2, int n3, int n4)
{
    NRPN1 = n1;
    NRPN2 = n2;
    NRPN3 = n3;
    NRPN4 = n4;
}

void EnvelopeGraph::SetValueX(int p, int v)
{
    if (p <= 0 || p > 12)
        return;
    ValueX[p] = v;
    // Lengths add up, so each corner is the previous one plus its length. With Scale 1.0 and
    // lengths 20, 30, 80 and 40, the corners are 0, 20, 50, 130 and 170. Truncating at each step
    // lets rounding build up along the chain.
    for (int i = 1; i <= 10; ++i)
        XX[i] = static_cast<int>(XX[i - 1] + ValueX[i] * static_cast<double>(Scale));
}

void EnvelopeGraph::SetValueY(int p, int v)
{
    // The range check uses the value before offset is subtracted; a value out of range is dropped
    // with nothing changed.
    if (p < 0 || p > 12 || v < MinY || v > MaxY)
        return;
    ValueY[p] = v - offset;
    // The end of the plateau, point 3, always takes the sustain level of point 2.
    ValueY[3] = ValueY[2];
    for (int i = 0; i <= 10; ++i)
        YY[i] = static_cast<int>((EHeight - 3) - ValueY[i] * static_cast<double>(Scale));
}

void EnvelopeGraph::drawLinesAndHandles(QPainter &g)
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor::fromRgb(0xB9B9B9));
    for (int i = 0; i <= NumberOfLines; ++i)
        g.drawLine(XX[i], YY[i], XX[i + 1], YY[i + 1]);
    g.setBrush(QColor::fromRgb(0xB9B9B9));
    for (int i = 0; i <= NumberOfLines + 1; ++i)
        if (Box[i])
            g.drawEllipse(XX[i] - 2, YY[i] - 2, 4, 4);
    // While a handle is held, its values are shown beside it, with the baseline kept at 15 or
    // lower so the text stays on the image.
    if (Down) {
        const QString label = QStringLiteral("%1 , %2").arg(ValueX[DownIndex]).arg(ValueY[DownIndex] + offset);
        ControlText::draw(g, AppFont::arial(9), 0xCDCDCD, XX[DownIndex] + 5, qMax(YY[DownIndex], 15), label);
    }
}

void EnvelopeGraph::PaintMeP()
{
    if (SLF.isNull())
        return;
    QPainter g(&SLF);
    // The background image is only built when Initialize got hasBk.
    g.drawImage(0, 0, SLFbk);
    QPolygon area;
    for (int i = 0; i <= NumberOfLines + 1; ++i)
        area << QPoint(XX[i], YY[i]);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor::fromRgb(0x6B6B6B));
    g.drawPolygon(area);
    drawLinesAndHandles(g);
}

void EnvelopeGraph::PaintMe()
{
    if (SLF.isNull())
        return;
    QPainter g(&SLF);
    g.fillRect(0, 0, EWidth, EHeight, QColor::fromRgb(0x295454));
    g.setPen(QColor::fromRgb(0x6B6B6B));
    // Grid lines are a quarter of the drawable height apart, starting 3 pixels down; the middle
    // line is drawn last in its own colour.
    const int spacing = (EHeight - 5) / 4;
    // A graph too low for a grid line spacing draws no grid.
    if (HasGrid && spacing >= 1) {
        for (int k : {0, 1, 3, 4})
            g.drawLine(0, 3 + k * spacing, EWidth, 3 + k * spacing);
        for (int x = spacing; x < width(); x += spacing)
            g.drawLine(x, 3, x, height() - 3);
        g.setPen(QColor::fromRgb(HasMidGrid ? 0x008A23 : 0x6B6B6B));
        g.drawLine(0, 3 + 2 * spacing, width(), 3 + 2 * spacing);
    }
    drawLinesAndHandles(g);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(Qt::black);
    // Dark top and left edges with light bottom and right edges give a sunken frame, drawn without
    // antialiasing to stay one pixel wide.
    g.drawLine(0, 1, EWidth, 1);
    g.drawLine(1, 0, 1, EHeight);
    g.setPen(QColor::fromRgb(0xF5F5F5));
    g.drawLine(0, EHeight - 1, EWidth, EHeight - 1);
    g.drawLine(EWidth - 1, 0, EWidth - 1, EHeight);
}

void EnvelopeGraph::ParEnvel()
{
    update();
}

void EnvelopeGraph::paintEvent(QPaintEvent *)
{
    if (SLF.isNull())
        return;
    QPainter g(this);
    // SLF stays at unscaled size and is stretched only here, so Event_MouseDown applies the same
    // ScaleWN and offsets to its hit test.
    const QRect target(static_cast<int>(Eleft * ScaleWN), static_cast<int>(ETop * ScaleWN),
                       static_cast<int>(EWidth * ScaleWN), static_cast<int>(EHeight * ScaleWN));
    g.drawImage(target, SLF, QRect(0, 0, EWidth, EHeight));
}

void EnvelopeGraph::SetValue(int kind, int value)
{
    // Kinds 0 to 3 are attack length, decay length, sustain level and release length; any other
    // kind only redraws. Unlike a drag, nothing is sent.
    switch (kind) {
    case 0: SetValueX(1, value); break;
    case 1: SetValueX(2, value); break;
    case 2: SetValueY(2, value); break;
    case 3: SetValueX(4, value); break;
    default: break;
    }
    PaintMeP();
    ParEnvel();
}

void EnvelopeGraph::SetValueS(int attack, int decay, int sustain, int release)
{
    SetValueX(1, attack);
    SetValueX(2, decay);
    SetValueY(2, sustain);
    SetValueX(4, release);
    PaintMeP();
    ParEnvel();
}

void EnvelopeGraph::ValueChangedX(int p, int v)
{
    // Only points that can be dragged sideways send; point 3 has a fixed length and no parameter.
    if (p == 1)
        ParameterChange::SendParamChange(1, Par1, -1, NRPN1, v, true);
    else if (p == 2)
        ParameterChange::SendParamChange(1, Par2, -1, NRPN2, v, true);
    else if (p == 4)
        ParameterChange::SendParamChange(1, Par4, -1, NRPN4, v, true);
}

void EnvelopeGraph::ValueChangedY(int p, int v)
{
    if (p == 2)
        ParameterChange::SendParamChange(1, Par3, -1, NRPN3, v, true);
}

bool EnvelopeGraph::Event_MouseDown(int x, int y)
{
    DragOn = false;
    // Handles are tested in index order and the first hit wins; points without a Box never react.
    for (int i = 0; i <= NumberOfLines + 1; ++i) {
        const bool inX = (XX[i] + Eleft - HandleReach) * ScaleWN < x && x < (XX[i] + Eleft + HandleReach) * ScaleWN;
        const bool inY = (YY[i] + ETop - HandleReach) * ScaleWN < y && y < (YY[i] + ETop + HandleReach) * ScaleWN;
        if (!inX || !inY || !Box[i])
            continue;
        // The undo key i * 100 + 14 differs for each handle.
        if (EditBufferUndo::History)
            EditBufferUndo::History->Add_Once(i * 100 + 14, QStringLiteral("Envelope"));
        DownIndex = i;
        Down = true;
        CurrentY = y;
        CurrentX = x;
        DragOn = true;
        // The starting values and the press position are kept, so a drag works from the total
        // movement and not step by step.
        DValX = ValueX[i];
        DvalY = ValueY[i];
        return true;
    }
    return false;
}

void EnvelopeGraph::Event_MouseDrag(int x, int y)
{
    if (!DragOn)
        return;
    const int p = DownIndex;
    // xxx and yyy hold the last seen coordinates, so an axis whose coordinate did not change is
    // skipped.
    if (x != xxx) {
        xxx = x;
        // One pixel is one value step, whatever Scale is: starting at 20 and moving 30 pixels
        // right gives 50, clamped to 0..MaxX.
        const int d = qBound(0, DValX + (x - CurrentX), MaxX);
        if (d != ValueX[p]) {
            SetValueX(p, d);
            ValueChangedX(p, ValueX[p]);
        }
    }
    if (y != yyy && !SkipY[p]) {
        yyy = y;
        // Moving up raises the level: starting at 60 and moving 10 pixels up gives 70, clamped to
        // MinY..MaxY.
        const int d = qBound(MinY, CurrentY + DvalY + offset - y, MaxY);
        if (d != ValueY[p]) {
            SetValueY(p, d);
            ValueChangedY(p, ValueY[p] + offset);
        }
    }
    PaintMeP();
    ParEnvel();
}

void EnvelopeGraph::Event_MouseUp(int, int)
{
    DragOn = false;
    // Clearing Down before repainting removes the value label.
    Down = false;
    if (HasBk)
        PaintMeP();
    else
        PaintMe();
    ParEnvel();
}

void EnvelopeGraph::mousePressEvent(QMouseEvent *event)
{
    // Moves and the release are handled only when the press hit a handle.
    m_tracking = Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void EnvelopeGraph::mouseMoveEvent(QMouseEvent *event)
{
    if (m_tracking)
        Event_MouseDrag(event->position().toPoint().x(), event->position().toPoint().y());
}

void EnvelopeGraph::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_tracking)
        Event_MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
    m_tracking = false;
}
