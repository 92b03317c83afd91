// Reads arbitrary bytes as a MIDI stream twice: whole, and cut into blocks
// of the size the first input byte gives. Traps when the two readings
// differ, when a message is malformed, or when an unfinished sysex grows
// past the limit.

#include "FuzzSupport.h"

#include "midi/protocol/MidiByteStream.h"

#include <QList>

namespace {

constexpr int Limit = 4096;

bool wellFormed(const QByteArray &message)
{
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(message.at(i)); };
    if (message.isEmpty() || at(0) < 0x80 || at(0) == 0xF4 || at(0) == 0xF5 || at(0) == 0xF7)
        return false;
    for (qsizetype i = 1; i < message.size(); ++i)
        if (at(i) >= 0x80 && !(at(0) == 0xF0 && at(i) == 0xF7 && i == message.size() - 1))
            return false;
    if (at(0) == 0xF0)
        return message.size() >= 2 && message.size() <= Limit && at(message.size() - 1) == 0xF7;
    if (at(0) >= 0xF8 || at(0) == 0xF6)
        return message.size() == 1;
    if ((at(0) & 0xE0) == 0xC0 || at(0) == 0xF1 || at(0) == 0xF3)
        return message.size() == 2;
    return message.size() == 3;
}

QList<QByteArray> read(const QByteArray &bytes, qsizetype blockSize)
{
    MidiByteStream stream(Limit);
    QList<QByteArray> messages;
    for (qsizetype offset = 0; offset < bytes.size(); offset += blockSize) {
        stream.feed(QByteArrayView(bytes).sliced(offset, qMin(blockSize, bytes.size() - offset)),
                    [&](const QByteArray &message) { messages << message; });
        FuzzSupport::check(stream.pendingSysexSize() < Limit);
    }
    return messages;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype blockSize = data[0] == 0 ? 1 : data[0];
    const QByteArray bytes = FuzzSupport::bytesOf(data + 1, size - 1);
    const QList<QByteArray> whole = read(bytes, qMax<qsizetype>(1, bytes.size()));
    FuzzSupport::check(read(bytes, blockSize) == whole);
    for (const QByteArray &message : whole)
        FuzzSupport::check(wellFormed(message));
    return 0;
}
