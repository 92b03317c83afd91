#pragma once

#include "editor/MainMenuBar.h"

// The bank manager's menu bar: six menus built from one table of the main
// window's kind. Each item's object name is its name; a chosen item runs
// the command the window registered under that name (letter case ignored).
namespace BankManagerMenuBar {

using MainMenuBar::Entry;
using MainMenuBar::Kind;

const std::vector<Entry> &table();

// Fills the bar; a chosen item calls `choose` with the item's name.
void build(QMenuBar *bar, const std::function<void(const QString &name)> &choose);
// The item of that name in the bar, or nullptr.
QAction *item(QMenuBar *bar, const QString &name);

}
