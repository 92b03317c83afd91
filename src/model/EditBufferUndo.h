#pragma once

#include "model/UndoHistory.h"

#include <memory>

namespace EditBufferUndo {

// The one undo history, created at start-up before the parameter table.
extern std::unique_ptr<UndoHistory> History;
// The "Sequencer Functions" window is open.
extern bool FunctionsWindowOpened;

// A new empty undo history; the window flag cleared.
void reset();

}
