#pragma once

#include <QByteArray>

class Program;

// Program dumps and edit-buffer dumps as the instrument reads and sends them.
// Nothing is sent here. Data that is not 1024 bytes gives a dump without its
// data part.
namespace ProgramDumps {

// Program dump for a bank slot: header, 02, bank, program, packed data, F7.
QByteArray Format_Program(const QByteArray &data, int bank, int program);
QByteArray Format_Program(const Program &program, int bank, int number);
// The same dump appended to `out` in place: a caller that reserved room for
// many dumps builds them without copies.
void Append_Program(QByteArray &out, const QByteArray &data, int bank, int program);

// Edit-buffer dump: header, 03, packed data, F7.
QByteArray Format_Program_Edit(const QByteArray &data);
QByteArray Format_Program_Edit(const Program &program);

}
