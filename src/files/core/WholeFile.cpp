#include "files/core/WholeFile.h"

#include "files/core/FileMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

qint64 writeLimit = -1;

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const qint64 allowed = writeLimit >= 0 ? qMin(writeLimit, qint64(bytes.size())) : bytes.size();
        written = file.write(bytes.constData(), allowed) == allowed && allowed == bytes.size();
        if (written)
            written = file.commit();
        else
            file.cancelWriting();
    }
    if (!written)
        FileMessages::tell(QStringLiteral("The file could not be saved:\n%1\n%2")
                               .arg(QDir::toNativeSeparators(path),
                                    file.errorString().isEmpty() ? QStringLiteral("write failed")
                                                                 : file.errorString()));
    return written;
}

}

namespace ZZZZZ {

QByteArray Open_File(const QString &path)
{
    return Files_Module::Load_File(path).value_or(QByteArray());
}

bool Save_File(const QString &path, const QByteArray &bytes)
{
    return writeWhole(path, bytes);
}

bool Save_Settings(const QString &path, const QByteArray &bytes)
{
    return writeWhole(path, bytes);
}

}

namespace Files_Module {

std::optional<QByteArray> Load_File(const QString &path)
{
    if (path.isEmpty())
        return QByteArray();
    const QFileInfo info(path);
    if (!info.exists() || info.isDir() || info.size() == 0)
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

}

namespace WholeFile {

void failWritesAfter(qint64 bytes)
{
    writeLimit = bytes;
}

}
