#include "patchmaker/core/ProgramGroupCopy.h"

#include "model/Program.h"
#include "model/Zevivav_6_Module.h"

namespace ProgramGroupCopy {

namespace {

constexpr int NameGroup = 100;
constexpr int CategoryGroup = 101;

}

void Fun_SetGroup(Program &target, int group, const Program &source)
{
    for (int byte = 0; byte < Program::Size; ++byte)
        if (Zevivav_6_Module::ParV(byte).Group == group)
            target.setByte(byte, source.byteAt(byte));
}

void Fun_SetLayer(Program &target, const Program &source)
{
    for (int byte = 0; byte < Program::Size; ++byte) {
        const int group = Zevivav_6_Module::ParV(byte).Group;
        if (group != NameGroup && group != CategoryGroup)
            target.setByte(byte, source.byteAt(byte));
    }
}

}
