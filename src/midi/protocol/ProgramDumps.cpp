/*
 * Builds program and edit-buffer dumps. Every variant goes through appendDump, which grows the
 * array once and writes the dump in place. The Format_ functions start from an empty array, and
 * the Program overloads pass the program's Data.
 */
#include "midi/protocol/ProgramDumps.h"

#include "midi/protocol/SysexFormat.h"
#include "midi/protocol/SysexPacking.h"
#include "model/Program.h"

#include <algorithm>
#include <initializer_list>

namespace ProgramDumps {

namespace {

// Grows `out` once by the whole dump and writes it in place: header,
// command, the address bytes, the packed data (none when the data is not a
// whole program), F7.
void appendDump(QByteArray &out, char command, std::initializer_list<char> address, const QByteArray &data)
{
    // The packed part is only counted for data of exactly 1024 bytes.
    const bool whole = data.size() == SysexFormat::ProgramDataLength;
    // A program dump is 3 + 1 + 2 + 1171 + 1 = 1178 bytes, and an edit-buffer dump is 3 + 1 + 0 +
    // 1171 + 1 = 1176 bytes.
    const qsizetype length = SysexFormat::Header.size() + 1 + qsizetype(address.size()) +
                             (whole ? SysexFormat::PackedLength : 0) + 1;
    const qsizetype at = out.size();
    out.resize(at + length);
    char *next = std::copy(SysexFormat::Header.cbegin(), SysexFormat::Header.cend(), out.data() + at);
    *next++ = command;
    next = std::copy(address.begin(), address.end(), next);
    // The pointer advances only when PackDataTo reports that it packed.
    if (SysexPacking::PackDataTo(data, next))
        next += SysexFormat::PackedLength;
    *next = SysexFormat::End;
}

}

void Append_Program(QByteArray &out, const QByteArray &data, int bank, int program)
{
    // Bank and program are narrowed to single bytes without a range check.
    appendDump(out, SysexFormat::ProgramDumpCommand, {static_cast<char>(bank), static_cast<char>(program)}, data);
}

QByteArray Format_Program(const QByteArray &data, int bank, int program)
{
    QByteArray dump;
    Append_Program(dump, data, bank, program);
    return dump;
}

QByteArray Format_Program(const Program &program, int bank, int number)
{
    return Format_Program(program.Data, bank, number);
}

QByteArray Format_Program_Edit(const QByteArray &data)
{
    QByteArray dump;
    appendDump(dump, SysexFormat::EditBufferDumpCommand, {}, data);
    return dump;
}

QByteArray Format_Program_Edit(const Program &program)
{
    return Format_Program_Edit(program.Data);
}

}
