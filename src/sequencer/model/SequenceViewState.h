#pragma once

#include "sequencer/model/SequenceViews.h"

#include <memory>

namespace SequenceViewState {

// The sequencer view state, created at start-up.
extern std::unique_ptr<SequenceViews> Views;

// A new sequencer view state.
void reset();

}
