/*
 * Builds the two program dump messages around 7-in-8 packed program data: one for a numbered
 * program, one for the edit buffer. Each is the header, a command byte, the bank and program
 * numbers (numbered dumps only), the packed data and the end byte. The P6_program overloads pass
 * the program's Data through unchanged.
 */
#include "midi/protocol/ZZZZZ_Dumps.h"

#include "midi/protocol/SysexFormat.h"
#include "midi/protocol/VEV_Zip.h"
#include "model/P6_program.h"

namespace ZZZZZ {

QByteArray Format_P6_program(const QByteArray &data, int bank, int program)
{
    QByteArray dump = SysexFormat::Header;
    dump.append(SysexFormat::ProgramDumpCommand);
    dump.append(static_cast<char>(bank));
    dump.append(static_cast<char>(program));
    // Data of any length other than the program length packs to an empty array, so the message
    // then carries no data.
    dump.append(VEV_Zip::PackData(data));
    dump.append(SysexFormat::End);
    return dump;
}

QByteArray Format_P6_program(const P6_program &program, int bank, int number)
{
    return Format_P6_program(program.Data, bank, number);
}

QByteArray Format_P6_program_Edit(const QByteArray &data)
{
    QByteArray dump = SysexFormat::Header;
    dump.append(SysexFormat::EditBufferDumpCommand);
    dump.append(VEV_Zip::PackData(data));
    dump.append(SysexFormat::End);
    return dump;
}

QByteArray Format_P6_program_Edit(const P6_program &program)
{
    return Format_P6_program_Edit(program.Data);
}

}
