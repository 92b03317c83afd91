/*
 * Copies bytes between programs by testing each of Program::Size bytes against its parameter-table
 * group.
 */
#include "patchmaker/core/ProgramGroupCopy.h"

#include "model/ParameterTable.h"
#include "model/Program.h"

namespace ProgramGroupCopy {

namespace {

constexpr int NameGroup = 100;
constexpr int CategoryGroup = 101;

}

void Fun_SetGroup(Program &target, int group, const Program &source)
{
    for (int byte = 0; byte < Program::Size; ++byte)
        if (ParameterTable::ParV(byte).Group == group)
            target.setByte(byte, source.byteAt(byte));
}

void Fun_SetLayer(Program &target, const Program &source)
{
    for (int byte = 0; byte < Program::Size; ++byte) {
        const int group = ParameterTable::ParV(byte).Group;
        // Groups 100 and 101 hold the name and category, which the target keeps.
        if (group != NameGroup && group != CategoryGroup)
            target.setByte(byte, source.byteAt(byte));
    }
}

}
