/*
 * Turns the splash picture and its grey mask into a premultiplied picture with transparent areas.
 * It also derives the one-bit window shape from that picture. The shaped pixels can be stored as
 * bytes and read back: a 12-byte header of tag, width and height is followed by the raw rows.
 * unpack accepts only bytes whose size matches the header exactly.
 */
#include "app/ShapedSplash.h"

#include <QColor>

#include <cstring>

namespace ShapedSplash {

namespace {
constexpr char Tag[4] = { 'Z', 'V', 'S', '1' };
constexpr qsizetype HeaderSize = 12;
// Capping each side at 16384 keeps a stored picture at or below 16384 × 16384 × 4 = 1 GiB of
// pixels.
constexpr quint32 LargestSide = 16384;

quint32 readWord(const char *at)
{
    quint32 value;
    // memcpy reads the word at any byte offset; it is read in host byte order, the same order
    // appendWord writes.
    std::memcpy(&value, at, sizeof value);
    return value;
}

void appendWord(QByteArray &out, quint32 value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}
}

QImage shape(const QImage &picture, const QImage &mask)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage grey = mask.isNull() ? QImage() : mask.convertToFormat(QImage::Format_Grayscale8);
    const int width = source.width();
    const int height = source.height();
    // A null or smaller mask covers only part of the picture; pixels outside it stay fully opaque.
    const int maskWidth = qMin(width, grey.width());
    const int maskHeight = grey.height();
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        const uchar *shade = y < maskHeight ? grey.constScanLine(y) : nullptr;
        auto *to = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Alpha is the inverse of the mask's grey. Black (0) is fully opaque and white (255)
            // is clear. Grey 64 gives alpha 191, so a red of 200 is stored premultiplied as about
            // 150.
            const int alpha = shade && x < maskWidth ? 255 - shade[x] : 255;
            // Over black, the premultiplied colour is the colour seen.
            to[x] = qPremultiply(qRgba(qRed(from[x]), qGreen(from[x]), qBlue(from[x]), alpha));
        }
    }
    return result;
}

QImage outline(const QImage &shaped)
{
    const QImage pixels = shaped.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = pixels.width();
    const int height = pixels.height();
    QImage bits(pixels.size(), QImage::Format_MonoLSB);
    bits.setColorCount(2);
    bits.setColor(0, QColor(Qt::white).rgb());
    bits.setColor(1, QColor(Qt::black).rgb());
    for (int y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        uchar *to = bits.scanLine(y);
        for (int x = 0; x < width; x += 8) {
            // At least half opaque: the top bit of the alpha byte is set.
            const int count = qMin(8, width - x);
            uint byte = 0;
            for (int bit = 0; bit < count; ++bit)
                byte |= (from[x + bit] >> 31) << bit;
            to[x >> 3] = uchar(byte);
        }
    }
    return bits;
}

QByteArray pack(const QImage &shaped)
{
    const QImage pixels = shaped.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    QByteArray out;
    // The final size is known in advance: 12 header bytes plus width × 4 bytes for each row.
    out.reserve(HeaderSize + rowBytes * pixels.height());
    out.append(Tag, sizeof Tag);
    appendWord(out, quint32(pixels.width()));
    appendWord(out, quint32(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        out.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes);
    return out;
}

QImage unpack(const QByteArray &bytes)
{
    if (bytes.size() < HeaderSize || !bytes.startsWith(QByteArrayView(Tag, sizeof Tag)))
        return {};
    const quint32 width = readWord(bytes.constData() + 4);
    const quint32 height = readWord(bytes.constData() + 8);
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide)
        return {};
    const qsizetype rowBytes = qsizetype(width) * 4;
    // The size must match exactly: a 2×3 picture needs 12 + 8 × 3 = 36 bytes, and any other size
    // is rejected.
    if (bytes.size() != HeaderSize + rowBytes * qsizetype(height))
        return {};
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    // A null image here means its memory could not be allocated.
    if (picture.isNull())
        return {};
    const char *from = bytes.constData() + HeaderSize;
    for (int y = 0; y < picture.height(); ++y, from += rowBytes)
        std::memcpy(picture.scanLine(y), from, size_t(rowBytes));
    return picture;
}

}
