#pragma once

#include "model/P6_program.h"

#include <vector>

// The snapshot list: programs put aside while editing, in the order taken.
namespace QSnapShots {

extern std::vector<ProgramRef> SnapPrg;   // entries 0 .. SnapPrgCount - 1 are valid
extern int SnapPrgCount;

// Appends a copy of the program and tells the snapshot window.
void AddSnapShot(const P6_program &program);

// Empties the snapshot list.
void reset();

}
