#pragma once

// Hooks the port layer into the application's start-up and quit: ports are
// opened (and the MIDI settings file read) at start, the settings file is
// written and the ports closed at quit. Called once, before the application
// starts.
namespace MidiPortSetup {

void installPortSteps();

}
