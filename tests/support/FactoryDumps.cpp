/*
 * Reads a saved file of program dumps and cuts it into dumps of one fixed length, in file order,
 * for tests to compare against.
 */
#include "support/FactoryDumps.h"

#include "midi/protocol/SysexFormat.h"

#include <QFile>

namespace FactoryDumps {

QList<QByteArray> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // A partial dump anywhere leaves no dumps at all.
    if (bytes.isEmpty() || bytes.size() % SysexFormat::ProgramDumpLength != 0)
        return {};
    QList<QByteArray> dumps;
    for (qsizetype at = 0; at < bytes.size(); at += SysexFormat::ProgramDumpLength)
        dumps.append(bytes.mid(at, SysexFormat::ProgramDumpLength));
    return dumps;
}

}
