#include "midi/protocol/VEV_Zip.h"

#include "midi/protocol/SysexFormat.h"

namespace VEV_Zip {

namespace {

constexpr int GroupSize = 7;

// Packs data bytes [first, first + count) as one group: flag byte, then the
// bytes with bit 7 cleared.
void packGroup(const QByteArray &data, int first, int count, QByteArray &out)
{
    char flags = 0;
    for (int k = 0; k < count; ++k) {
        if (data[first + k] & 0x80)
            flags |= static_cast<char>(1 << k);
    }
    out.append(flags);
    for (int k = 0; k < count; ++k)
        out.append(static_cast<char>(data[first + k] & 0x7F));
}

// Stray top bits in damaged data are ignored, so every group still gives
// exactly its own number of data bytes.
void unpackGroup(const char *packed, int count, QByteArray &out)
{
    const int flags = static_cast<unsigned char>(packed[0]);
    for (int k = 0; k < count; ++k) {
        const int top = (flags >> k) & 1 ? 0x80 : 0;
        out.append(static_cast<char>((packed[1 + k] & 0x7F) | top));
    }
}

}

QByteArray PackData(const QByteArray &data)
{
    if (data.size() != SysexFormat::ProgramDataLength)
        return {};
    QByteArray packed;
    packed.reserve(SysexFormat::PackedLength);
    for (int first = 0; first < data.size(); first += GroupSize)
        packGroup(data, first, qMin(GroupSize, int(data.size()) - first), packed);
    return packed;
}

QByteArray UnPackData(const QByteArray &message)
{
    int offset = 0;
    if (message.size() == SysexFormat::EditBufferDumpLength)
        offset = SysexFormat::EditBufferDumpDataOffset;
    else if (message.size() == SysexFormat::ProgramDumpLength)
        offset = SysexFormat::ProgramDumpDataOffset;
    else
        return {};

    const char *packed = message.constData() + offset;
    QByteArray data;
    data.reserve(SysexFormat::ProgramDataLength);
    while (data.size() < SysexFormat::ProgramDataLength) {
        const int count = qMin(GroupSize, SysexFormat::ProgramDataLength - int(data.size()));
        unpackGroup(packed, count, data);
        packed += count + 1;
    }
    return data;
}

}
