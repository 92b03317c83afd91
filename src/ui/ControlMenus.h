#pragma once

#include <QMenu>
#include <QPoint>

#include <functional>

// Every pop-up menu of the windows opens here: blocking, at a screen point,
// answering the chosen action or none. Tests install a chooser so that no
// menu blocks them.
namespace ControlMenus {

using Chooser = std::function<QAction *(QMenu &menu, QPoint at)>;
void setChooser(Chooser chooser);

QAction *exec(QMenu &menu, QPoint at);

// Installs the window layer's pop-up for the value and modulation menus.
void installValueMenus();

}
