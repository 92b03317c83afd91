#pragma once

// The one reset of module state for tests: every module's globals back to
// their start values (ModuleState::resetAll, which also destroys the single
// windows and closes the ports), the parameter table loaded and, unless the
// test chose one, an empty application folder of its own. Every fixture in
// tests/support starts with it, so no test sees what an earlier test left
// behind; a test without a fixture calls it in init().
namespace FreshState {

void reset();

}
