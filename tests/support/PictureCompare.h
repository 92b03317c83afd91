#pragma once

#include <QImage>
#include <QString>

// Compares pictures by their decoded pixels. Anti-aliasing differs a little
// between CPUs, so a channel may be off by a few steps; anything more is a
// changed picture.
namespace PictureCompare {

constexpr int ChannelTolerance = 2;

// Empty when the two pictures have the same size and every channel of every
// pixel is within the tolerance; otherwise where and how they differ.
QString difference(const QImage &expected, const QImage &actual, int tolerance = ChannelTolerance);

}
