#pragma once

#include <QByteArray>

#include <functional>

// The seam between the MIDI logic and the ports: everything the editor sends
// to the instrument goes through send(), which hands whole messages to the
// output that the port layer (or a test) installed.
namespace MidiWire {

using Output = std::function<bool(const QByteArray &message)>;

// Installs the output; an empty function means no port is open.
void setOutput(Output output);

// Sends one whole message; false when no output is installed or the port
// refused it.
bool send(const QByteArray &message);

bool hasOutput();

}
