/*
 * Holds the shared morph-step table and empties every slot on reset.
 */
#include "generator/core/MorphStepStore.h"

namespace MorphStepStore {

std::array<ProgramRef, 128> Morphers;

void reset()
{
    Morphers.fill(nullptr);
}

}
