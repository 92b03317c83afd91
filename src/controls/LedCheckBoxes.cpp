#include "controls/LedCheckBoxes.h"

#include "ui/Pictures.h"
#include "controls/ControlText.h"
#include "ui/AppFont.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int LedHeight = 12;
constexpr int CaptionLeft = 24;
}

LedCheckClass::LedCheckClass(QWidget *parent) : QWidget(parent)
{
}

const QPixmap &LedCheckClass::led() const
{
    return Value ? Resources::LED_Ch1() : Resources::LED_Ch0();
}

void LedCheckClass::SetValue(bool on)
{
    Value = on;
    update();
}

bool LedCheckClass::Event_MouseDown(int, int)
{
    SetValue(!Value);
    emit Clicked();
    return false;
}

void LedCheckClass::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void LedCheckClass::Event_Open()
{
    resize(width(), LedHeight);
}

void LedCheckClass::PaintMe(QPainter &g)
{
    g.drawPixmap(0, 0, led());
}

void LedCheckClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintMe(g);
}

void LedCheckClass::mousePressEvent(QMouseEvent *event)
{
    Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

LedCheckClassLb::LedCheckClassLb(QWidget *parent) : LedCheckClass(parent)
{
}

void LedCheckClassLb::Event_Open()
{
    emit OpenMe();
}

void LedCheckClassLb::PaintMe(QPainter &g)
{
    if (m_fill)
        g.fillRect(0, 0, width(), height(), QColor::fromRgb(0x282828));
    if (Caption.isEmpty()) {
        g.drawPixmap(0, 0, led());
        return;
    }
    const int y = (height() - LedHeight) / 2;
    g.drawPixmap(0, y, led());
    ControlText::draw(g, AppFont::arial(tSize), fcolor, CaptionLeft, y + tSize, Caption);
}

GF_CheckClass::GF_CheckClass(QWidget *parent) : LedCheckClassLb(parent)
{
    fcolor = 0x000000;
    m_fill = false;
}

void GF_CheckClass::SetCaption(const QString &text)
{
    Caption = text;
    update();
}
