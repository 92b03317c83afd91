/*
 * Joins the emulator to a loopback bus under one port name, in both directions, and removes that
 * port on destruction.
 */
#include "LoopbackInstrument.h"

LoopbackInstrument::LoopbackInstrument(LoopbackBus &bus, const QString &portName) : m_bus(bus), m_portName(portName)
{
    m_bus.addSource(m_portName);
    m_bus.addDestination(m_portName, [this](const QByteArray &message) { emulator.receive(message); });
    emulator.setSender([this](const QByteArray &message) { m_bus.emitFrom(m_portName, message); });
}

LoopbackInstrument::~LoopbackInstrument()
{
    m_bus.removePort(m_portName);
}
