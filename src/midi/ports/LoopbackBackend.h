#pragma once

#include "midi/ports/LoopbackBus.h"
#include "midi/ports/MidiPortBackend.h"

#include <QMap>

// The port layer's client on an in-memory bus, for tests without devices.
class LoopbackBackend final : public MidiPortBackend {
public:
    explicit LoopbackBackend(LoopbackBus &bus) : m_bus(bus) {}
    ~LoopbackBackend() override;

    QStringList inputPortNames() override { return m_bus.sources(); }
    QStringList outputPortNames() override { return m_bus.destinations(); }
    bool openInput(MidiInputRole role, const QString &portName) override;
    void closeInput(MidiInputRole role) override;
    bool openOutput(const QString &portName) override;
    void closeOutput() override { m_output.clear(); }
    bool inputConnected(MidiInputRole role) override
    {
        return m_listening.contains(role) && m_bus.isListening(m_listening.value(role));
    }
    // A connection ends with its destination, even when one of that name comes back.
    bool outputConnected() override { return !m_output.isEmpty() && m_bus.destinationId(m_output) == m_outputId; }
    bool send(const QByteArray &message) override;
    bool openVirtualPorts() override;
    void closeVirtualPorts() override;
    bool sendVirtual(const QByteArray &message) override;

private:
    LoopbackBus &m_bus;
    QMap<MidiInputRole, int> m_listening;
    QString m_output;
    int m_outputId = -1;
    bool m_virtualPorts = false;
};
