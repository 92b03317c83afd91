/*
 * Paints procedural textures and converts pictures for the artwork tool. A seeded Random feeds
 * addNoise, brush and the wood grain, which write straight into 32-bit premultiplied pixels
 * through at and lighten. panelMetal and wood chain these passes with offset seeds, and wood then
 * paints gradients and edge lines over the result. onWhite, colourOf and maskOf turn an image with
 * alpha into an opaque RGB32 picture or a Grayscale8 mask.
 */
#include "Texture.h"

#include <QtMath>
#include <vector>

namespace Texture {

// Adds a fixed increment to the state, mixes the sum, then divides the top 53 bits by 2^53, so
// results lie in [0, 1) and 1.0 never occurs.
double Random::uniform()
{
    // splitmix64: small, fast and the same everywhere.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) / double(1ull << 53);
}

QImage filled(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QImage clear(int width, int height)
{
    return filled(width, height, Qt::transparent);
}

namespace {

int clamped(double v)
{
    return qBound(0, qRound(v), 255);
}

// Adds `delta` (in 0..255 units) to the colour of an opaque or partly
// opaque premultiplied pixel.
void lighten(QRgb &pixel, double delta)
{
    // delta is scaled by alpha, as the premultiplied channels are: a = 128 and delta 10 give d ≈
    // 5.02. Capping at a keeps each channel at or below alpha, and a negative delta darkens.
    const int a = qAlpha(pixel);
    // Transparent pixels stay untouched, so grain never shows over clear areas.
    if (a == 0)
        return;
    const double d = delta * a / 255.0;
    pixel = qRgba(qMin(clamped(qRed(pixel) + d), a), qMin(clamped(qGreen(pixel) + d), a),
                  qMin(clamped(qBlue(pixel) + d), a), a);
}

QRgb &at(QImage &image, int x, int y)
{
    // A writable reference into the scanline, so the image must be 32 bits per pixel and callers
    // keep x and y inside it; a non-const scanLine detaches shared data first.
    return reinterpret_cast<QRgb *>(image.scanLine(y))[x];
}

}

void addNoise(QImage &image, double strength, std::uint64_t seed)
{
    // Each pixel gets its own offset of up to ±strength·255: strength 0.012 gives about ±3.06
    // units.
    Random random(seed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lighten(at(image, x, y), random.centred() * strength * 255.0);
}

void brush(QImage &image, double strength, std::uint64_t seed, bool vertical)
{
    Random random(seed);
    const int lines = vertical ? image.width() : image.height();
    const int length = vertical ? image.height() : image.width();
    for (int line = 0; line < lines; ++line) {
        // Each line has its own level and a slowly wandering streak.
        const double level = random.centred() * 0.6;
        double streak = random.centred();
        for (int i = 0; i < length; ++i) {
            // Keeps 96% and adds up to ±0.12 per step, a slow walk that stays within ±3, since
            // 0.96·3 + 0.12 = 3.
            streak = streak * 0.96 + random.centred() * 0.12;
            const double v = (level + streak + random.centred() * 0.35) * strength * 255.0;
            lighten(vertical ? at(image, line, i) : at(image, i, line), v);
        }
    }
}

QImage panelMetal(int width, int height, std::uint64_t seed)
{
    QImage image = filled(width, height, panel);
    brush(image, 0.035, seed);
    addNoise(image, 0.012, seed + 1);
    return image;
}

QImage wood(int width, int height, std::uint64_t seed, bool mirrored)
{
    QImage image = filled(width, height, Qt::black);
    Random random(seed);
    // A few wandering grain lines with their own phase and frequency.
    std::vector<double> phase(6), speed(6);
    for (int i = 0; i < 6; ++i) {
        phase[i] = random.uniform() * 6.283;
        speed[i] = 0.004 + random.uniform() * 0.01;
    }
    // One value per column, the same on every row, gives straight fibre lines running down.
    std::vector<double> fibre(width);
    for (double &f : fibre)
        f = random.centred();
    const QColor dark(0x2E, 0x17, 0x0B), light(0x7A, 0x45, 0x22);
    for (int y = 0; y < height; ++y) {
        double warp = 0;
        // Six sines with amplitudes 1.5 to 3.5 shift each row by at most 15 pixels, which bends
        // the rings.
        for (int i = 0; i < 6; ++i)
            warp += qSin(y * speed[i] + phase[i]) * (1.5 + i * 0.4);
        for (int x = 0; x < width; ++x) {
            // ring runs 0..1 with a period of about 7.4 pixels in x (2π / 0.85).
            const double ring = 0.5 + 0.5 * qSin((x + warp) * 0.85 + qSin(y * 0.02) * 1.3);
            // The power 2.5 narrows the bright bands; grain stays in 0..1 and interpolates from
            // dark to light.
            const double grain = qPow(ring, 2.5) * 0.8 + 0.2 * (0.5 + 0.5 * fibre[x]);
            double r = dark.red() + (light.red() - dark.red()) * grain;
            double g = dark.green() + (light.green() - dark.green()) * grain;
            double b = dark.blue() + (light.blue() - dark.blue()) * grain;
            const double n = random.centred() * 6;
            at(image, x, y) = qRgb(clamped(r + n), clamped(g + n * 0.7), clamped(b + n * 0.5));
        }
    }
    brush(image, 0.03, seed + 7, true);

    // Lacquer: a rounded profile lit from the inner side, dark edges.
    QPainter p(&image);
    p.setRenderHints(smooth());
    QLinearGradient shade(0, 0, width, 0);
    shade.setColorAt(0.0, QColor(0, 0, 0, 150));
    shade.setColorAt(0.12, QColor(0, 0, 0, 30));
    shade.setColorAt(0.55, QColor(255, 220, 180, 28));
    shade.setColorAt(0.8, QColor(0, 0, 0, 40));
    shade.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(image.rect(), shade);
    QLinearGradient along(0, 0, 0, height);
    along.setColorAt(0.0, QColor(255, 230, 200, 30));
    along.setColorAt(0.4, QColor(0, 0, 0, 0));
    along.setColorAt(1.0, QColor(0, 0, 0, 60));
    p.fillRect(image.rect(), along);
    p.setPen(QColor(0, 0, 0, 200));
    p.drawLine(0, 0, 0, height);
    p.drawLine(width - 1, 0, width - 1, height);
    p.setPen(QColor(255, 210, 160, 50));
    p.drawLine(1, 0, 1, height);
    p.end();
    // A horizontal flip moves the lit side and the light edge line to the right.
    return mirrored ? image.mirrored(true, false) : image;
}

QLinearGradient metal(const QRectF &r, const QColor &top, const QColor &bottom)
{
    // Runs only from top to bottom, so x has no effect; the close stops at 0.45 and 0.55 make a
    // sharp step from the top colour to the bottom colour.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, top.lighter(112));
    g.setColorAt(0.45, top);
    g.setColorAt(0.55, bottom.lighter(108));
    g.setColorAt(1.0, bottom);
    return g;
}

void recess(QPainter &p, const QRectF &r, qreal radius, const QColor &fill)
{
    // Layers in order: a faint lip one unit lower, the dark outline, the fill inset by 1, then a
    // 5-unit shadow over the fill. save/restore keeps the caller's pen and brush.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawRoundedRect(r.adjusted(0, 0, 0, 1), radius, radius);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    QLinearGradient shadow(r.topLeft(), r.topLeft() + QPointF(0, 5));
    shadow.setColorAt(0, QColor(0, 0, 0, 120));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    p.restore();
}

QImage onWhite(const QImage &argb, const QColor &matte)
{
    const QImage source = argb.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb s = source.pixel(x, y);
            const int a = qAlpha(s);
            QRgb o = 0xFFFFFFFFu;
            // Alpha below 110 turns pure white. Otherwise colour is blended over matte with
            // integer division: a = 200, c = 100, m = 43 gives 87.
            if (a >= 110) {
                auto mix = [a](int c, int m) { return (c * a + m * (255 - a)) / 255; };
                o = qRgb(mix(qRed(s), matte.red()), mix(qGreen(s), matte.green()),
                         mix(qBlue(s), matte.blue()));
                // A blend that lands on exact white becomes 254 grey, so pure white comes only
                // from low alpha.
                if ((o & 0xFFFFFFu) == 0xFFFFFFu)
                    o = qRgb(254, 254, 254);
            }
            out.setPixel(x, y, o);
        }
    }
    return out;
}

QImage colourOf(const QImage &argb)
{
    const QImage source = argb.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            out.setPixel(x, y, qAlpha(source.pixel(x, y)) ? source.pixel(x, y) | 0xFF000000u
                                                            : 0xFF000000u);
    return out;
}

QImage maskOf(const QImage &argb)
{
    const QImage source = argb.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            out.scanLine(y)[x] = uchar(255 - qAlpha(source.pixel(x, y)));
    return out;
}

QPainter::RenderHints smooth()
{
    return QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
}

}
