#pragma once

#include "model/Program.h"

#include <QString>

#include <functional>
#include <optional>

// Where a program lives, by location code: "ED" the edit buffer, "BN" a
// bank-store entry (bank, index), "LL" a library entry (category, index),
// "PH" a Phantom bank entry (bank, index), "SN" a snapshot (index).
// The Phantom banks ("PH") install their finder when that module exists.
namespace ProgramLocations {

enum class Location { EditBuffer, BankStore, Library, Phantom, Snapshot };

// "ED", "BN", "LL", "PH" or "SN".
QString code(Location location);
// The location of a code; none for an unknown code.
std::optional<Location> location(const QString &code);

using Finder = std::function<ProgramRef(int bank, int index)>;

void install(Location location, Finder finder);
// The program at that place, or nullptr when there is none.
ProgramRef find(Location location, int bank, int index);

}
