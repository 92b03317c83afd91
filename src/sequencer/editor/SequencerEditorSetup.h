#pragma once

// Installs the registry names that open and repaint the sequencer editor.
namespace SequencerEditorSetup {
void install();
}
