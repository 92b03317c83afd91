/*
 * Byte helpers for the framed containers, plus the reset of the dialog state and the last sysex
 * split.
 */
#include "files/core/FileFormats.h"

#include "files/core/WholeFile.h"

namespace FileFormats {

QString DialogPath;
QString DialogTitle;

void reset()
{
    DialogPath.clear();
    DialogTitle.clear();
    SplitMessages.clear();
    WholeFile::reset();
}

QByteArray GET_DATA_FROM_FILE(const QByteArray &startMarker, const QByteArray &endMarker,
                              const QByteArray &bytes)
{
    // The end marker is only looked for from the 15th byte on, so a marker
    // that ends the start marker's own neighbourhood is never taken.
    constexpr qsizetype firstEndPosition = 14;
    // The two markers are found independently; an end found before the start, or at it, yields an
    // empty body.
    const qsizetype start = bytes.indexOf(startMarker);
    const qsizetype end = bytes.indexOf(endMarker, firstEndPosition);
    if (start < 0 || end < 0 || start >= end)
        return QByteArray();
    const qsizetype bodyStart = start + startMarker.size();
    // This catches an end marker found inside the start marker's own bytes.
    if (end <= bodyStart)
        return QByteArray();
    return bytes.mid(bodyStart, end - bodyStart);
}

QByteArray Frame(const QByteArray &startMarker, const QByteArray &body, const QByteArray &endMarker)
{
    QByteArray framed;
    framed.reserve(startMarker.size() + body.size() + endMarker.size());
    framed.append(startMarker).append(body).append(endMarker);
    return framed;
}

QByteArray View(const QByteArray &bytes, qsizetype offset, qsizetype length)
{
    if (offset < 0 || offset >= bytes.size())
        return QByteArray();
    // fromRawData shares the storage of bytes; with 100 bytes, offset 90 and length 20 give 10
    // bytes.
    return QByteArray::fromRawData(bytes.constData() + offset, qMin(length, bytes.size() - offset));
}

}
