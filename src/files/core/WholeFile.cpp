#include "files/core/WholeFile.h"

#include "files/core/FileMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <new>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

qint64 writeLimit = -1;
int syncedFolders = 0;

// Why the save failed, taken before cancelWriting() replaces the error with
// its own "Writing canceled by application".
QString writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const qint64 allowed = writeLimit >= 0 ? qMin(writeLimit, qint64(bytes.size())) : bytes.size();
    // A full disk first takes part of a write; writing on brings its error.
    qint64 written = 0;
    for (qint64 step = 0; written < allowed; written += step) {
        step = file.write(bytes.constData() + written, allowed - written);
        if (step <= 0)
            break;
    }
    if (written != bytes.size()) {
        const QString cause = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : QStringLiteral("the write stopped early");
        file.cancelWriting();
        return cause;
    }
    if (!file.commit())
        return file.errorString();
    WholeFile::syncFolderOf(path);
    return QString();
}

bool save(const QString &path, const QByteArray &bytes)
{
    const QString cause = writeWhole(path, bytes);
    if (cause.isEmpty())
        return true;
    FileMessages::tell(QStringLiteral("The file could not be saved:\n%1\n%2")
                           .arg(QDir::toNativeSeparators(path), cause));
    return false;
}

QString unreadable(const QString &path, const QString &cause)
{
    return QStringLiteral("The file could not be read:\n%1\n%2").arg(QDir::toNativeSeparators(path), cause);
}

}

namespace ZZZZZ {

QByteArray Open_File(const QString &path, qint64 largest)
{
    return Files_Module::Load_File(path, largest).value_or(QByteArray());
}

bool Save_File(const QString &path, const QByteArray &bytes)
{
    return save(path, bytes);
}

bool Save_Settings(const QString &path, const QByteArray &bytes)
{
    return save(path, bytes);
}

}

namespace Files_Module {

std::optional<QByteArray> Load_File(const QString &path, qint64 largest)
{
    QString problem;
    std::optional<QByteArray> bytes = Load_File_Quietly(path, largest, problem);
    if (!bytes)
        FileMessages::tell(problem);
    return bytes;
}

std::optional<QByteArray> Load_File_Quietly(const QString &path, qint64 largest, QString &problem)
{
    if (path.isEmpty())
        return QByteArray();
    const QFileInfo info(path);
    // A file that cannot be read may show a size of 0: it is opened all the same.
    if (!info.exists() || info.isDir())
        return QByteArray();
    if (info.size() > largest) {
        problem = unreadable(path, QStringLiteral("It is %1 bytes long, larger than any file of its kind.")
                                       .arg(info.size()));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = unreadable(path, file.errorString());
        return std::nullopt;
    }
    try {
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            problem = unreadable(path, file.errorString());
            return std::nullopt;
        }
        return bytes;
    } catch (const std::bad_alloc &) {
        problem = unreadable(path, QStringLiteral("There is not enough memory."));
        return std::nullopt;
    }
}

}

namespace WholeFile {

void failWritesAfter(qint64 bytes)
{
    writeLimit = bytes;
}

bool syncFolderOf(const QString &path)
{
#if defined(Q_OS_UNIX)
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (synced)
        ++syncedFolders;
    return synced;
#else
    Q_UNUSED(path);
    return true;
#endif
}

int foldersSynced()
{
    return syncedFolders;
}

QString SetAside(const QString &path, bool &moved)
{
    QString backup = path + QStringLiteral(".bak");
    for (int n = 2; QFile::exists(backup); ++n)
        backup = QStringLiteral("%1.%2.bak").arg(path).arg(n);
    moved = QFile::rename(path, backup);
    if (moved)
        return QStringLiteral("%1 could not be used; it was kept as %2.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(backup));
    return QStringLiteral("%1 could not be used and will not be overwritten.").arg(QDir::toNativeSeparators(path));
}

}
