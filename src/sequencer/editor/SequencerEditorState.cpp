/*
 * Defines the editor's shared state: closed, with no saved rectangle, when the program starts.
 */
#include "sequencer/editor/SequencerEditorState.h"

namespace SequencerEditorState {

bool EditorExists = false;
std::optional<QRect> savedRect;

}
