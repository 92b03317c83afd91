#pragma once

#include <functional>

// Every module keeps its globals in one place with a reset() beside them.
// resetAll() runs them all, so the core is as the process found it before
// start-up (the parameter table stays loaded; installed set-up hooks stay).
// A core module with globals of its own adds its reset() here; state the
// core cannot link (windows, the port layer) registers its reset instead.
namespace ModuleState {

void resetAll();

// Adds a reset that resetAll() runs before the core's own, in the order
// they were added: what it tears down may still touch core globals, which
// are then put back.
void addReset(std::function<void()> reset);

}
