#pragma once

#include "librarian/phantom/core/PhantomBanks.h"

#include <QString>

// Shared set-up for the Phantom bank tests: the program folder, made-up
// programs and the first bank shown as the window's opening shows it.
namespace PhantomTestState {

// The program folder (where "ra2phan.ini" lives) and the line end and
// sysex header the bank files are written with.
void useFolder(const QString &folder);

// A whole made-up program (category 2) for the given seed.
ProgramRef program(int seed);

// Bank 0 shown from the given file, as the window's opening does.
void showFirst(const QString &file);

}
