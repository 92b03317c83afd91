#pragma once

#include "model/Program.h"

#include <array>

// The morph steps shared by the morpher and its graph.
namespace MorphStepStore {

extern std::array<ProgramRef, 128> Morphers;   // 0-100 used

void reset();

}
