/*
 * Maps names to openers in a function-local static table, so the table exists on first use.
 * Installing a name that is already present replaces its opener.
 */
#include "app/core/WindowRegistry.h"

#include <QHash>

namespace WindowRegistry {

namespace {
QHash<QString, Opener> &openers()
{
    static QHash<QString, Opener> table;
    return table;
}
}

void install(const QString &name, Opener opener)
{
    openers().insert(name, std::move(opener));
}

bool open(const QString &name, int argument)
{
    // A copy: the opener may install others while it runs.
    const Opener opener = openers().value(name);
    if (!opener)
        return false;
    opener(argument);
    return true;
}

bool installed(const QString &name)
{
    // An unknown name yields an empty function, which converts to false.
    return static_cast<bool>(openers().value(name));
}

void clear()
{
    openers().clear();
}

}
