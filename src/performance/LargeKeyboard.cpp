/*
 * Draws the large keyboard from per-key pictures and leaves hit-testing and key state to
 * LargeKeyboardKeys. Mouse handlers pass positions to that model, which fills change lists that
 * raise turns into Key_ON and Key_OFF signals; PaintKeyDN and PaintKeyUP light keys for the host
 * without emitting anything.
 */
#include "performance/LargeKeyboard.h"

#include "ui/AppFont.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QRgb StatusColour = 0xFF9D3C;
constexpr QRect StatusStrip(0, 97, 300, 12);

const QPixmap &keyPicture(int note, bool down)
{
    using Picture = const QPixmap &(*)();
    // Indexed by note within the octave from C; the five black positions share one picture per
    // state.
    static constexpr Picture Up[12] = {Pictures::key_Cu, Pictures::key_Su, Pictures::key_Du, Pictures::key_Su,
                                       Pictures::key_Eu, Pictures::key_Fu, Pictures::key_Su, Pictures::key_Gu,
                                       Pictures::key_Su, Pictures::key_Au, Pictures::key_Su, Pictures::key_Bu};
    static constexpr Picture Down[12] = {Pictures::key_Cd, Pictures::key_Sd, Pictures::key_Dd, Pictures::key_Sd,
                                         Pictures::key_Ed, Pictures::key_Fd, Pictures::key_Sd, Pictures::key_Gd,
                                         Pictures::key_Sd, Pictures::key_Ad, Pictures::key_Sd, Pictures::key_Bd};
    return down ? Down[note]() : Up[note]();
}

}

LargeKeyboard::LargeKeyboard(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void LargeKeyboard::PaintKeyDN(int key)
{
    m_keys.PaintKeyDN(key);
    update();
}

void LargeKeyboard::PaintKeyUP(int key)
{
    m_keys.PaintKeyUP(key);
    update();
}

void LargeKeyboard::SetParamerStat(const QString &text)
{
    m_status = text;
    // Only the status strip is repainted, not the keys.
    update(StatusStrip);
}

void LargeKeyboard::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), Backcolor);
    // Ascending, so that each white key is drawn over the black key to its left.
    for (int key = 0; key < PianoKeys::KeyCount && PianoKeys::keyLeft(key) < width(); ++key)
        g.drawPixmap(PianoKeys::keyLeft(key), 0, keyPicture(key % 12, m_keys.KON[key]));
    // The status text sits at baseline 105, inside the strip SetParamerStat repaints.
    const QFont font = AppFont::systemFont(10);
    g.setFont(font);
    g.setPen(QColor::fromRgb(StatusColour));
    g.drawText(10, 105, m_status);
}

void LargeKeyboard::raise(const QList<LargeKeyboardKeys::Change> &changes)
{
    for (const LargeKeyboardKeys::Change &change : changes) {
        // Signals go out in the model's order, and an empty list causes no repaint.
        if (change.on)
            emit Key_ON(change.key);
        else
            emit Key_OFF(change.key);
    }
    if (!changes.isEmpty())
        update();
}

void LargeKeyboard::mousePressEvent(QMouseEvent *event)
{
    QList<LargeKeyboardKeys::Change> changes;
    const QPoint at = event->position().toPoint();
    // A press the model rejects is ignored so it reaches the parent, and m_pressed stays false, so
    // the later move and release do nothing.
    if (!m_keys.mouseDown(at.x(), at.y(), width(), event->button() == Qt::RightButton, changes)) {
        event->ignore();
        return;
    }
    m_pressed = true;
    raise(changes);
}

void LargeKeyboard::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    QList<LargeKeyboardKeys::Change> changes;
    const QPoint at = event->position().toPoint();
    m_keys.mouseDrag(at.x(), at.y(), width(), changes);
    raise(changes);
}

void LargeKeyboard::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    // The model reports which keys the release lets go, and those become Key_OFF signals.
    raise(m_keys.mouseUp());
}
