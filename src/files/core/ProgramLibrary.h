#pragma once

#include "model/Program.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// The program library: programs kept apart from the banks, sorted by category.
// Categories 0-25 are named and shown; 26-31 hold programs whose category
// byte names no shown category, so that no record of a library file is lost.
namespace ProgramLibrary {

constexpr int CategoryLabelCount = 256;
constexpr int CategoryCount = 32;          // store slots 0-31
constexpr int ShownCategoryCount = 26;     // categories 0-25
constexpr int CategoryCapacity = 10001;    // positions 0-10000

using Category = std::vector<ProgramRef>;

// Category names; a program's category byte (0-25) indexes them.
extern std::array<QString, CategoryLabelCount> CategoryTitles;

// The library: category c holds its programs at positions 0 .. LibraryCounts[c] - 1.
extern std::array<Category, CategoryCount> LibraryPrograms;
extern std::array<int, CategoryCount> LibraryCounts;
extern int ShownCategory;         // the shown category
extern int DragPosition;    // bank manager only
extern int SelectedBankRow;      // bank manager only
extern int SelectedLibraryRow;       // bank manager only

// The store category of a record's category byte: the byte itself for a
// shown category (0-25), category 0 for anything larger (the byte itself is
// kept in the data).
int StoreCategory(int categoryByte);

// "(n)" for a category holding n programs, "-" for an empty one.
QString CounterText(int category);

// Appends a record to its category as read from a file or dump, its data
// unchanged; false (and nothing stored) when the category is full.
bool AppendRecord(const QByteArray &record, int category);

// A copy of a whole program appended to the category with its category byte
// set to it, then the display. False when nothing was added (not a whole
// program, or the category is full: the user is told).
bool Libra_AddItem(const Program &program, int category);
// Libra_AddItem for a window outside the bank manager. The bank manager reads
// the library file when it is created and writes the library at quit: reached
// first (created hidden when it was never opened), it keeps the copy together
// with the file's programs, where a copy added without it would never be saved.
bool AddFromOutsideBankManager(const Program &program, int category);
// The same without the display.
bool AddPresetToLibLg(const Program &program, int category);
// The edit program into the shown category.
void Libra_AddCurrent();

void Libra_DeleteItem(int position, int category);
void Libra_DeleteItemS(const QList<int> &positions, int category);
void Libra_Clean_Category(int category);
void Libra_ClearCat(int category);

// True when the library holds any program; otherwise tells the user so.
bool Libra_CheckYes();
// Offers to save the library, then empties it. The save goes through the
// hook that the window layer installs (the library's save dialog); the
// library is emptied only after a save that wrote the file or after No.
using SaveLibraryHook = std::function<bool()>;
void setSaveLibraryHook(SaveLibraryHook hook);
void Libra_NewLibrary();
// Empties every category.
void ClearLibrary();

void Libra_DisplayCat(int category);
void Libra_DispNumsInCat();

// The whole library body: categories 0-31 in turn, each in list order.
QByteArray LibraryBody();

// Empties the library and forgets the shown category and positions; the
// category labels stay.
void reset();

}
