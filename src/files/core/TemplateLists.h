#pragma once

#include "model/Program.h"

#include <vector>

// The three template lists: sequencer, arpeggiator and filter settings kept
// as whole programs. Entries 0 .. count - 1 of each list are valid.
namespace TemplateLists {

extern std::vector<ProgramRef> SequencerTemplateList;
extern std::vector<ProgramRef> ArpTemplateList;
extern std::vector<ProgramRef> FilterTemplateList;
extern int SequencerTemplateCount;
extern int ArpTemplateCount;
extern int FilterTemplateCount;

// Empties the three lists.
void reset();

}
