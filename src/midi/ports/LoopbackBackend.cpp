/*
 * Adapts the in-memory bus to the port layer: each input role is a listener id on a bus source,
 * the output is a destination name together with the id it had when opened, and the virtual ports
 * are one source and one destination added to the bus. Received messages reach the handler through
 * deliver(), from the event loop, because the bus queues every delivery.
 */
#include "midi/ports/LoopbackBackend.h"

#include "midi/ports/PortNames.h"

LoopbackBackend::~LoopbackBackend()
{
    // Unlistening first means a delivery still queued on the bus finds no listener, so it never
    // calls into this destroyed backend.
    for (const int id : std::as_const(m_listening))
        m_bus.unlisten(id);
    closeVirtualPorts();
}

bool LoopbackBackend::openInput(MidiInputRole role, const QString &portName)
{
    // Closing first means a failed open leaves the role disconnected rather than on its old port.
    closeInput(role);
    const int id = m_bus.listen(portName, [this, role](const QByteArray &message) { deliver(role, message); });
    if (id < 0)
        return false;
    m_listening.insert(role, id);
    return true;
}

void LoopbackBackend::closeInput(MidiInputRole role)
{
    if (m_listening.contains(role))
        m_bus.unlisten(m_listening.take(role));
}

bool LoopbackBackend::openOutput(const QString &portName)
{
    // Cleared first so a refused name leaves no output open.
    m_output.clear();
    if (!m_bus.destinations().contains(portName))
        return false;
    m_output = portName;
    // For example, opened while the destination's id is 3, then removed and added again as id 4:
    // outputConnected compares 4 with 3 and answers false.
    m_outputId = m_bus.destinationId(portName);
    return true;
}

bool LoopbackBackend::send(const QByteArray &message)
{
    // Empty messages are refused before they reach the bus.
    return outputConnected() && !message.isEmpty() && m_bus.sendTo(m_output, message);
}

bool LoopbackBackend::openVirtualPorts()
{
    m_bus.addSource(PortNames::VirtualOutput);
    m_bus.addDestination(PortNames::VirtualInput,
                         [this](const QByteArray &message) { deliver(MidiInputRole::Virtual, message); });
    m_virtualPorts = true;
    return true;
}

void LoopbackBackend::closeVirtualPorts()
{
    if (!m_virtualPorts)
        return;
    m_bus.removePort(PortNames::VirtualOutput);
    m_bus.removePort(PortNames::VirtualInput);
    m_virtualPorts = false;
}

bool LoopbackBackend::sendVirtual(const QByteArray &message)
{
    return m_virtualPorts && !message.isEmpty() && m_bus.emitFrom(PortNames::VirtualOutput, message);
}
