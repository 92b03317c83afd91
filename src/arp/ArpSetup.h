#pragma once

// Installs the arpeggiator editor's opener ("ArpEditorWindow": opens the window when
// it is closed and closes it when it is open) and keeps the open window in
// step with the edit buffer.
namespace ArpSetup {
void install();
}
