#pragma once

#include <QByteArray>
#include <QString>

// Requests to the instrument and the texts made from its messages.
namespace SysexMessages {

constexpr int ProgramRequest = 5;
constexpr int EditBufferRequest = 6;
constexpr int GlobalRequest = 14;

// The request of the given type: 5 a program dump of (bank, program),
// 6 the edit buffer, 14 the global parameters; bank and program are used by
// type 5 only. Any other type gives an empty message.
QByteArray RequestMessage(int type, int bank, int program);

// The text blank-padded to 16 characters; a longer text keeps its last 16.
QString Format_Name(const QString &text);

// Every byte as upper-case hexadecimal without leading zeros, joined by blanks.
QString Display_Excl(const QByteArray &bytes);

}
