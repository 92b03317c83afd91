#include "sequencer/model/SequenceViewState.h"

namespace SequenceViewState {

std::unique_ptr<SequenceViews> SEQ_EDIT;

void reset()
{
    SEQ_EDIT = std::make_unique<SequenceViews>();
}

}
