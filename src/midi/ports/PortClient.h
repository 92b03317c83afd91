#pragma once

#include "midi/ports/MidiPortBackend.h"

#include <memory>

// The platform's MIDI client for the port layer.
namespace PortClient {

// The client of the interface named by ZEVIVAV6_MIDI_API ("alsa" or "jack"
// on Linux); without it the platform's own (on Linux ALSA, or JACK when the
// ALSA sequencer is missing). JACK is reached through libjack, the others
// through RtMidi. Null when no client can be made. May run off the GUI
// thread.
std::unique_ptr<MidiPortBackend> create();

}
