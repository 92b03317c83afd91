#pragma once

#include <QString>

#include <cstddef>
#include <span>

namespace Zevivav_6_Module::detail {

// The name at position value of a fixed list of names; empty outside the list.
inline QString listText(std::span<const char *const> names, int value)
{
    if (value < 0 || static_cast<std::size_t>(value) >= names.size())
        return {};
    return QString::fromLatin1(names[static_cast<std::size_t>(value)]);
}

}
