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
    bool send(const QByteArray &message) override;
    bool openVirtualPorts() override;
    void closeVirtualPorts() override;
    bool sendVirtual(const QByteArray &message) override;

private:
    LoopbackBus &m_bus;
    QMap<MidiInputRole, int> m_listening;
    QString m_output;
    bool m_virtualPorts = false;
};
