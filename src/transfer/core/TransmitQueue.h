#pragma once

#include "app/core/SharedState.h"
#include "model/Program.h"

#include <QByteArray>
#include <QList>

// The transmit queue: one whole program dump per program, in sending order.
// Every transmitting command builds a new queue; the transmit window reads it.
namespace TransmitQueue {

extern QList<QByteArray> BankQueue;

// Appends the program dump of the program, addressed to (bank, number). A
// program without its 1024 bytes has no dump: it is not queued (false).
bool Format_Program_Set(const Program &program, int bank, int number);
// With newQueue the queue is emptied first; then the dumps of programs 0-99
// of the bank are appended. False when an empty position or a program without
// its 1024 bytes was left out.
bool Format_Program_Bank(const SharedState::BankStore &programs, int bank, bool newQueue);

// Empties the transmit queue.
void reset();

}
