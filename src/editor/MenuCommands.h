#pragma once

#include <QUrl>

// The main window's commands of its menu bar, one per command item, bound by
// the item's name.
namespace MenuCommands {

// Registers every command with MainMenuBar (the main window's AddMenuHandlers).
void AddMenuHandlers();

// The on-line help page of "Help On Line".
QUrl helpAddress();

}
