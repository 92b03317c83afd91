#pragma once

#include "midi/ports/MidiPortBackend.h"

#include <QByteArray>

#include <memory>

// The port layer's client over RtMidi: ALSA on Linux, CoreMIDI on
// macOS, the Windows multimedia interface on Windows. RtMidi reads input on
// threads of its own; each message is handed to the GUI thread before
// anything looks at it.
namespace RtMidiBackend {

// The client of the RtMidi interface of that name ("alsa", "core",
// "winmm"), or without a name of the platform's own one. Null when no
// MIDI client can be made.
std::unique_ptr<MidiPortBackend> create(const QByteArray &apiName = {});

}
