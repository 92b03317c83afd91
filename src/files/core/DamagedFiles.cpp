#include "files/core/DamagedFiles.h"

#include "files/core/WholeFile.h"
#include "model/P6_program.h"

#include <QDir>
#include <QFile>

namespace DamagedFiles {

namespace {

QString freeBackupPath(const QString &path)
{
    QString candidate = path + QStringLiteral(".bak");
    for (int n = 2; QFile::exists(candidate); ++n)
        candidate = QStringLiteral("%1.%2.bak").arg(path).arg(n);
    return candidate;
}

}

Read read(const QString &path, qint64 largest, const std::function<bool(const QByteArray &bytes)> &usable)
{
    QString unreadable;
    const std::optional<QByteArray> whole = Files_Module::Load_File_Quietly(path, largest, unreadable);
    Read result;
    if (whole && (whole->isEmpty() || usable(*whole))) {
        result.bytes = *whole;
        return result;
    }
    const QString backup = freeBackupPath(path);
    if (QFile::rename(path, backup)) {
        result.problem = QStringLiteral("%1 could not be used; it was kept as %2.")
                             .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(backup));
    } else {
        result.keepAsIs = true;
        result.problem = QStringLiteral("%1 could not be used and will not be overwritten.")
                             .arg(QDir::toNativeSeparators(path));
    }
    return result;
}

bool isWholeProgramList(const QByteArray &start, const QByteArray &end, const QByteArray &bytes)
{
    const qsizetype body = bytes.size() - start.size() - end.size();
    return body >= 0 && body % P6_program::Size == 0 && bytes.startsWith(start) && bytes.endsWith(end);
}

}
