/*
 * Cuts a byte stream into pieces, each running from a Start byte through the next End byte, with
 * stray bytes between messages kept as pieces of their own.
 */
#include "transfer/core/OSUpdateData.h"

namespace OSUpdateData {

namespace {
constexpr char Start = '\xF0';
constexpr char End = '\xF7';
}

QList<QByteArray> SplitForSending(const QByteArray &bytes)
{
    QList<QByteArray> pieces;
    QByteArray piece;
    for (const char byte : bytes) {
        // A new Start closes any unfinished piece first, so a message without its End still goes
        // out whole.
        if (byte == Start && !piece.isEmpty()) {
            pieces.append(piece);
            piece.clear();
        }
        piece.append(byte);
        if (byte == End) {
            pieces.append(piece);
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

}
