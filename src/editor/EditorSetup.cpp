#include "editor/EditorSetup.h"

#include "editor/MenuCommands.h"
#include "ui/KeyPianoInput.h"

namespace EditorSetup {

void install()
{
    MenuCommands::AddMenuHandlers();
    KeyPianoInput::install();
}

}
