#include "patchmaker/core/ProgramGroupCopy.h"

#include "model/P6_program.h"
#include "model/Zevivav_6_Module.h"

namespace ProgramGroupCopy {

namespace {

constexpr int NameGroup = 100;
constexpr int CategoryGroup = 101;

}

void Fun_SetGroup(P6_program &target, int group, const P6_program &source)
{
    for (int byte = 0; byte < P6_program::Size; ++byte)
        if (Zevivav_6_Module::ParV(byte).Group == group)
            target.setByte(byte, source.byteAt(byte));
}

void Fun_SetLayer(P6_program &target, const P6_program &source)
{
    for (int byte = 0; byte < P6_program::Size; ++byte) {
        const int group = Zevivav_6_Module::ParV(byte).Group;
        if (group != NameGroup && group != CategoryGroup)
            target.setByte(byte, source.byteAt(byte));
    }
}

}
