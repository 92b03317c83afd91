/*
 * Passes a host's mouse gestures on to the parameter object of a program byte. Each point is first
 * shifted by the Left and Top of that byte's entry in the parameter table, so MouseDown, MouseDrag
 * and MouseUp receive object coordinates. A wheel turn is passed on with its sign flipped.
 */
#include "controls/ParameterMouse.h"

#include "model/ParameterControl.h"
#include "model/ParameterTable.h"

#include <QWheelEvent>

namespace ParameterMouse {

namespace {
// Example: for an entry at Left 100 and Top 40, host point (130, 55) becomes (30, 15).
QPoint inObject(int byte, QPoint at)
{
    const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
    return at - QPoint(entry.Left, entry.Top);
}
}

bool press(int byte, QPoint at)
{
    const QPoint p = inObject(byte, at);
    return ParameterTable::ParameterObject(byte).MouseDown(p.x(), p.y());
}

void drag(int byte, QPoint at)
{
    const QPoint p = inObject(byte, at);
    ParameterTable::ParameterObject(byte).MouseDrag(p.x(), p.y());
}

void release(int byte, QPoint at)
{
    const QPoint p = inObject(byte, at);
    ParameterTable::ParameterObject(byte).MouseUp(p.x(), p.y());
}

bool wheel(int byte, const QWheelEvent &event)
{
    if (event.angleDelta().y() == 0)
        return false;
    // Qt counts a turn towards the user as negative; the object wants it positive.
    ParameterTable::ParameterObject(byte).MouseWheel(-event.angleDelta().y());
    return true;
}

}
