/*
 * Hosts one ParameterControl, XarV, as a widget. InitializeMe creates it, and a paint shows its
 * picture at its entry's place. Mouse events are shifted into the object's coordinates and handed
 * to it. After each one, the value for the entry's xIndex is read back from the parameter table,
 * set on the object without sending, and followed by Changed. Every handler does nothing until
 * InitializeMe has made the object.
 */
#include "controls/SingleParameterControl.h"

#include "controls/ParameterPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

SingleParameterControl::SingleParameterControl(QWidget *parent) : QWidget(parent)
{
}

void SingleParameterControl::InitializeMe(int byte, int group, const QString &caption, int left, int top, int width,
                                int height, int min, int max, int kind, int format, int nrpn)
{
    // A second call replaces and destroys the previous object.
    XarV = std::make_unique<ParameterControl>();
    XarV->InitializeMe(byte, group, caption, left, top, width, height, min, max, kind, format, nrpn);
}

int SingleParameterControl::tableValue() const
{
    // Needs XarV to exist; the callers check it first.
    return ParameterTable::ParV(XarV->entry().xIndex).xValue;
}

void SingleParameterControl::Par_SetValueNS(int, int value)
{
    if (!XarV)
        return;
    XarV->setValueNS(value);
    update();
}

void SingleParameterControl::Par_SetValueWS(int, int value)
{
    if (!XarV)
        return;
    XarV->setValueWS(value);
    update();
}

bool SingleParameterControl::Event_MouseDown(int x, int y)
{
    if (!XarV)
        return false;
    const bool r = XarV->MouseDown(x - XarV->entry().Left, y - XarV->entry().Top);
    // The press may have changed the table entry, so the object is resynchronised from it. Changed
    // is raised on every press, even when the value stayed the same.
    Par_SetValueNS(0, tableValue());
    emit Changed();
    return r;
}

void SingleParameterControl::Event_MouseDrag(int x, int y)
{
    if (!XarV)
        return;
    XarV->MouseDrag(x - XarV->entry().Left, y - XarV->entry().Top);
    Par_SetValueNS(0, tableValue());
    emit Changed();
}

void SingleParameterControl::Event_MouseUp(int x, int y)
{
    if (!XarV)
        return;
    XarV->MouseUp(x - XarV->entry().Left, y - XarV->entry().Top);
    Par_SetValueNS(0, tableValue());
    emit Changed();
}

bool SingleParameterControl::Event_MouseWheel(int, int, int, int deltaY)
{
    if (!XarV)
        return false;
    const bool r = XarV->MouseWheel(deltaY);
    Par_SetValueNS(0, tableValue());
    // Unlike the other gestures, the wheel raises Changed only when the object reports that it
    // took the turn.
    if (r)
        emit Changed();
    return r;
}

void SingleParameterControl::paintEvent(QPaintEvent *)
{
    if (!XarV)
        return;
    QPainter g(this);
    ParameterPicture::GetImage(g, *XarV);
}

void SingleParameterControl::mousePressEvent(QMouseEvent *event)
{
    // Drag and release are forwarded only when the object kept the press.
    m_tracking = Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void SingleParameterControl::mouseMoveEvent(QMouseEvent *event)
{
    if (m_tracking)
        Event_MouseDrag(event->position().toPoint().x(), event->position().toPoint().y());
}

void SingleParameterControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_tracking)
        Event_MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
    // Tracking ends on every release, even one that was not forwarded.
    m_tracking = false;
}

void SingleParameterControl::wheelEvent(QWheelEvent *event)
{
    // Positive when the wheel turns towards the user.
    const QPoint at = event->position().toPoint();
    // A wheel turn the object did not take is ignored, so it travels on to the parent.
    if (!Event_MouseWheel(at.x(), at.y(), -event->angleDelta().x(), -event->angleDelta().y()))
        event->ignore();
}
