#pragma once

#include <QByteArray>
#include <QString>

// Our built-in program data. Both need the parameter table to be built:
// every voice byte is checked against its entry's range.
namespace ProgramSet {

constexpr int ProgramCount = 500;

// The init program (1024 bytes).
QByteArray initProgram();

// The default program set: "Rodor12 Data>", 500 programs, "<Rodor12 Data".
QByteArray defaultPrograms();

// Empty when every voice byte of the program lies in its range; otherwise
// the first byte found outside it, described.
QString rangeFault(const QByteArray &program);

}
