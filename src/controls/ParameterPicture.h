#pragma once

#include <QImage>
#include <QPainter>

class ParameterControl;

// The pictures of the parameter objects: each object draws its control,
// value text and caption into a picture of its own size, which its host
// shows at the object's place.
namespace ParameterPicture {

// Gives every parameter object its picture from now on.
void install();

// The object's picture; null when it has none.
const QImage *image(ParameterControl &object);
// Shows the picture at the object's place when the object is visible.
void GetImage(QPainter &painter, ParameterControl &object);
// Draws the object at another place, visible or not.
void GetImageLT(QPainter &painter, ParameterControl &object, int left, int top);

}
