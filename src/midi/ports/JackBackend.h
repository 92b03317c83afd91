#pragma once

#include "midi/ports/MidiPortBackend.h"

#include <memory>

// The port layer's client on JACK, through libjack itself: one client with
// every port of the editor ("Instrument In", "Keyboard In", "Instrument
// Out" and the two virtual ports). Each JACK event is handed to the GUI
// thread exactly as it arrived, never joined to another, so an unfinished
// sysex cannot hold back what follows it. Bytes cross between JACK's
// process thread and the GUI thread through lock-free ring buffers. What
// was sent leaves before the output is disconnected or switched.
namespace JackBackend {

// Null when no JACK server answers (none is started).
std::unique_ptr<MidiPortBackend> create();

}
