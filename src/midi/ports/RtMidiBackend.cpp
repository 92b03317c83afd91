/*
 * Implements MidiPortBackend over RtMidi. One RtMidiClient holds three input objects indexed by
 * MidiInputRole, the instrument output and the virtual output. The constructor makes the
 * instrument input and output, and these also list sources and destinations, so create returns
 * null when either cannot be made. RtMidi errors reach a callback that sets m_failed; each call
 * clears the flag before acting and reads it afterwards. Input arrives on RtMidi's thread in
 * received and is queued to m_context's thread, where deliver runs.
 */
#include "midi/ports/RtMidiBackend.h"

#include "midi/ports/PortNames.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QtGlobal>

#include <rtmidi/RtMidi.h>

#include <array>
#include <atomic>
#include <vector>

namespace {

std::string text(const QString &s)
{
    return s.toStdString();
}

RtMidi::Api chosenApi(const QByteArray &name)
{
    // An unknown name gives UNSPECIFIED, which create turns into null.
    if (!name.isEmpty())
        return RtMidi::getCompiledApiByName(name.toStdString());
#if defined(Q_OS_WIN)
    return RtMidi::WINDOWS_MM;
#elif defined(Q_OS_MACOS)
    return RtMidi::MACOSX_CORE;
#else
    return RtMidi::LINUX_ALSA;
#endif
}

// Position of the port of that name in the object's own list, or -1.
template <typename Port>
int portIndex(Port &port, const QString &name)
{
    // The port is found by name in a fresh listing, so a list that changed since it was last read
    // still opens the named port.
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        if (QString::fromStdString(port.getPortName(i)) == name)
            return static_cast<int>(i);
    }
    return -1;
}

template <typename Port>
QStringList portNames(Port *port)
{
    QStringList names;
    // A port object that was never made lists nothing.
    if (!port)
        return names;
    const unsigned count = port->getPortCount();
    for (unsigned i = 0; i < count; ++i)
        names.append(QString::fromStdString(port->getPortName(i)));
    return names;
}

class RtMidiClient final : public MidiPortBackend {
public:
    explicit RtMidiClient(RtMidi::Api api) : m_api(api)
    {
        // Made off the GUI thread at start-up: hand-overs still belong there.
        if (QCoreApplication *app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread())
            m_context.moveToThread(app->thread());
        // Each slot's role equals its index, so the array follows the MidiInputRole values. owner
        // and role let the static callback find its client from the user-data pointer.
        for (size_t i = 0; i < m_inputs.size(); ++i) {
            m_inputs[i].owner = this;
            m_inputs[i].role = static_cast<MidiInputRole>(i);
        }
        // The instrument input and the output list the ports too: no client is
        // kept for listing alone.
        Input &instrument = input(MidiInputRole::Instrument);
        // An error reported through the callback while listing counts as a failed client, and the
        // input is dropped.
        m_failed = false;
        instrument.port = newInput(PortNames::EditorClient, instrument);
        if (instrument.port)
            instrument.port->getPortCount();
        if (m_failed)
            instrument.port.reset();
        // The output is made only after the input works, and without an output the input is
        // dropped too. So when made() is false, neither object remains.
        if (instrument.port)
            m_output = newOutput(PortNames::EditorClient);
        if (!m_output)
            instrument.port.reset();
    }

    bool made() const { return m_output != nullptr; }

    QStringList inputPortNames() override { return portNames(input(MidiInputRole::Instrument).port.get()); }

    QStringList outputPortNames() override { return portNames(m_output.get()); }

    bool openInput(MidiInputRole role, const QString &portName) override
    {
        // The same RtMidiIn object is reused after closing, keeping its callback.
        closeInput(role);
        Input &in = input(role);
        // A role other than the instrument's gets its object on first open.
        if (!in.port)
            in.port = newInput(PortNames::EditorClient, in);
        if (!in.port)
            return false;
        const int index = portIndex(*in.port, portName);
        if (index < 0)
            return false;
        m_failed = false;
        // The editor's own end is named Keyboard In for the controller and Instrument In
        // otherwise.
        in.port->openPort(static_cast<unsigned>(index),
                          text(role == MidiInputRole::Controller ? PortNames::KeyboardIn : PortNames::InstrumentIn));
        return !m_failed && in.port->isPortOpen();
    }

    void closeInput(MidiInputRole role) override
    {
        Input &in = input(role);
        if (in.port && in.port->isPortOpen())
            in.port->closePort();
    }

    bool openOutput(const QString &portName) override
    {
        closeOutput();
        // This relies on m_output existing, which is the case for every client create returns.
        const int index = portIndex(*m_output, portName);
        if (index < 0)
            return false;
        m_failed = false;
        m_output->openPort(static_cast<unsigned>(index), text(PortNames::InstrumentOut));
        return !m_failed && m_output->isPortOpen();
    }

    void closeOutput() override
    {
        if (m_output && m_output->isPortOpen())
            m_output->closePort();
    }

    // RtMidi cannot tell whether the other end is still there.
    bool inputConnected(MidiInputRole role) override
    {
        // Only this end's open state is reported.
        const Input &in = input(role);
        return in.port && in.port->isPortOpen();
    }

