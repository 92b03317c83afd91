/*
 * Opens the instrument's input and output as virtual RtMidi ports and passes each received message
 * to the receiver through a queued call. Any RtMidiError while making or opening them is kept as
 * the error text, which makes isOpen false.
 */
#include "JackInstrumentPorts.h"

#include <rtmidi/RtMidi.h>

JackInstrumentPorts::JackInstrumentPorts(const QString &api, Receiver receiver) : m_receiver(std::move(receiver))
{
    const RtMidi::Api chosen = RtMidi::getCompiledApiByName(api.toStdString());
    try {
        m_input = std::make_unique<RtMidiIn>(chosen, ClientName);
        // Sysex and timing messages are delivered; only active sensing is dropped.
        m_input->ignoreTypes(false, false, true);
        m_input->setCallback(&JackInstrumentPorts::received, this);
        m_output = std::make_unique<RtMidiOut>(chosen, ClientName);
    } catch (const RtMidiError &e) {
        m_error = QString::fromStdString(e.getMessage());
        return;
    }
    openPorts();
}

JackInstrumentPorts::~JackInstrumentPorts() = default;

void JackInstrumentPorts::received(double, std::vector<unsigned char> *message, void *ports)
{
    auto *self = static_cast<JackInstrumentPorts *>(ports);
    const QByteArray bytes(reinterpret_cast<const char *>(message->data()), qsizetype(message->size()));
    // This runs on RtMidi's thread; the bytes are copied and handed to m_context, so the receiver
    // runs on the thread that made the ports.
    QMetaObject::invokeMethod(
        &self->m_context, [self, bytes] { self->m_receiver(bytes); }, Qt::QueuedConnection);
}

void JackInstrumentPorts::closePorts()
{
    if (!m_input || !m_output)
        return;
    m_input->closePort();
    m_output->closePort();
}

bool JackInstrumentPorts::openPorts()
{
    if (!m_input || !m_output)
        return false;
    try {
        // Input first; an error on either is kept and gives false.
        m_input->openVirtualPort(PortName);
        m_output->openVirtualPort(PortName);
        return true;
    } catch (const RtMidiError &e) {
        m_error = QString::fromStdString(e.getMessage());
        return false;
    }
}

bool JackInstrumentPorts::send(const QByteArray &message)
{
    if (!m_output)
        return false;
    try {
        m_output->sendMessage(reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()));
        return true;
    } catch (const RtMidiError &) {
        return false;
    }
}
