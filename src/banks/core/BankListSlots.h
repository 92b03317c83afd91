#pragma once

#include "model/Program.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// Which store slots a program list shows, and the exchange of two slots of
// the ten bank lists.
namespace BankListSlots {

// The rows of a filled list: row r stands for the store slot
// (BN[r], PR[r]).
struct SlotRows {
    QList<int> BN;
    QList<int> PR;
};

// Programs 0-99 of one bank.
SlotRows Populate_Bank(int bank);
// Every program of banks 0-9 in one category, in number order. A stored
// category above 25 reads (and is kept) as 0.
SlotRows Populate_Cat(int category);
// Every program of banks 0-9 whose arpeggiator is on.
SlotRows Populate_Arp();
// Pops up the category names (the 26 of ProgramLibrary::CategoryTitles) at the
// screen point; a choice lists that category as Populate_Cat does. False
// (rows untouched) when dismissed.
bool Populate_Cat_Menu(const QStringList &categoryNames, QPoint at, SlotRows &rows);
// Copies the sound mutator's offspring into bank 10 and lists it; false
// (nothing changed) before the first generation.
bool Populate_FromKids(SlotRows &rows);

// Set after an exchange: the next received system-exclusive message is
// its echo and is ignored.
extern bool ExchangeEchoExpected;

extern int ExchangeBankA;
extern int ExchangeProgramA;
extern int ExchangeBankB;
extern int ExchangeProgramB;

void Exchange_SetSource_A(int bank, int program);
void Exchange_SetSource_B(int bank, int program);
// Both slots named and different; two equal slots clear the guard.
bool is_Exchange_Ready();

// Writes one program into an instrument slot (and the store).
using ProgramWriter = std::function<void(const Program &program, int bank, int number)>;
// Swaps the two named slots in the store and writes both, the dragged
// program first, and raises the guard. False when the slots were not ready.
bool Exchange_Execute(const ProgramWriter &write);

void reset();

} // namespace BankListSlots
