#pragma once

#include "banks/core/BankListSlots.h"

#include <QString>

// What the program pickers of the morpher and the sound mutator offer: the
// bank buttons' captions, the list a button fills and the texts of a row.
namespace ProgramPickers {

constexpr int MorpherButtons = 12;   // "U - 0" … "By Category"
constexpr int MutatorButtons = 13;   // and "From Kids"
constexpr int ArpsButton = 10;
constexpr int CategoryButton = 11;
constexpr int KidsButton = 12;

QString buttonCaption(int index);
// The rows a bank button lists; the category button needs the chosen
// category. False when the list must stay as it is ("From Kids" before the
// first generation, a category outside 0-25, an unknown button).
bool fill(int index, BankListSlots::SlotRows &rows, int category = -1);
// Column 0 the program number, 1 the stored name, 2 the category name.
QString cellText(int bank, int program, int column);

}
