#pragma once

#include "InstrumentEmulator.h"
#include "midi/ports/LoopbackBus.h"

#include <QString>

// The test instrument plugged into an in-memory bus under the name that
// ALSA would give it: what the editor sends to the port reaches the
// emulator, and the emulator's output comes back from the port.
class LoopbackInstrument {
public:
    inline static const QString PortName = QStringLiteral("Zevivav 6:Zevivav 6 MIDI 1 20:0");

    explicit LoopbackInstrument(LoopbackBus &bus, const QString &portName = PortName);
    ~LoopbackInstrument();

    InstrumentEmulator emulator;

private:
    LoopbackBus &m_bus;
    QString m_portName;
};
