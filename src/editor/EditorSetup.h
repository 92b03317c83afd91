#pragma once

// The main editor's set-up: its menu commands and the keyboard piano's
// keys, installed once at start-up (not when the window is built).
namespace EditorSetup {

void install();

}
