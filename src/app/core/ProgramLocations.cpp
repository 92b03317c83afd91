#include "app/core/ProgramLocations.h"

#include "app/core/Declaration_Module.h"

#include <QHash>

namespace ProgramLocations {

namespace {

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

QHash<QString, Finder> &finders()
{
    static QHash<QString, Finder> table = {
        {QStringLiteral("ED"), editBuffer},
        {QStringLiteral("BN"), bankStore},
    };
    return table;
}

}

void install(const QString &code, Finder finder)
{
    finders().insert(code, std::move(finder));
}

ProgramRef find(const QString &code, int bank, int index)
{
    const Finder finder = finders().value(code);
    return finder ? finder(bank, index) : nullptr;
}

}
