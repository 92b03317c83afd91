#pragma once

#include <QString>

#include <functional>
#include <vector>

// The value menu of a display format and the hierarchical menus of the
// modulation destinations (format 7) and sources (format 17). The tree is
// built here; the window layer pops it up.
namespace Zevivav_6_Module {

// One entry: a choosable item (value 0 or above) or a submenu title (value -1
// and its own items).
struct MenuNode {
    QString text;
    int value = -1;
    std::vector<MenuNode> items;
};

MenuNode valueMenu(int format);
MenuNode destinationMenu();
MenuNode sourceMenu();

// Pops a menu up at (mouse x - x offset, mouse y) and waits for it to close;
// answers the chosen value or -1. Without a window layer nothing pops up.
using MenuPopUp = std::function<int(const MenuNode &root, int xOffset)>;
void setMenuPopUp(MenuPopUp popUp);

int Menu_Parameter(int format, int xOffset, int y);
int Menu_Destination(int xOffset, int y);
int Menu_Sources(int xOffset, int y);

}
