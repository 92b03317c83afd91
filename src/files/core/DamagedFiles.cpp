/*
 * Reads a file whole and either accepts its bytes or moves it aside, and checks framed lists of
 * whole programs.
 */
#include "files/core/DamagedFiles.h"

#include "files/core/WholeFile.h"
#include "model/Program.h"

namespace DamagedFiles {

Read read(const QString &path, qint64 largest, const std::function<bool(const QByteArray &bytes)> &usable)
{
    Read result;
    const std::optional<QByteArray> whole = WholeFile::Load_File_Quietly(path, largest, result.unreadable);
    // An empty file passes without calling usable; a failed read or a refused file falls through
    // and is moved aside.
    if (whole && (whole->isEmpty() || usable(*whole))) {
        result.bytes = *whole;
        return result;
    }
    const QString backup = WholeFile::Move_Aside(path);
    result.problem = WholeFile::Moved_Aside_Text(path, backup);
    return result;
}

bool isWholeProgramList(const QByteArray &start, const QByteArray &end, const QByteArray &bytes)
{
    return programListBody(start, end, bytes).has_value();
}

std::optional<QByteArray> programListBody(const QByteArray &start, const QByteArray &end, const QByteArray &bytes)
{
    // With 13-byte markers a file of 26 + n bytes passes only if n is a multiple of Program::Size,
    // n = 0 included.
    const qsizetype body = bytes.size() - start.size() - end.size();
    if (body < 0 || body % Program::Size != 0 || !bytes.startsWith(start) || !bytes.endsWith(end))
        return std::nullopt;
    return bytes.mid(start.size(), body);
}

}
