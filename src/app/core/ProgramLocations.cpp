/*
 * Maps two-letter location codes to finder functions that turn a (bank, index) pair into a
 * program. Four finders are built in, and install() adds or replaces others. find looks the code
 * up and gives nullptr for an unknown code or when the finder finds nothing.
 */
#include "app/core/ProgramLocations.h"

#include "app/core/Declaration_Module.h"
#include "files/core/PROG_Lib_Module.h"
#include "librarian/core/QSnapShots.h"

#include <QHash>

namespace ProgramLocations {

namespace {

// The edit buffer ignores both numbers.
ProgramRef editBuffer(int, int)
{
    return Declaration_Module::EVL_EDIT;
}

ProgramRef bankStore(int bank, int index)
{
    using namespace Declaration_Module;
    if (bank < 0 || bank >= BankRows || index < 0 || index >= ProgramsPerBank)
        return nullptr;
    return EVL_PROG[bank][index];
}

ProgramRef library(int category, int index)
{
    using namespace PROG_Lib_Module;
    // Both the category's stated size and the vector's real size bound the index, so a shorter
    // vector gives nullptr instead of reading past its end.
    if (category < 0 || category >= CategoryCount || index < 0 || index >= LIB_SIZE[category]
        || index >= static_cast<int>(LIB_PRG[category].size()))
        return nullptr;
    return LIB_PRG[category][index];
}

ProgramRef snapshot(int, int index)
{
    using namespace QSnapShots;
    if (index < 0 || index >= SnapPrgCount || index >= static_cast<int>(SnapPrg.size()))
        return nullptr;
    return SnapPrg[index];
}

QHash<QString, Finder> &finders()
{
    static QHash<QString, Finder> table = {
        {QStringLiteral("ED"), editBuffer},
        {QStringLiteral("BN"), bankStore},
        {QStringLiteral("LL"), library},
        {QStringLiteral("SN"), snapshot},
    };
    return table;
}

}

void install(const QString &code, Finder finder)
{
    // insert replaces an existing entry, so installing "BN" again overrides the built-in finder.
    finders().insert(code, std::move(finder));
}

ProgramRef find(const QString &code, int bank, int index)
{
    // value() gives an empty Finder for an unknown code, which the test below turns into nullptr.
    const Finder finder = finders().value(code);
    return finder ? finder(bank, index) : nullptr;
}

}
