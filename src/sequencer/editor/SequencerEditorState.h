#pragma once

#include <QRect>

#include <optional>

// What the run remembers of the sequencer editor while it is closed.
namespace SeqEditorState {

// The editor window exists.
extern bool SeqWin_ON;
// The window's rectangle at its last close; none before the first close.
extern std::optional<QRect> savedRect;

}
