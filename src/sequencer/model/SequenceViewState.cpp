#include "sequencer/model/SequenceViewState.h"

namespace SequenceViewState {

std::unique_ptr<SequenceViews> SequencerViews;

void reset()
{
    SequencerViews = std::make_unique<SequenceViews>();
}

}
