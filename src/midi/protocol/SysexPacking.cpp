#include "midi/protocol/SysexPacking.h"

#include "midi/protocol/SysexFormat.h"

namespace SysexPacking {

namespace {

constexpr int GroupSize = 7;
constexpr int WholeGroups = SysexFormat::ProgramDataLength / GroupSize;
constexpr int LastGroupSize = SysexFormat::ProgramDataLength % GroupSize;
static_assert(WholeGroups * (GroupSize + 1) + 1 + LastGroupSize == SysexFormat::PackedLength);

// Packs Count data bytes as one group: flag byte, then the bytes with bit 7
// cleared. The count is fixed at compile time so the loop unrolls.
template<int Count>
void packGroup(const char *data, char *out)
{
    char flags = 0;
    for (int k = 0; k < Count; ++k) {
        if (data[k] & 0x80)
            flags |= static_cast<char>(1 << k);
        out[1 + k] = static_cast<char>(data[k] & 0x7F);
    }
    out[0] = flags;
}

// Stray top bits in damaged data are ignored, so every group still gives
// exactly its own number of data bytes.
template<int Count>
void unpackGroup(const char *packed, char *out)
{
    const int flags = static_cast<unsigned char>(packed[0]);
    for (int k = 0; k < Count; ++k) {
        const int top = (flags >> k) & 1 ? 0x80 : 0;
        out[k] = static_cast<char>((packed[1 + k] & 0x7F) | top);
    }
}

}

bool PackDataTo(const QByteArray &data, char *out)
{
    if (data.size() != SysexFormat::ProgramDataLength)
        return false;
    const char *in = data.constData();
    for (int group = 0; group < WholeGroups; ++group, in += GroupSize, out += GroupSize + 1)
        packGroup<GroupSize>(in, out);
    packGroup<LastGroupSize>(in, out);
    return true;
}

QByteArray PackData(const QByteArray &data)
{
    if (data.size() != SysexFormat::ProgramDataLength)
        return {};
    // Both sizes are fixed, so the result is written in place, never grown.
    QByteArray packed(SysexFormat::PackedLength, Qt::Uninitialized);
    PackDataTo(data, packed.data());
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
    QByteArray data(SysexFormat::ProgramDataLength, Qt::Uninitialized);
    char *out = data.data();
    for (int group = 0; group < WholeGroups; ++group, packed += GroupSize + 1, out += GroupSize)
        unpackGroup<GroupSize>(packed, out);
    unpackGroup<LastGroupSize>(packed, out);
    return data;
}

}
