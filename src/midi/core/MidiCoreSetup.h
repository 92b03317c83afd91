#pragma once

// Hooks the MIDI logic into the application's start-up and quit steps and
// into the program object. Called once, before the application starts.
namespace MIDI_Module {

void installCoreSteps();

}
