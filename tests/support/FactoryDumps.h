#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The shared file of program dumps saved from the instrument: 500 dumps of
// 1178 bytes, banks 0-4 with programs 0-99 each, in that order.
namespace FactoryDumps {

constexpr int Count = 500;
inline const QString FileName = QStringLiteral("factory-programs.syx");

// The file cut into its 1178-byte dumps, in file order; empty when the file
// cannot be read or is not a whole number of dumps.
QList<QByteArray> read(const QString &path);

}
