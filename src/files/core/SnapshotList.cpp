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

void AddSnapShot(const P6_program &program)
{
    auto copy = std::make_shared<P6_program>();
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

P6_program *program(int index)
{
    if (index < 0 || index >= SnapPrgCount || index >= static_cast<int>(SnapPrg.size()))
        return nullptr;
    P6_program *entry = SnapPrg[index].get();
    return entry && entry->OK() ? entry : nullptr;
}

}
