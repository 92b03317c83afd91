#include "sequencer/model/SeqX_Module.h"

namespace SeqX_Module {

std::unique_ptr<PolySeqClass> SEQ_EDIT;

void reset()
{
    SEQ_EDIT = std::make_unique<PolySeqClass>();
}

}
