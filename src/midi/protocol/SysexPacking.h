#pragma once

#include <QByteArray>

// 7-in-8 packing of program data for system-exclusive messages: groups of
// seven data bytes, each preceded by a byte holding their top bits.
namespace SysexPacking {

// The 1171 packed bytes of exactly 1024 data bytes; empty for any other length.
QByteArray PackData(const QByteArray &data);
// The same 1171 bytes written at `out`, for callers that build a whole
// message in place; false (nothing written) for any other length.
bool PackDataTo(const QByteArray &data, char *out);

// The 1024 data bytes carried by a whole program dump (1178 bytes) or
// edit-buffer dump (1176 bytes); empty for a message of any other length.
QByteArray UnPackData(const QByteArray &message);

}
