#pragma once

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenuBar;

// The bank manager's menu bar: six menus built from one table. Each item's
// object name is its name; a chosen item runs the command the window
// registered under that name (letter case ignored).
namespace MenuBank {

enum class Kind { Menu, Submenu, Item, Separator };

struct Entry {
    Kind kind;
    const char *parent;   // the menu or submenu holding it; empty for a menu of the bar
    const char *name;
    const char *caption;
    const char *shortcut; // modifier words and a key joined by "+", empty for none
    bool about = false;   // the platform may show it in the application menu
};

const std::vector<Entry> &table();

// Fills the bar; a chosen item calls `choose` with the item's name.
void build(QMenuBar *bar, const std::function<void(const QString &name)> &choose);
// The item of that name in the bar, or nullptr.
QAction *item(QMenuBar *bar, const QString &name);

}
