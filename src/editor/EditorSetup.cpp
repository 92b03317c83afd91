#include "editor/EditorSetup.h"

#include "editor/MainWindow.h"
#include "editor/MenuCommands.h"
#include "ui/KeyPianoInput.h"
#include "ui/MenuShortcutScope.h"

namespace EditorSetup {

void install()
{
    MenuCommands::AddMenuHandlers();
    KeyPianoInput::install();
    // The main menu's shortcuts act in every window without a menu bar.
    MenuShortcutScope::install([]() -> QWidget * { return MainWindow::exists() ? MainWindow::instance() : nullptr; });
}

}
