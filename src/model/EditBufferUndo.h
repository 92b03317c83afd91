#pragma once

#include "model/UndoClass.h"

#include <memory>

namespace newUpdateModule {

// The one undo history, created at start-up before the parameter table.
extern std::unique_ptr<UndoClass> UNDO_PARAM;
// The "Sequencer Functions" window is open.
extern bool SeqPFun_Win;

// A new empty undo history; the window flag cleared.
void reset();

}
