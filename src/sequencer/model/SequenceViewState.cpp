/*
 * Holds the one sequencer view state; reset replaces it, destroying the previous one.
 */
#include "sequencer/model/SequenceViewState.h"

namespace SequenceViewState {

std::unique_ptr<SequenceViews> Views;

void reset()
{
    Views = std::make_unique<SequenceViews>();
}

}
