#pragma once

class QPainter;

// What a group panel asks of the parameter object of a program byte: show a
// value without sending, draw itself at its place, and take the mouse in its
// own coordinates (relative to its Left and Top).
namespace ParameterObjects {

// Clamps to the parameter's range and keeps it as the shown value.
void setValueNS(int byte, int value);
// Draws the object at its Left, Top on the panel's painter.
void GetImage(QPainter &painter, int byte);
// True when the press starts a drag (knobs, and value boxes in their top 18 pixels).
bool MouseDown(int byte, int x, int y);
void MouseDrag(int byte, int x, int y);
void MouseUp(int byte, int x, int y);
// Asks for the value one wheel step up or down; never reports the wheel as taken.
bool MouseWheel(int byte, int delta);

}
