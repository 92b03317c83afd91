#pragma once

#include <QByteArray>
#include <QImage>

// The splash picture shaped by its mask, and the form in which the build
// stores it ready-made in the resource file, so that start-up shows the
// splash without decoding and shaping two pictures first.
namespace ShapedSplash {

// The picture laid over black, see-through where the mask says so: the mask
// is black where the splash is solid and white where it is see-through.
// Premultiplied; a null mask leaves the picture solid.
QImage shape(const QImage &picture, const QImage &mask);

// The window shape of a premultiplied picture: a one-bit picture (least
// significant bit first) set where the picture is at least half opaque, as
// QImage::createAlphaMask() gives it, in one pass over the picture.
QImage outline(const QImage &shaped);

// A shaped picture as stored bytes: a small header (tag, width, height)
// and then its premultiplied pixels row after row.
QByteArray pack(const QImage &shaped);

// The stored bytes back as a picture of its own, or a null picture when the
// bytes are not a whole shaped picture.
QImage unpack(const QByteArray &bytes);

}
