#include "files/core/SnapshotList.h"

#include "files/core/FileEvents.h"

namespace SnapshotList {

std::vector<ProgramRef> SnapPrg;
int SnapPrgCount = 0;

void reset()
{
    SnapPrg.clear();
    SnapPrgCount = 0;
}

void AddSnapShot(const Program &program)
{
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    SnapPrg.resize(SnapPrgCount);
    SnapPrg.push_back(std::move(copy));
    ++SnapPrgCount;
    emit FileEvents::instance().snapshotAdded(SnapPrgCount - 1);
}

void Clear()
{
    SnapPrgCount = 0;
}

Program *program(int index)
{
    if (index < 0 || index >= SnapPrgCount || index >= static_cast<int>(SnapPrg.size()))
        return nullptr;
    Program *entry = SnapPrg[index].get();
    return entry && entry->OK() ? entry : nullptr;
}

}
