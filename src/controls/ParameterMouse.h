#pragma once

#include <QPoint>

class QWheelEvent;

// Mouse gestures that a host hands on to the parameter object of a program
// byte: points come in the host's coordinates and reach the object in its own.
namespace ParameterMouse {

// Whether the object keeps the press (its drag and release follow).
bool press(int byte, QPoint at);
void drag(int byte, QPoint at);
void release(int byte, QPoint at);
// A vertical wheel turn; false when the event has none.
bool wheel(int byte, const QWheelEvent &event);

}
