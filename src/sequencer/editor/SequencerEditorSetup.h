#pragma once

// Installs the registry names that open and repaint the sequencer editor.
namespace SeqEditorSetup {
void install();
}
