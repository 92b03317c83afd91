/*
 * LED check boxes drawn from two pictures chosen by Value. A press flips Value and raises Clicked,
 * while SetValue only stores and repaints. Event_Open runs once, at the first show: the plain box
 * shrinks to the 12-pixel LED height, while the captioned kinds keep their size and raise OpenMe
 * instead.
 */
#include "controls/LedCheckBoxes.h"

#include "controls/ControlText.h"
#include "ui/AppFont.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int LedHeight = 12;
constexpr int CaptionLeft = 24;
}

LedCheckBox::LedCheckBox(QWidget *parent) : QWidget(parent)
{
}

const QPixmap &LedCheckBox::led() const
{
    return Value ? Pictures::LED_Ch1() : Pictures::LED_Ch0();
}

void LedCheckBox::SetValue(bool on)
{
    Value = on;
    update();
}

bool LedCheckBox::Event_MouseDown(int, int)
{
    SetValue(!Value);
    emit Clicked();
    // Clicked is raised after Value has already flipped, so handlers read the new state.
    return false;
}

void LedCheckBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void LedCheckBox::Event_Open()
{
    resize(width(), LedHeight);
}

void LedCheckBox::PaintMe(QPainter &g)
{
    g.drawPixmap(0, 0, led());
}

void LedCheckBox::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintMe(g);
}

void LedCheckBox::mousePressEvent(QMouseEvent *event)
{
    Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

CaptionedLedCheckBox::CaptionedLedCheckBox(QWidget *parent) : LedCheckBox(parent)
{
}

void CaptionedLedCheckBox::Event_Open()
{
    emit OpenMe();
}

void CaptionedLedCheckBox::PaintMe(QPainter &g)
{
    if (m_fill)
        g.fillRect(0, 0, width(), height(), QColor::fromRgb(0x282828));
    if (Caption.isEmpty()) {
        g.drawPixmap(0, 0, led());
        return;
    }
    // The LED is centred vertically, and the caption starts 24 pixels in with its baseline tSize
    // pixels below the LED's top.
    const int y = (height() - LedHeight) / 2;
    g.drawPixmap(0, y, led());
    ControlText::draw(g, AppFont::arial(tSize), fcolor, CaptionLeft, y + tSize, Caption);
}

TransparentLedCheckBox::TransparentLedCheckBox(QWidget *parent) : CaptionedLedCheckBox(parent)
{
    // The ground is left unfilled so whatever is behind shows through, and the caption starts out
    // black.
    fcolor = 0x000000;
    m_fill = false;
}

void TransparentLedCheckBox::SetCaption(const QString &text)
{
    Caption = text;
    update();
}
