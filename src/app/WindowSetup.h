#pragma once

// Gives the headless core its window-layer answers: the real dialogs for
// talking to the user, the pictures of the parameter objects and the value
// menus. Called once, before the application starts.
namespace WindowSetup {

void install();

}
