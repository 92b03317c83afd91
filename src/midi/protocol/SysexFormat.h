#pragma once

#include <QByteArray>

// Framing of the instrument's system-exclusive messages: every message starts
// with the header F0 01 2D, carries its command at offset 3 and ends with F7.
namespace SysexFormat {

inline const QByteArray Header = QByteArray::fromRawData("\xF0\x01\x2D", 3);
constexpr char End = '\xF7';

constexpr char ProgramDumpCommand = 0x02;
constexpr char EditBufferDumpCommand = 0x03;
constexpr char ProgramRequestCommand = 0x05;
constexpr char EditBufferRequestCommand = 0x06;
constexpr char GlobalRequestCommand = 0x0E;
constexpr char GlobalDumpCommand = 0x0F;

constexpr int ProgramDataLength = 1024;
constexpr int PackedLength = 1171;
constexpr int ProgramDumpLength = 1178;    // header, command, bank, program, packed data, F7
constexpr int EditBufferDumpLength = 1176; // header, command, packed data, F7
constexpr int ProgramDumpDataOffset = 6;
constexpr int EditBufferDumpDataOffset = 4;
constexpr int GlobalDumpLength = 47; // header, command, 42 values, F7
constexpr int LastBank = 9;          // the instrument's banks; row 10 is the sound mutator's
constexpr int LastProgram = 99;

// True when the message is a whole dump of the kind its command names: the
// length of that kind and, for a program dump, a slot of the instrument.
// A dump cut short or padded would load shifted, garbled data.
inline bool isWholeDump(const QByteArray &message)
{
    if (message.size() < 4)
        return false;
    switch (message.at(3)) {
    case ProgramDumpCommand:
        return message.size() == ProgramDumpLength && static_cast<unsigned char>(message.at(4)) <= LastBank
            && static_cast<unsigned char>(message.at(5)) <= LastProgram;
    case EditBufferDumpCommand:
        return message.size() == EditBufferDumpLength;
    case GlobalDumpCommand:
        return message.size() == GlobalDumpLength;
    default:
        return false;
    }
}

}
