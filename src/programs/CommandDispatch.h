#pragma once

#include <QString>

// The shared dispatchers of buttons, menus and program lists: actions by
// name, librarian windows by access code, program-list commands on a program
// given by bank and position, and the program and category pop-up menus.
namespace CommandDispatch {

// The access codes of AccessPRO.
enum AccessCode : int {
    ShowBankManager = 501,
    ShowSoundMutator = 503,
    ShowMorpher = 505,
    ShowSnapshots = 506,
    ShowPhantomBanks = 508,
    AddSnapshot = 800,
};

// The program-list commands of ProgramListMenu; "program" is the one at
// (bank, position) of the bank store unless the name says otherwise.
enum ListCommand : int {
    CopyProgram = 1,            // appended to the clipboard
    CopyEditBuffer = 2,         // the clipboard holds only the edit buffer
    PasteToCurrent = 3,         // clipboard place 0 to the current program, sent as edit buffer
    PasteToInstrument = 4,      // the clipboard written from (bank, position) on
    SaveProgram = 5,
    LoadProgram = 6,            // a program file into the edit buffer
    InitializeProgram = 7,      // written to the instrument
    InitializeEditBuffer = 8,
    RenameProgram = 9,
    SaveEditBuffer = 12,
    CopyPhantomProgram = 13,    // (Phantom bank, position)
    CopyLibraryProgram = 14,    // (category, index)
    LoadEditBuffer = 15,
};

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
namespace ParameterChange {

void SendCommandMessage(int index, int command, int, int);
// The change messages of owner-drawn controls; none has an effect.
void SendChangeMessage(int index, int code, int, int);

}
