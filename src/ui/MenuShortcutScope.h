#pragma once

#include <functional>

class QWidget;

// One window's menu shortcuts serve every window that has no menu bar of its
// own, as the one menu bar of a Mac serves every window there. While a window
// with a menu bar of its own is active, only that bar's shortcuts act in it,
// so that no key stands for two items at once.
namespace MenuShortcutScope {

// The window whose own actions (QWidget::actions(): the menu items with a
// shortcut) serve the others; null while there is none.
using Owner = std::function<QWidget *()>;
// Follows the activation of windows from now on. Safe to call more than once;
// the last owner counts.
void install(Owner owner);

}
