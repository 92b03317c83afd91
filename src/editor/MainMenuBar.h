#pragma once

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenuBar;

// The main window's menu bar: nine menus, built once from one table in a
// fixed order. Each item's object name is its name; a chosen item goes to
// the main window's command of that name and, when that does not take it,
// to the application's.
namespace MainMenuBar {

enum class Kind { Menu, Submenu, Item, Separator };
// Where the platform may place an item: ordinary, the application menu, or the quit item.
enum class Role { Ordinary, ApplicationMenu, Quit };

struct Entry {
    Kind kind;
    const char *parent;   // the menu or submenu that holds it; empty for a menu of the bar
    const char *name;
    const char *caption;
    const char *shortcut; // modifier words and a key joined by "+", empty for none
    Role role = Role::Ordinary;
};

// The whole tree, menus and items in bar order.
const std::vector<Entry> &table();

// Fills the bar with the tree and binds every command item to choose().
void build(QMenuBar *bar);
// Fills a bar with another window's tree; a chosen item calls `chooser` with its name.
void buildFrom(QMenuBar *bar, const std::vector<Entry> &tree, const std::function<void(const QString &)> &chooser);
// The item of that name in the bar, or nullptr.
QAction *item(QMenuBar *bar, const QString &name);

// A command of the main window: true when it took the item.
using Command = std::function<bool()>;
// Registers the main window's command for an item name (letter case is ignored).
void addHandler(const QString &name, Command command);
void clearHandlers();
// Runs the chosen item: the window's command first, then the application's.
void choose(const QString &name);

// Keeps the captions of Undo and Redo with the undo history's texts.
void followUndoCaptions(QMenuBar *bar);

}
