#pragma once

#include "app/core/Declaration_Module.h"
#include "model/P6_program.h"

#include <QByteArray>
#include <QList>

// The transmit queue: one whole program dump per program, in sending order.
// Every transmitting command builds a new queue; the transmit window reads it.
namespace VEV_Format {

extern QList<QByteArray> Q_BANK_Q;

// Appends the program dump of the program, addressed to (bank, number).
void Format_Program_Set(const P6_program &program, int bank, int number);
// With newQueue the queue is emptied first; then the dumps of programs 0-99
// of the bank are appended. An empty position goes out as a dump without data.
void Format_Program_Bank(const Declaration_Module::BankStore &programs, int bank, bool newQueue);

}
