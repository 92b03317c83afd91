#pragma once

#include <QRect>

#include <optional>

// What the run remembers of the sequencer editor while it is closed.
namespace SequencerEditorState {

// The editor window exists.
extern bool EditorExists;
// The window's rectangle at its last close; none before the first close.
extern std::optional<QRect> savedRect;

}
