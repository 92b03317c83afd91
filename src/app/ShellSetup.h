#pragma once

// The shell's part of the module set-up: the About and Preferences windows
// reached by name through the window registry, and the application object's
// own commands for the menu commands no window takes.
namespace ShellSetup {

void install();

}
