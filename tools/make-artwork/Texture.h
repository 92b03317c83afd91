#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <cstdint>

// Shared painting helpers. Everything random comes from a seeded generator of
// our own so that the pictures are the same on every run and machine.
namespace Texture {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double uniform(); // 0 .. 1
    double centred() { return uniform() * 2.0 - 1.0; }

private:
    std::uint64_t m_state;
};

// The colour of the control panels; pictures drawn over them use it where
// they show panel.
inline const QColor panel(0x2B, 0x2C, 0x30);

QImage filled(int width, int height, const QColor &colour);
QImage clear(int width, int height);

// Adds grain of the given strength (0 .. 1 of full scale) to opaque pixels.
void addNoise(QImage &image, double strength, std::uint64_t seed);
// Brushed-metal streaks along x (or along y when vertical).
void brush(QImage &image, double strength, std::uint64_t seed, bool vertical = false);

// The brushed dark metal of the panels.
QImage panelMetal(int width, int height, std::uint64_t seed);
// Lacquered wood with its grain running down; mirrored for the right side.
QImage wood(int width, int height, std::uint64_t seed, bool mirrored);

// A vertical metal gradient from a light top to a darker bottom.
QLinearGradient metal(const QRectF &r, const QColor &top, const QColor &bottom);

// A recessed rectangle: dark fill, shadow at the top, light lip at the bottom.
void recess(QPainter &p, const QRectF &r, qreal radius, const QColor &fill);

// For pictures whose pure white is not drawn: pixels mostly transparent
// become pure white, the rest is laid on `matte` and kept off pure white.
QImage onWhite(const QImage &argb, const QColor &matte);
// Splits a picture with alpha into its colour picture and its mask
// (black opaque, white transparent).
QImage colourOf(const QImage &argb);
QImage maskOf(const QImage &argb);

QPainter::RenderHints smooth();

}
