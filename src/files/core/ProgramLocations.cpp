/*
 * Maps location codes to lookup functions that return the shared Program at a place in the edit
 * buffer, bank store, library or snapshot list. find looks up the location's Finder in a table
 * built on first use and calls it with the bank (or category) and the index. install adds or
 * replaces a Finder, which is how a location without a built-in one, such as Phantom, gets served.
 * The Codes table converts between each Location and its two-letter code.
 */
#include "files/core/ProgramLocations.h"

#include "app/core/SharedState.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/SnapshotList.h"

#include <QHash>

#include <array>
#include <utility>

namespace ProgramLocations {

namespace {

ProgramRef editBuffer(int, int)
{
    // Both arguments are ignored, and the edit buffer may be null.
    return SharedState::EditBuffer;
}

ProgramRef bankStore(int bank, int index)
{
    using namespace SharedState;
    if (bank < 0 || bank >= BankRows || index < 0 || index >= ProgramsPerBank)
        return nullptr;
    return BankPrograms[bank][index];
}

ProgramRef library(int category, int index)
{
    using namespace ProgramLibrary;
    // The index must be below both the count and the list size, since spare objects past the count
    // are not programs of the library.
    if (category < 0 || category >= CategoryCount || index < 0 || index >= LibraryCounts[category]
        || index >= static_cast<int>(LibraryPrograms[category].size()))
        return nullptr;
    return LibraryPrograms[category][index];
}

ProgramRef snapshot(int, int index)
{
    using namespace SnapshotList;
    if (index < 0 || index >= SnapshotCount || index >= static_cast<int>(Snapshots.size()))
        return nullptr;
    return Snapshots[index];
}

QHash<Location, Finder> &finders()
{
    // The table is a function-local static, built on the first call to finders.
    static QHash<Location, Finder> table = {
        {Location::EditBuffer, editBuffer},
        {Location::BankStore, bankStore},
        {Location::Library, library},
        {Location::Snapshot, snapshot},
    };
    return table;
}

constexpr std::array<std::pair<Location, const char *>, 5> Codes {{
    {Location::EditBuffer, "ED"},
    {Location::BankStore, "BN"},
    {Location::Library, "LL"},
    {Location::Phantom, "PH"},
    {Location::Snapshot, "SN"},
}};

}

QString code(Location location)
{
    for (const auto &[known, text] : Codes)
        if (known == location)
            return QString::fromLatin1(text);
    return QString();
}

std::optional<Location> location(const QString &code)
{
    // The match is exact and case-sensitive, so "ed" is not a code.
    for (const auto &[known, text] : Codes)
        if (code == QLatin1String(text))
            return known;
    return std::nullopt;
}

void install(Location location, Finder finder)
{
    finders().insert(location, std::move(finder));
}

ProgramRef find(Location location, int bank, int index)
{
    const Finder finder = finders().value(location);
    // Phantom has no entry until one is installed, so find gives nullptr for it.
    return finder ? finder(bank, index) : nullptr;
}

}
