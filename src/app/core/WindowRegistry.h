#pragma once

#include <QString>

#include <functional>

// Openers of windows and commands that live in other modules. Each module
// installs its opener under the name the commands use (the window's name,
// or "Window.Operation"); until one is installed, opening that name does
// nothing, so the commands that reach it can be bound and tested already.
namespace WindowRegistry {

using Opener = std::function<void(int argument)>;

void install(const QString &name, Opener opener);
// Runs the opener of the name with the argument; false when none is installed.
bool open(const QString &name, int argument = 0);
bool installed(const QString &name);
// Removes every opener (tests start from an empty registry).
void clear();

}
