/*
 * Holds the one installed output; send answers false and hasOutput false while none is installed.
 */
#include "midi/core/MidiWire.h"

namespace MidiWire {

namespace {
Output current;
}

void setOutput(Output output)
{
    current = std::move(output);
}

bool send(const QByteArray &message)
{
    return current ? current(message) : false;
}

bool hasOutput()
{
    return static_cast<bool>(current);
}

}
