#pragma once

#include "sequencer/model/PolySeqClass.h"

#include <memory>

namespace SeqX_Module {

// The sequencer view state, created at start-up.
extern std::unique_ptr<PolySeqClass> SEQ_EDIT;

// A new sequencer view state.
void reset();

}
