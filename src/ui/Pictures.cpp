#include "ui/Pictures.h"

#include "app/core/ResourceFile.h"
#include "ui/PictureList.h"

#include <QImage>
#include <QSet>
#include <cstdio>
#include <optional>
#include <utility>

namespace Pictures {

namespace {

enum class Kind { Plain, Transparent, Masked };
using Accessor = const QPixmap &(*)();
constexpr Accessor none = nullptr;

// The crosshair's centre; the picture is 32 x 32.
constexpr QPoint crossHotSpot(15, 15);

// Created on the first call, after the GUI exists: a QPixmap may not be made
// before it.
struct Held {
#define ZV_SLOT(name, kind, mask) QPixmap name;
    ZV_PICTURES(ZV_SLOT)
#undef ZV_SLOT
    std::optional<QCursor> cross;
    QCursor arrow;
    QSet<QString> reported;
};

Held *held = nullptr;

Held &kept()
{
    if (!held)
        held = new Held;
    return *held;
}

// The picture as stored, or a null image (reported once per name) when the
// resource file or the picture is missing.
QImage read(const char *name)
{
    if (!ResourceFile::open())
        return {};
    const QString path = QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name));
    QImage image(path);
    if (image.isNull() && !kept().reported.contains(path)) {
        kept().reported.insert(path);
        std::fprintf(stderr, "zevivav6: the resource file has no picture %s\n", name);
    }
    return image;
}

// Pure white is not drawn.
QImage withoutWhite(const QImage &picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xFFFFFFu) == 0xFFFFFFu)
                row[x] = 0;
        }
    }
    return image;
}

// The mask picture, drawn at (0, 0) at its own size, gives each pixel's
// transparency: black opaque, white fully transparent.
QImage withMask(const QImage &picture, const QImage &mask)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = qMin(image.width(), mask.width());
    const int h = qMin(image.height(), mask.height());
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int alpha = 255 - qGray(mask.pixel(x, y));
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), alpha);
        }
    }
    return image;
}

const QPixmap &picture(QPixmap Held::*slot, const char *name, Kind kind, Accessor mask)
{
    QPixmap &slotted = kept().*slot;
    if (!slotted.isNull())
        return slotted;
    QImage image = read(name);
    if (image.isNull())
        return slotted;
    if (kind == Kind::Transparent) {
        image = withoutWhite(image);
    } else if (kind == Kind::Masked) {
        const QPixmap &maskPicture = mask();
        if (!maskPicture.isNull())
            image = withMask(image, maskPicture.toImage());
    }
    // Grey pictures are masks, only ever read pixel by pixel: they keep
    // their format. The others are converted in place for drawing.
    const Qt::ImageConversionFlags flags =
        image.format() == QImage::Format_Grayscale8 ? Qt::NoFormatConversion : Qt::AutoColor;
    slotted = QPixmap::fromImage(std::move(image), flags);
    return slotted;
}

}

#define ZV_ACCESSOR(name, kind, mask)                                        \
    const QPixmap &name()                                                   \
    {                                                                       \
        return picture(&Held::name, #name, Kind::kind, mask);              \
    }
ZV_PICTURES(ZV_ACCESSOR)
#undef ZV_ACCESSOR

const QCursor &MousePointer_Cross()
{
    Held &s = kept();
    if (!s.cross) {
        const QImage image = read("MousePointer_Cross");
        if (image.isNull())
            return s.arrow;
        s.cross = QCursor(QPixmap::fromImage(image), crossHotSpot.x(), crossHotSpot.y());
    }
    return *s.cross;
}

QPixmap unkept(const QPixmap &(*accessor)())
{
    const QPixmap &slotted = accessor();
    // The copy shares the picture; emptying the slot leaves it the only owner.
    QPixmap picture = slotted;
    Held &s = kept();
#define ZV_FORGET(name, kind, mask) \
    if (&s.name == &slotted)        \
        s.name = QPixmap();
    ZV_PICTURES(ZV_FORGET)
#undef ZV_FORGET
    return picture;
}

void releasePictures()
{
    delete held;
    held = nullptr;
}

}
