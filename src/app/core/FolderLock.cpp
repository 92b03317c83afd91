#include "app/core/FolderLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <QtGlobal>

namespace FolderLock {

namespace {

QString lockPath(const QString &folder)
{
    return folder + QStringLiteral("/zevivav6.lock");
}

// A lock file that cannot be read and is older than a copy takes to write
// it: what a crash between its making and its writing leaves.
bool leftUnwritten(const QLockFile &lock)
{
    const QFileInfo entry(lock.fileName());
    return entry.isFile() && !lock.getLockInfo(nullptr, nullptr, nullptr)
        && qAbs(entry.lastModified().msecsTo(QDateTime::currentDateTime())) > WritingGrace;
}

bool takeOverUnwritten(QLockFile &lock)
{
    if (!leftUnwritten(lock))
        return false;
    // As QLockFile does with a dead owner's lock: one copy at a time removes
    // it, after looking again.
    QLockFile removing(lock.fileName() + QStringLiteral(".rmlock"));
    return removing.tryLock() && leftUnwritten(lock) && lock.removeStaleLockFile() && lock.tryLock();
}

// Whether a lock that could be read was written on another computer, told
// apart as QLockFile itself does: by the machine's id when the lock has one
// (its fourth line), else by the computer's name.
bool writtenElsewhere(const QLockFile &lock, const QString &host)
{
    QFile file(lock.fileName());
    const QList<QByteArray> lines = file.open(QIODevice::ReadOnly) ? file.read(4096).split('\n') : QList<QByteArray>();
    const QByteArray machine = lines.value(3);
    const QByteArray ours = QSysInfo::machineUniqueId();
    if (!machine.isEmpty() && !ours.isEmpty())
        return machine != ours;
    return !host.isEmpty() && host != QSysInfo::machineHostName();
}

QString refusal(const QLockFile &lock, const QString &folder)
{
    const QString file = QDir::toNativeSeparators(lock.fileName());
    if (!QFileInfo(lock.fileName()).isFile() || leftUnwritten(lock))
        return QStringLiteral("The folder for the program's settings and programs cannot be locked for this copy of "
                              "the program, because this lock file cannot be made or taken over:\n%1\nIf no copy of "
                              "the program is running, delete or move away what has that name, then start again. "
                              "This copy will quit.")
            .arg(file);
    QString host;
    if (lock.getLockInfo(nullptr, &host, nullptr) && writtenElsewhere(lock, host))
        return QStringLiteral("The folder for the program's settings and programs is in use by a copy of the program "
                              "on the computer \"%1\":\n%2\nOnly one copy at a time can use it, so this one will "
                              "quit. If no copy of the program runs on that computer, this lock file can be "
                              "deleted:\n%3")
            .arg(host, QDir::toNativeSeparators(folder), file);
    return QStringLiteral("The folder for the program's settings and programs is in use by another copy of the "
                          "program:\n%1\nOnly one copy at a time can use it, so this one will quit.")
        .arg(QDir::toNativeSeparators(folder));
}

}

Taking take(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(lockPath(folder));
    // Held for the whole run: the age of a lock that was written tells nothing.
    lock->setStaleLockTime(0);
    if (lock->tryLock() || (lock->error() == QLockFile::LockFailedError && takeOverUnwritten(*lock)))
        return {std::move(lock), {}};
    if (lock->error() != QLockFile::LockFailedError)
        return {};
    return {nullptr, refusal(*lock, folder)};
}

}
