#pragma once

#include <QList>
#include <QMenu>
#include <QPoint>
#include <QStringList>

// Every pop-up menu of the windows opens here: blocking, at a screen point,
// answering the chosen action or none. The menu is put to the installed
// UserInteraction, so tests answer it like any other prompt.
namespace ControlMenus {

QAction *exec(QMenu &menu, QPoint at);

// The menu's choosable rows in the order the user reads them, submenus
// flattened; their texts name a submenu's row as "Submenu/Row".
QList<QAction *> rowActions(const QMenu &menu);
QStringList rowTexts(const QMenu &menu);

// Installs the window layer's pop-up for the value and modulation menus.
void installValueMenus();

}
