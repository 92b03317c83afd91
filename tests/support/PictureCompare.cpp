/*
 * Compares two decoded pictures pixel by pixel and describes the first difference beyond a
 * per-channel tolerance, or returns an empty string when they match.
 */
#include "support/PictureCompare.h"

#include <QColor>
#include <cstdlib>

namespace PictureCompare {

namespace {

int channelDistance(QRgb a, QRgb b)
{
    // The largest difference in any one channel, alpha included.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

}

QString difference(const QImage &expected, const QImage &actual, int tolerance)
{
    if (expected.isNull() || actual.isNull())
        return QStringLiteral("a picture could not be decoded");
    if (expected.size() != actual.size())
        return QStringLiteral("size %1x%2 instead of %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    // Both are converted to ARGB32, so each scan line reads as QRgb values whatever format the
    // pictures came in.
    const QImage a = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage b = actual.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int distance = channelDistance(rowA[x], rowB[x]);
            // The first pixel in row order past the tolerance is reported: expected ff102030
            // against actual ff102034 is 4 steps, more than 2.
            if (distance > tolerance)
                return QStringLiteral("pixel (%1, %2) is %3 instead of %4 (%5 steps off)")
                    .arg(x).arg(y)
                    .arg(QColor::fromRgba(rowB[x]).name(QColor::HexArgb),
                         QColor::fromRgba(rowA[x]).name(QColor::HexArgb))
                    .arg(distance);
        }
    }
    return QString();
}

}
