/*
 * Draws all keys as one picture with a pressed-key overlay placed from SmallKeyboardKeys;
 * hovering, pressing and releasing go through that model, which returns keys for ShowKey, KeyON
 * and KeyOFF.
 */
#include "performance/SmallKeyboard.h"

#include "ui/AppFont.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QRgb NameColour = 0x6C0000;

const QPixmap &pressedPicture(int kind)
{
    switch (kind) {
    case PianoKeys::Black: return Pictures::keyGS();
    case PianoKeys::DGorA: return Pictures::keyGD();
    case PianoKeys::EorB: return Pictures::keyGB();
    // Any other key kind falls back to keyGC.
    default: return Pictures::keyGC();
    }
}

}

SmallKeyboard::SmallKeyboard(QWidget *parent) : QWidget(parent)
{
    // Tracking is needed so hover moves with no button arrive for ShowKey.
    setMouseTracking(true);
    setCursor(Pictures::MousePointer_Cross());
}

void SmallKeyboard::showName(const QString &text)
{
    m_name = text;
    repaint();
}

void SmallKeyboard::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawPixmap(0, 0, Pictures::OctaveLG127());
    if (m_pressed)
        g.drawPixmap(m_keys.CurX, 0, pressedPicture(m_keys.CurK));
    if (m_name.isEmpty())
        return;
    const QFont font = AppFont::arial(20, true);
    g.setFont(font);
    g.setPen(QColor::fromRgb(NameColour));
    g.drawText(20, 46, m_name);
}

void SmallKeyboard::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const auto key = m_keys.mouseDown(at.x(), at.y());
    if (!key) {
        event->ignore();
        return;
    }
    m_pressed = true;
    repaint();
    emit KeyON(*key);
}

void SmallKeyboard::mouseMoveEvent(QMouseEvent *event)
{
    // Moves with a button held are ignored, so only hovering names keys.
    if (event->buttons() != Qt::NoButton)
        return;
    const QPoint at = event->position().toPoint();
    if (const auto key = m_keys.mouseMove(at.x(), at.y()))
        emit ShowKey(*key);
}

void SmallKeyboard::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    const QList<int> released = m_keys.mouseUp();
    // Every key the model releases gets its own KeyOFF.
    for (int key : released)
        emit KeyOFF(key);
    // The window may have closed on a release.
    update();
}
