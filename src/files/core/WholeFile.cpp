#include "files/core/WholeFile.h"

#include "files/core/DamagedFiles.h"
#include "files/core/FileMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>
#include <new>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

qint64 writeLimit = -1;
bool stopBeforeRenaming = false;
int syncedFolders = 0;
// Files that could not be read and could not be moved aside: never written.
QSet<QString> keptFiles;

// A save writes "<name>.zevivav6-saving-" and six letters or digits first;
// a user's own copies never look like that.
const QString TemporaryMark = QStringLiteral(".zevivav6-saving-");
constexpr int TemporaryLetters = 6;

QString keyOf(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

QString randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < TemporaryLetters; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return text;
}

// Creates a temporary file of our own beside the target; a name taken by
// another save is passed over.
bool openTemporary(const QString &target, QFile &file)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(target + TemporaryMark + randomLetters());
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!file.exists())
            return false;
    }
    return false;
}

bool syncData(QFile &file)
{
    if (!file.flush())
        return false;
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

// The file a link leads to at the end of its chain: a save replaces that
// file and leaves every link as it is. A link whose file is missing leads
// to where that file would be; a chain that never ends leads nowhere.
QString finalTarget(const QString &path, QString &cause)
{
    // As many links as the system itself follows before it gives up.
    constexpr int MostLinks = 40;
    QString target = path;
    for (int links = 0; QFileInfo(target).isSymLink(); ++links) {
        if (links == MostLinks) {
            cause = QString::fromStdString(std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
            return QString();
        }
        target = QFileInfo(target).symLinkTarget();
    }
    return target;
}

QString renameOver(const QString &from, const QString &to)
{
    std::error_code failed;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            failed);
    return failed ? QString::fromStdString(failed.message()) : QString();
}

// Why the save failed, or empty. The old file stays until the complete new
// one, synced to the disk, is renamed over it.
QString writeWhole(const QString &path, const QByteArray &bytes)
{
    QString cause;
    const QString target = finalTarget(path, cause);
    if (target.isEmpty())
        return cause;
    QFile file;
    if (!openTemporary(target, file))
        return file.errorString();
    if (QFileInfo::exists(target))
        file.setPermissions(QFile::permissions(target));
    const qint64 allowed = writeLimit >= 0 ? qMin(writeLimit, qint64(bytes.size())) : bytes.size();
    // A full disk first takes part of a write; writing on brings its error.
    qint64 written = 0;
    for (qint64 step = 0; written < allowed; written += step) {
        step = file.write(bytes.constData() + written, allowed - written);
        if (step <= 0)
            break;
    }
    if (written != bytes.size())
        cause = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("the write stopped early");
    else if (!syncData(file))
        cause = file.errorString();
    file.close();
    if (cause.isEmpty() && stopBeforeRenaming)
        return QStringLiteral("the save was stopped before its rename");
    if (cause.isEmpty())
        cause = renameOver(file.fileName(), target);
    if (!cause.isEmpty()) {
        QFile::remove(file.fileName());
        return cause;
    }
    WholeFile::syncFolderOf(target);
    return QString();
}

bool save(const QString &path, const QByteArray &bytes)
{
    const QString cause = WholeFile::replace(path, bytes);
    if (cause.isEmpty())
        return true;
    FileMessages::tell(QStringLiteral("The file could not be saved:\n%1\n%2")
                           .arg(QDir::toNativeSeparators(path), cause));
    return false;
}

// A pipe, socket or device where a file should be: reading it could wait
// for ever.
bool isSpecial(const QString &path)
{
#if defined(Q_OS_UNIX)
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
           !S_ISDIR(status.st_mode);
#else
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
#endif
}

QString unreadable(const QString &path, const QString &cause)
{
    return QStringLiteral("The file could not be read:\n%1\n%2").arg(QDir::toNativeSeparators(path), cause);
}

}

namespace WholeFile {

QByteArray Open_File(const QString &path, qint64 largest)
{
    return WholeFile::Load_File(path, largest).value_or(QByteArray());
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

namespace WholeFile {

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
    if (isSpecial(path)) {
        problem = unreadable(path, QStringLiteral("It is not a regular file."));
        return std::nullopt;
    }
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

QString Move_Aside(const QString &path)
{
    QString backup = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(backup) || QFileInfo(backup).isSymLink(); ++n)
        backup = QStringLiteral("%1.%2.bak").arg(path).arg(n);
    if (!QFile::rename(path, backup)) {
        keptFiles.insert(keyOf(path));
        return QString();
    }
    WholeFile::syncFolderOf(path);
    return backup;
}

QString Moved_Aside_Text(const QString &path, const QString &backup)
{
    if (backup.isEmpty())
        return QStringLiteral("%1 could not be used and will not be overwritten.").arg(QDir::toNativeSeparators(path));
    return QStringLiteral("%1 could not be used; it was kept as %2.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(backup));
}

std::optional<QByteArray> Load_Rewritten_File(const QString &path, qint64 largest)
{
    // The user was told of a kept file when it was first read.
    if (keptFiles.contains(keyOf(path)))
        return std::nullopt;
    const DamagedFiles::Read read = DamagedFiles::read(path, largest, [](const QByteArray &) { return true; });
    if (read.problem.isEmpty())
        return read.bytes;
    FileMessages::tell(read.unreadable + QLatin1Char('\n') + read.problem);
    return std::nullopt;
}

}

namespace WholeFile {

void failWritesAfter(qint64 bytes)
{
    writeLimit = bytes;
}

void stopBeforeRename(bool stop)
{
    stopBeforeRenaming = stop;
}

bool isKept(const QString &path)
{
    return keptFiles.contains(keyOf(path));
}

QString replace(const QString &path, const QByteArray &bytes)
{
    if (isKept(path))
        return QStringLiteral("It could not be read, so it is kept as it is.");
    return writeWhole(path, bytes);
}

QString savedFileOf(const QString &entryName)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("(.+)%1[A-Za-z0-9]{%2}").arg(QRegularExpression::escape(TemporaryMark)).arg(TemporaryLetters)));
    return pattern.match(entryName).captured(1);
}

void reset()
{
    keptFiles.clear();
    writeLimit = -1;
    stopBeforeRenaming = false;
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

}