    bool outputConnected() override { return m_output && m_output->isPortOpen(); }

    bool send(const QByteArray &message) override
    {
        // An empty message or a closed output gives false without sending.
        if (!m_output || !m_output->isPortOpen() || message.isEmpty())
            return false;
        m_failed = false;
        m_output->sendMessage(reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()));
        return !m_failed;
    }

    bool openVirtualPorts() override
    {
        // Reopening replaces any previous virtual ports.
        closeVirtualPorts();
        m_failed = false;
        // The virtual output is a separate RtMidiOut client of its own name.
        m_virtualOutput = newOutput(PortNames::VirtualOutput);
        if (m_virtualOutput)
            m_virtualOutput->openVirtualPort(text(PortNames::VirtualOutput));
        Input &in = input(MidiInputRole::Virtual);
        in.port = newInput(PortNames::VirtualInput, in);
        if (in.port)
            in.port->openVirtualPort(text(PortNames::VirtualInput));
        // Returns true only when both objects exist and no error was reported.
        return !m_failed && m_virtualOutput && in.port;
    }

    void closeVirtualPorts() override
    {
        // Destroying the objects closes the virtual ports.
        m_virtualOutput.reset();
        input(MidiInputRole::Virtual).port.reset();
    }

    bool sendVirtual(const QByteArray &message) override
    {
        // No open-state check is made here: the object exists only after openVirtualPort was
        // called on it.
        if (!m_virtualOutput || message.isEmpty())
            return false;
        m_failed = false;
        m_virtualOutput->sendMessage(reinterpret_cast<const unsigned char *>(message.constData()),
                                     size_t(message.size()));
        return !m_failed;
    }

private:
    struct Input {
        RtMidiClient *owner = nullptr;
        MidiInputRole role = MidiInputRole::Instrument;
        std::unique_ptr<RtMidiIn> port;
    };

    // The role's value is the index and must be 0, 1 or 2.
    Input &input(MidiInputRole role) { return m_inputs[static_cast<size_t>(role)]; }

    // Errors come back through the callback instead of exceptions, so that a
    // failed call can be answered with false.
    template <typename Port>
    void watchErrors(Port &port)
    {
        // The callback receives this client as user data.
        port.setErrorCallback(
            [](RtMidiError::Type, const std::string &message, void *client) {
                static_cast<RtMidiClient *>(client)->m_failed = true;
                qWarning("MIDI: %s", message.c_str());
            },
            this);
    }

    std::unique_ptr<RtMidiIn> newInput(const QString &clientName, Input &input)
    {
        try {
            // The RtMidiIn constructor throws RtMidiError on failure, and that failure is answered
            // with null.
            auto port = std::make_unique<RtMidiIn>(m_api, text(clientName));
            watchErrors(*port);
            // Sysex and timing clock are wanted; active sensing is not.
            port->ignoreTypes(false, false, true);
#if defined(Q_OS_WIN)
            // On Windows, four buffers of 65536 bytes each are used for incoming data.
            port->setBufferSize(65536, 4);
#endif
            // The user data is the slot's address inside m_inputs, which stays put for the
            // client's life.
            port->setCallback(&RtMidiClient::received, &input);
            return port;
        } catch (const RtMidiError &) {
            return nullptr;
        }
    }

    std::unique_ptr<RtMidiOut> newOutput(const QString &clientName)
    {
        try {
            auto port = std::make_unique<RtMidiOut>(m_api, text(clientName));
            watchErrors(*port);
            return port;
        } catch (const RtMidiError &) {
            return nullptr;
        }
    }

    static void received(double, std::vector<unsigned char> *message, void *input)
    {
        // Runs on RtMidi's thread: copy the bytes and hand them to the GUI thread.
        auto *in = static_cast<Input *>(input);
        // The bytes are copied, because the vector belongs to RtMidi and the message is read later
        // on another thread.
        const QByteArray bytes(reinterpret_cast<const char *>(message->data()), static_cast<qsizetype>(message->size()));
        RtMidiClient *owner = in->owner;
        const MidiInputRole role = in->role;
        // Role and bytes are captured by value, and the owner by pointer.
        QMetaObject::invokeMethod(
            &owner->m_context, [owner, role, bytes] { owner->deliver(role, bytes); }, Qt::QueuedConnection);
    }

    RtMidi::Api m_api;
    // Written by the error callback and read after each RtMidi call.
    std::atomic<bool> m_failed = false;
    QObject m_context; // deliveries still queued die with the client
    std::array<Input, 3> m_inputs; // the instrument's is made with the client and lists the sources
    std::unique_ptr<RtMidiOut> m_output; // made with the client; lists the destinations
    // Null until openVirtualPorts makes it.
    std::unique_ptr<RtMidiOut> m_virtualOutput;
};

}

namespace RtMidiBackend {

std::unique_ptr<MidiPortBackend> create(const QByteArray &apiName)
{
    const RtMidi::Api api = chosenApi(apiName);
    // An unknown or uncompiled interface name ends here.
    if (api == RtMidi::UNSPECIFIED)
        return nullptr;
    auto client = std::make_unique<RtMidiClient>(api);
    // Without the instrument input and output the client is useless, so null is returned.
    if (!client->made())
        return nullptr;
    return client;
}

}
