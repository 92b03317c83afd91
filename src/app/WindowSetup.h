#pragma once

// Gives the headless core its window-layer answers: the pictures of the
// parameter objects, the value menus, and the MIDI logic's messages and
// pop-up menus. Called once, before the application starts.
namespace WindowSetup {

void install();

}
