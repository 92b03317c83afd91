#pragma once

#include <QString>
#include <QStringList>

// What the Phantom window's two lists and the program list's context menu
// show, read from the bank store at each paint.
namespace PhantomRows {

enum BankColumn { BankNumber, BankFile, BankPath };
enum ProgramColumn { SlotName, ProgramName, ProgramCategory, SendCell };

// Bank place row: "1." … "100.", the file's name, its full path.
QString bankCell(int row, int column);
// Slot row of the shown bank: "S01" … "S100", the name and category of a
// valid program (empty for an empty slot), nothing in the send cell.
QString programCell(int row, int column);
bool slotHoldsProgram(int slot);

// The context menu of the current slot, in order; "-" is the separator.
enum MenuTag { NoTag = 0, CopyTag = 1, PasteTag = 2, RenameTag = 3, InitTag = 4 };
struct MenuItem {
    QString text;
    MenuTag tag;
};
QList<MenuItem> contextMenu();

}
