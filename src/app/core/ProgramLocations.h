#pragma once

#include "model/P6_program.h"

#include <QString>

#include <functional>

// Where a program lives, by location code: "ED" the edit buffer, "BN" a
// bank-store entry (bank, index), "LL" a library entry (category, index),
// "PH" a Phantom bank entry (bank, index), "SN" a snapshot (index).
// The Phantom banks ("PH") install their finder when that module exists.
namespace ProgramLocations {

using Finder = std::function<ProgramRef(int bank, int index)>;

void install(const QString &code, Finder finder);
// The program at that place, or nullptr when there is none.
ProgramRef find(const QString &code, int bank, int index);

}
