#pragma once

#include "model/Program.h"

#include <vector>

// The three template lists: sequencer, arpeggiator and filter settings kept
// as whole programs. Entries 0 .. count - 1 of each list are valid.
namespace TemplateLists {

extern std::vector<ProgramRef> SEQ_COL;
extern std::vector<ProgramRef> ARP_COL;
extern std::vector<ProgramRef> FLT_COL;
extern int SEQ_COL_count;
extern int ARP_COL_count;
extern int FLT_COL_count;

// Empties the three lists.
void reset();

}
