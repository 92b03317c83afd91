#include "controls/ParameterMouse.h"

#include "model/ParameterControl.h"
#include "model/Zevivav_6_Module.h"

#include <QWheelEvent>

namespace ParameterMouse {

namespace {
QPoint inObject(int byte, QPoint at)
{
    const Zevivav_6_Module::ParameterEntry &entry = Zevivav_6_Module::ParV(byte);
    return at - QPoint(entry.Left, entry.Top);
}
}

bool press(int byte, QPoint at)
{
    const QPoint p = inObject(byte, at);
    return Zevivav_6_Module::ParameterObject(byte).MouseDown(p.x(), p.y());
}

void drag(int byte, QPoint at)
{
    const QPoint p = inObject(byte, at);
    Zevivav_6_Module::ParameterObject(byte).MouseDrag(p.x(), p.y());
}

void release(int byte, QPoint at)
{
    const QPoint p = inObject(byte, at);
    Zevivav_6_Module::ParameterObject(byte).MouseUp(p.x(), p.y());
}

bool wheel(int byte, const QWheelEvent &event)
{
    if (event.angleDelta().y() == 0)
        return false;
    // Qt counts a turn towards the user as negative; the object wants it positive.
    Zevivav_6_Module::ParameterObject(byte).MouseWheel(-event.angleDelta().y());
    return true;
}

}
