#pragma once

#include <QString>

// The shared dispatchers of buttons, menus and program lists: actions by
// name, librarian windows by access code, program-list commands on a program
// given by bank and position, and the program and category pop-up menus.
namespace ModPop {

void EditorsListMenu(const QString &name);
void AccessPRO(int code, int = 0, int = 0);
void ProgramListMenu(int command, int bank, int position);
// The context menu of a program in a bank list.
void ProgBankMenu(const QString &name, int bank, int position);
// The 26 category names at the mouse: the chosen index, or -1.
int SetCategory();

// Places of the program clipboard.
constexpr int ClipboardPlaces = 10001;

}

// Command numbers of owner-drawn buttons and program grids.
namespace ModuleNew {

void SendCommandMessage(int index, int command, int, int);
// The change messages of owner-drawn controls; none has an effect.
void SendChangeMessage(int index, int code, int, int);

}
