#pragma once

#include "model/Program.h"

#include <vector>

// The snapshot list: programs put aside while editing, in the order taken.
namespace SnapshotList {

extern std::vector<ProgramRef> Snapshots;   // entries 0 .. SnapshotCount - 1 are valid
extern int SnapshotCount;

// Appends a copy of the program and tells the snapshot window.
void AddSnapShot(const Program &program);
// Empties the list at once.
void Clear();
// The entry when the index names one of the list that holds a whole program,
// else nullptr: the commands on one entry do nothing for it.
Program *program(int index);

// Empties the snapshot list.
void reset();

}
