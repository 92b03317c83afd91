#pragma once

#include "model/Program.h"

#include <QByteArray>
#include <QStringList>

// The current program, program dumps received from the instrument, program
// selection, and the refreshing of the program lists.
namespace CurrentProgram {

constexpr int DragCapacity = 10001;

extern int SelectedBank;        // bank last selected or received
extern int SelectedProgram;        // program last selected or received
extern bool BankReceiveRunning;    // a bank receive is under way
extern int DraggedProgramCount; // programs in SharedState::DraggedPrograms

// Takes a whole program dump or edit-buffer dump (SysexFormat::isWholeDump)
// into the edit buffer, or into the bank store while a bank receive runs.
void Sound_Dump(const QByteArray &message);
// Makes (bank, program) current and, unless the re-entry guard is set,
// selects it on the instrument and asks for its dump. Program -1 does nothing.
void SelectPrg(int bank, int program);
// One slot of a bank, or of a Phantom bank, changed: its list rows are refreshed.
void BankList(int bank, int program);
void PhanList(int phantomBank, int program);
// Appends a copy of the program to the drag list; false when it is full.
bool DragProgram(const Program *program);
// Pops up the items ("-" a separator, empty texts skipped); answers the
// index of the chosen item, or -1.
int PopMenu(const QStringList &items, int x, int y);

// Every value above back to its start value.
void reset();

}
