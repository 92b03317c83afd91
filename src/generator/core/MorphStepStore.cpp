#include "generator/core/MorpherModule.h"

namespace MorpherModule {

std::array<ProgramRef, 128> Morphers;

void reset()
{
    Morphers.fill(nullptr);
}

}
