/*
 * Lays every picture out on one wide sheet. Each picture is first prepared as the program shows
 * it, with masks applied and white left out. Pictures at most 60 by 60 are enlarged threefold, and
 * ones too wide for the sheet are cut into strips. Positions are worked out in a first pass, with
 * cells filling rows left to right and wrapping at the sheet's width, so the sheet's height is
 * known before drawing. The second pass draws each piece on a tiled metal backdrop with its name
 * just above it.
 */
#include "Artwork.h"
#include "Texture.h"

#include <QPainter>

namespace {

constexpr int sheetWidth = 1660;
constexpr int margin = 14;

// Linear search that returns the first picture with the name, or nullptr if there is none.
const QImage *find(const Pictures &pictures, const QString &name)
{
    for (const Picture &p : pictures)
        if (p.name == name)
            return &p.image;
    return nullptr;
}

// The picture as the program shows it: masks applied, pure white left out.
QImage prepared(const Pictures &pictures, const Picture &picture)
{
    QImage image = picture.image.convertToFormat(QImage::Format_ARGB32);
    // Only these three pictures have a mask; a missing mask picture leaves mask null, and the
    // picture is then treated as unmasked.
    const QString maskName = picture.name == "KnobFilmStrip" ? "KnobFilmStrip_Mask"
                             : picture.name == "RoundT"      ? "RoundTMask"
                             : picture.name == "Kticks"      ? "Kticks_m"
                                                             : QString();
    const QImage *mask = maskName.isEmpty() ? nullptr : find(pictures, maskName);
    const bool transparent = picture.name.startsWith("key_") || picture.name.endsWith("_Ver")
                             || picture.name.endsWith("_Hor") || picture.name.startsWith("Arrow")
                             || picture.name == "libarr";
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb c = image.pixel(x, y);
            // When a mask is present, alpha is 255 minus the mask's grey. Otherwise, on
            // transparent pictures, a pixel whose colour bits are all white becomes fully
            // transparent.
            if (mask)
                c = qRgba(qRed(c), qGreen(c), qBlue(c), 255 - qGray(mask->pixel(x, y)));
            else if (transparent && (c & 0xFFFFFF) == 0xFFFFFF)
                c = 0;
            image.setPixel(x, y, c);
        }
    }
    return image;
}

// Pieces wider than the sheet are cut into strips laid one under another.
QList<QImage> pieces(const QImage &image)
{
    const int widest = sheetWidth - 2 * margin;
    if (image.width() <= widest)
        return {image};
    // A 3080-wide image (55 frames of 56) is cut every 1568 pixels, which is 28 frames, so no
    // frame is split: that gives strips of 1568 and 1512. Any other wide image is cut at the
    // widest width that fits, 1632.
    const int step = image.width() == 55 * 56 ? 56 * 28 : widest;
    QList<QImage> out;
    for (int x = 0; x < image.width(); x += step)
        out.append(image.copy(x, 0, qMin(step, image.width() - x), image.height()));
    return out;
}

}

QImage contactSheet(const Pictures &pictures)
{
    struct Placed {
        QString name;
        QImage image;
        QPoint at;
    };
    QList<Placed> placed;
    // The first row starts 14 lower so its labels, drawn 4 pixels above each cell, fit inside the
    // sheet.
    int x = margin, y = margin + 14, rowHeight = 0;
    for (const Picture &picture : pictures) {
        const QImage image = prepared(pictures, picture);
        const bool small = image.width() <= 60 && image.height() <= 60;
        for (const QImage &piece : pieces(small ? image.scaled(image.size() * 3) : image)) {
            // A cell is never narrower than 110, even for a small piece.
            const int cellWidth = qMax(piece.width(), 110);
            if (x + cellWidth > sheetWidth - margin) {
                x = margin;
                // Wraps to a new row 30 below the tallest piece of the row just finished, which
                // leaves space for the next row's labels.
                y += rowHeight + 30;
                rowHeight = 0;
            }
            placed.append({picture.name, piece, QPoint(x, y)});
            x += cellWidth + margin;
            rowHeight = qMax(rowHeight, piece.height());
        }
    }
    // The height comes from the last row's top plus its height and a margin, so that row fits
    // exactly.
    QImage sheet = Texture::filled(sheetWidth, y + rowHeight + margin, QColor(0x3A, 0x3B, 0x40));
    QPainter p(&sheet);
    const QImage tile = Texture::panelMetal(64, 64, 99);
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    p.setFont(font);
    for (const Placed &item : placed) {
        p.drawTiledPixmap(QRect(item.at, item.image.size()), QPixmap::fromImage(tile));
        p.drawImage(item.at, item.image);
        p.setPen(QColor(0xE8, 0xE8, 0xEC));
        p.drawText(item.at + QPoint(0, -4), item.name);
    }
    return sheet;
}
