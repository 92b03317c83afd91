#include "sequencer/editor/SeqEditorState.h"

namespace SeqEditorState {

bool SeqWin_ON = false;
std::optional<QRect> savedRect;

}
