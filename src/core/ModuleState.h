#pragma once

// Every module keeps its globals in one place with a reset() beside them.
// resetAll() runs them all, so the core is as the process found it before
// start-up (the parameter table stays loaded; installed set-up hooks stay).
// A module with globals of its own adds its reset() here.
namespace ModuleState {

void resetAll();

}
