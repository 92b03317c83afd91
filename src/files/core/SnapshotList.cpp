/*
 * Holds the snapshot list, where SnapshotCount rather than the vector size marks how many entries
 * are live. AddSnapShot trims the vector back to that count before appending.
 */
#include "files/core/SnapshotList.h"

#include "files/core/FileEvents.h"

namespace SnapshotList {

std::vector<ProgramRef> Snapshots;
int SnapshotCount = 0;

void reset()
{
    Snapshots.clear();
    SnapshotCount = 0;
}

void AddSnapShot(const Program &program)
{
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    // Trimming to SnapshotCount drops entries left behind by Clear, so the new copy lands at index
    // SnapshotCount.
    Snapshots.resize(SnapshotCount);
    Snapshots.push_back(std::move(copy));
    ++SnapshotCount;
    emit FileEvents::instance().snapshotAdded(SnapshotCount - 1);
}

void Clear()
{
    // The objects stay in the vector until the next AddSnapShot or reset.
    SnapshotCount = 0;
}

Program *program(int index)
{
    if (index < 0 || index >= SnapshotCount || index >= static_cast<int>(Snapshots.size()))
        return nullptr;
    Program *entry = Snapshots[index].get();
    return entry && entry->OK() ? entry : nullptr;
}

}
