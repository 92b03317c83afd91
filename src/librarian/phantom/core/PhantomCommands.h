#pragma once

#include <QList>

#include <functional>

// The commands of the Phantom window's menu bar and program list on the
// shown bank. Those that change it answer whether the slots, the bank list
// or the paths changed, so the window knows when to bring its lists up to date.
namespace PhantomCommands {

// Copy Program: the selected slots (the current one when none is selected)
// replace the program clipboard, in slot order; empty slots go along as
// empty programs. Nothing happens when the current slot is empty.
void mnuCopy(const QList<int> &selectedSlots);
// Paste Program: the clipboard from the current slot on; what would go
// past the last slot is left out. Nothing happens before a first copy.
bool mnuPaste();
// Rename: true when the current slot holds a program, which the window then
// renames; the bank counts as changed whatever the rename's outcome.
bool mnuRename();
// The current slot becomes the init program.
bool mnuInit();

// Genetics Top OffSpring: the kept offspring from the current slot on;
// "Nothing to paste!" before the sound mutator was opened or without any.
bool LoadTopOffspring();
// Load From program bank: after the save question for a changed bank, the
// instrument bank's programs into the shown bank, then `saveAs` is asked to
// save it as a file; when it does not, the bank holds what it held before.
bool LoadFromProgramBank(int instrumentBank, const std::function<bool(int bank)> &saveAs);
// Insert Initial Program: every empty slot gets the init program.
bool InsertInitialProgram();
// Remove Bank: the shown bank emptied and its place's file taken out of the bank list.
bool RemoveBank();
// Dump Bank to Bank: true when the 100 dumps for the instrument bank were
// queued and the transmit window is due; otherwise the user was told.
bool DumpBankToBank(int instrumentBank);

}
