#include "midi/ports/JackBackend.h"

#include "midi/ports/PortNames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QThread>
#include <QtGlobal>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <functional>
#include <utility>

namespace {

// Room for what arrives between two turns of the GUI thread's event loop
// and for what the editor queues faster than the wire carries it.
constexpr size_t ReceiveRoom = 1 << 20;
constexpr size_t SendRoom = 1 << 18;

// The longest the GUI thread waits for the server: for what was sent to leave
// before the output closes, or for a new connection to be in force. Either
// normally takes two or three periods.
constexpr int LongestWait = 250;

// Each message in a ring buffer: its size, then its bytes; received ones
// carry their role first.
using Length = quint32;

struct ReceivedHead {
    unsigned char role;
    Length length;
};

size_t roleIndex(MidiInputRole role)
{
    return static_cast<size_t>(role);
}

jack_port_t *registerPort(jack_client_t *client, const QString &name, unsigned long flags)
{
    return jack_port_register(client, name.toUtf8().constData(), JACK_DEFAULT_MIDI_TYPE, flags, 0);
}

class JackClient final : public MidiPortBackend {
public:
    explicit JackClient(jack_client_t *client) : m_client(client)
    {
        // Made off the GUI thread at start-up: hand-overs still belong there.
        if (QCoreApplication *app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread())
            m_context.moveToThread(app->thread());
        m_ownPrefix = QString::fromUtf8(jack_get_client_name(m_client)) + QLatin1Char(':');
    }

    ~JackClient() override
    {
        letOutputEmpty();
        jack_deactivate(m_client);
        jack_client_close(m_client);
        for (jack_ringbuffer_t *ring : {m_received, m_output.queue, m_virtualOut.queue}) {
            if (ring)
                jack_ringbuffer_free(ring);
        }
    }

    bool start()
    {
        m_received = jack_ringbuffer_create(ReceiveRoom);
        m_output.queue = jack_ringbuffer_create(SendRoom);
        m_virtualOut.queue = jack_ringbuffer_create(SendRoom);
        if (!m_received || !m_output.queue || !m_virtualOut.queue)
            return false;
        m_largestEvent = jack_port_type_get_buffer_size(m_client, JACK_DEFAULT_MIDI_TYPE);
        m_inputs[roleIndex(MidiInputRole::Instrument)] = registerPort(m_client, PortNames::InstrumentIn, JackPortIsInput);
        m_inputs[roleIndex(MidiInputRole::Controller)] = registerPort(m_client, PortNames::KeyboardIn, JackPortIsInput);
        m_output.port = registerPort(m_client, PortNames::InstrumentOut, JackPortIsOutput);
        if (!m_inputs[0] || !m_inputs[1] || !m_output.port)
            return false;
        jack_set_process_callback(m_client, &JackClient::process, this);
        jack_set_port_connect_callback(m_client, &JackClient::connectionChanged, this);
        jack_on_shutdown(m_client, &JackClient::serverGone, this);
        return jack_activate(m_client) == 0;
    }

    // The editor's inputs listen to the others' outputs and the other way round.
    QStringList inputPortNames() override { return ports(JackPortIsOutput); }

    QStringList outputPortNames() override { return ports(JackPortIsInput); }

    bool openInput(MidiInputRole role, const QString &portName) override
    {
        const size_t i = roleIndex(role);
        m_sources[i].clear();
        if (!connectOnly(m_inputs[i], portName, true))
            return false;
        m_sources[i] = portName;
        return true;
    }

    void closeInput(MidiInputRole role) override
    {
        const size_t i = roleIndex(role);
        if (!m_serverGone && m_inputs[i] && role != MidiInputRole::Virtual)
            jack_port_disconnect(m_client, m_inputs[i]);
        m_sources[i].clear();
    }

    bool openOutput(const QString &portName) override
    {
        letOutputEmpty();
        m_destination.clear();
        m_destinationPort = nullptr;
        if (!connectOnly(m_output.port, portName, false))
            return false;
        m_destination = portName;
        m_destinationPort = jack_port_by_name(m_client, portName.toUtf8().constData());
        // The server carries a new connection from a later period on; what is
        // sent before then would go nowhere.
        waitFor([this] { return outputConnected(); });
        return true;
    }

    void closeOutput() override
    {
        letOutputEmpty();
        m_destinationPort = nullptr;
        if (!m_serverGone)
            jack_port_disconnect(m_client, m_output.port);
        m_destination.clear();
    }

    bool inputConnected(MidiInputRole role) override
    {
        const size_t i = roleIndex(role);
        return !m_serverGone && !m_sources[i].isEmpty()
            && jack_port_connected_to(m_inputs[i], m_sources[i].toUtf8().constData());
    }

    bool outputConnected() override
    {
        return !m_serverGone && !m_destination.isEmpty()
            && jack_port_connected_to(m_output.port, m_destination.toUtf8().constData());
    }

    // Nothing is taken for a destination that is gone or no longer connected.
    bool send(const QByteArray &message) override
    {
        if (!outputConnected() || !enqueue(m_output, message))
            return false;
        m_outputPending = true;
        return true;
    }

    bool openVirtualPorts() override
    {
        if (m_serverGone)
            return false;
        if (!m_virtualOutput)
            m_virtualOutput = registerPort(m_client, PortNames::VirtualOutput, JackPortIsOutput);
        if (!m_virtualInput)
            m_virtualInput = registerPort(m_client, PortNames::VirtualInput, JackPortIsInput);
        m_virtualOut.port = m_virtualOutput;
        m_inputs[roleIndex(MidiInputRole::Virtual)] = m_virtualInput;
        return m_virtualOutput && m_virtualInput;
    }

    // The ports stay registered (unregistering races JACK's thread); they fall
    // silent and go with the client.
    void closeVirtualPorts() override
    {
        m_virtualOut.port = nullptr;
        m_inputs[roleIndex(MidiInputRole::Virtual)] = nullptr;
        if (m_serverGone)
            return;
        for (jack_port_t *port : {m_virtualOutput, m_virtualInput}) {
            if (port)
                jack_port_disconnect(m_client, port);
        }
    }

    bool sendVirtual(const QByteArray &message) override { return enqueue(m_virtualOut, message); }

    // Before the output is disconnected or the client closed, and when a
    // transmit ends: what was sent leaves, so the ring is empty and one more
    // period has run after the one that took the last message.
    bool letOutputEmpty() override
    {
        if (!std::exchange(m_outputPending, false))
            return true;
        const QDeadlineTimer deadline(LongestWait);
        if (!waitFor([this] { return jack_ringbuffer_read_space(m_output.queue) == 0; }, deadline))
            return false;
        // Counted at each period's end: the period that took the last message
        // may still be running, so two more ends.
        const quint64 seen = m_periods.load();
        return waitFor([this, seen] { return m_periods.load() >= seen + 2; }, deadline);
    }

    int outputBreaks() const override { return m_outputBreaks.load(); }

private:
    // What goes out of one of the editor's output ports.
    struct Outgoing {
        std::atomic<jack_port_t *> port = nullptr;
        jack_ringbuffer_t *queue = nullptr;
    };

    QStringList ports(unsigned long flags)
    {
        QStringList names;
        if (m_serverGone)
            return names;
        const char **found = jack_get_ports(m_client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
        if (!found)
            return names;
        for (const char **name = found; *name; ++name) {
            const QString port = QString::fromUtf8(*name);
            if (!port.startsWith(m_ownPrefix))
                names.append(port);
        }
        jack_free(found);
        return names;
    }

    // Leaves the port connected to the other port alone; false when that port
    // is not there or the server refused.
    bool connectOnly(jack_port_t *port, const QString &other, bool fromOther)
    {
        if (m_serverGone || !port)
            return false;
        jack_port_disconnect(m_client, port);
        const QByteArray otherName = other.toUtf8();
        if (!jack_port_by_name(m_client, otherName.constData()))
            return false;
        const char *own = jack_port_name(port);
        const int result = fromOther ? jack_connect(m_client, otherName.constData(), own)
                                     : jack_connect(m_client, own, otherName.constData());
        return result == 0 || result == EEXIST;
    }

    // Waits until the condition holds or the longest wait has passed; false then.
    bool waitFor(const std::function<bool()> &condition, const QDeadlineTimer &deadline = QDeadlineTimer(LongestWait))
    {
        while (!condition()) {
            if (m_serverGone || deadline.hasExpired())
                return false;
            QThread::msleep(1);
        }
        return true;
    }

    bool enqueue(Outgoing &out, const QByteArray &message)
    {
        const size_t size = size_t(message.size());
        if (m_serverGone || !out.port || size == 0 || size > m_largestEvent)
            return false;
        if (jack_ringbuffer_write_space(out.queue) < sizeof(Length) + size)
            return false;
        const Length length = Length(size);
        jack_ringbuffer_write(out.queue, reinterpret_cast<const char *>(&length), sizeof length);
        jack_ringbuffer_write(out.queue, message.constData(), size);
        return true;
    }

    // JACK's process thread: every event of every input into the receive ring,
    // as it came; whatever is queued for the outputs into their buffers.
    static int process(jack_nframes_t frames, void *client)
    {
        auto *self = static_cast<JackClient *>(client);
        for (size_t role = 0; role < self->m_inputs.size(); ++role)
            self->readInput(role, frames);
        // send() found the output connected, but a patchbay may have cut it
        // since: what this period carries goes nowhere.
        if (writeOutput(self->m_output, frames) && jack_port_connected(self->m_output.port) == 0)
            self->m_outputBreaks.fetch_add(1);
        writeOutput(self->m_virtualOut, frames);
        self->m_periods.fetch_add(1);
        return 0;
    }

    void readInput(size_t role, jack_nframes_t frames)
    {
        jack_port_t *port = m_inputs[role];
        if (!port)
            return;
        void *buffer = jack_port_get_buffer(port, frames);
        const jack_nframes_t count = jack_midi_get_event_count(buffer);
        bool stored = false;
        for (jack_nframes_t n = 0; n < count; ++n) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, n) != 0 || event.size == 0)
                continue;
            const ReceivedHead head {static_cast<unsigned char>(role), Length(event.size)};
            if (jack_ringbuffer_write_space(m_received) < sizeof head + event.size) {
                m_dropped = true;
                continue;
            }
            jack_ringbuffer_write(m_received, reinterpret_cast<const char *>(&head), sizeof head);
            jack_ringbuffer_write(m_received, reinterpret_cast<const char *>(event.buffer), event.size);
            stored = true;
        }
        // One hand-over at a time: the GUI thread empties the ring in one go.
        if (stored && !m_takeQueued.exchange(true))
            QMetaObject::invokeMethod(&m_context, [this] { takeReceived(); }, Qt::QueuedConnection);
    }

    // True when the period took a message.
    static bool writeOutput(Outgoing &out, jack_nframes_t frames)
    {
        jack_port_t *port = out.port;
        if (!port)
            return false;
        void *buffer = jack_port_get_buffer(port, frames);
        jack_midi_clear_buffer(buffer);
        bool first = true;
        Length length;
        while (jack_ringbuffer_peek(out.queue, reinterpret_cast<char *>(&length), sizeof length) == sizeof length
               && jack_ringbuffer_read_space(out.queue) >= sizeof length + length) {
            jack_midi_data_t *room = jack_midi_event_reserve(buffer, 0, length);
            if (!room && !first)
                return true; // the rest goes out in the next period
            jack_ringbuffer_read_advance(out.queue, sizeof length);
            if (room)
                jack_ringbuffer_read(out.queue, reinterpret_cast<char *>(room), length);
            else
                jack_ringbuffer_read_advance(out.queue, length); // larger than a period can carry
            first = false;
        }
        return !first;
    }

    // JACK's notification thread: the output's connection to its destination
    // ended, as when a patchbay re-wires it.
    static void connectionChanged(jack_port_id_t a, jack_port_id_t b, int connected, void *client)
    {
        auto *self = static_cast<JackClient *>(client);
        const jack_port_t *destination = self->m_destinationPort;
        if (connected || !destination)
            return;
        const jack_port_t *output = self->m_output.port;
        const jack_port_t *first = jack_port_by_id(self->m_client, a);
        const jack_port_t *second = jack_port_by_id(self->m_client, b);
        if ((first == output && second == destination) || (first == destination && second == output))
            self->m_outputBreaks.fetch_add(1);
    }

    static void serverGone(void *client)
    {
        static_cast<JackClient *>(client)->m_serverGone = true;
    }

    // GUI thread: delivers every event in the ring, one message per event.
    void takeReceived()
    {
        m_takeQueued = false;
        if (m_dropped.exchange(false))
            qWarning("MIDI: input came faster than it was read; some was dropped");
        // A message is taken once all of it is in the ring.
        ReceivedHead head;
        while (jack_ringbuffer_peek(m_received, reinterpret_cast<char *>(&head), sizeof head) == sizeof head
               && jack_ringbuffer_read_space(m_received) >= sizeof head + head.length) {
            jack_ringbuffer_read_advance(m_received, sizeof head);
            QByteArray message(qsizetype(head.length), Qt::Uninitialized);
            jack_ringbuffer_read(m_received, message.data(), head.length);
            deliver(static_cast<MidiInputRole>(head.role), message);
        }
    }

    jack_client_t *m_client;
    QString m_ownPrefix; // "<client name>:"
    std::array<std::atomic<jack_port_t *>, 3> m_inputs {};
    std::array<QString, 3> m_sources; // what each input is connected to
    jack_port_t *m_virtualInput = nullptr;  // kept registered once made
    jack_port_t *m_virtualOutput = nullptr;
    Outgoing m_output;
    Outgoing m_virtualOut;
    QString m_destination;
    std::atomic<jack_port_t *> m_destinationPort = nullptr; // read by the notification thread
    std::atomic<int> m_outputBreaks = 0;
    bool m_outputPending = false; // sent since the output last emptied
    std::atomic<quint64> m_periods = 0; // process periods run
    size_t m_largestEvent = 0;
    jack_ringbuffer_t *m_received = nullptr;
    std::atomic<bool> m_takeQueued = false;
    std::atomic<bool> m_dropped = false;
    std::atomic<bool> m_serverGone = false;
    QObject m_context; // lives on the GUI thread; queued hand-overs die with the client
};

}

namespace JackBackend {

std::unique_ptr<MidiPortBackend> create()
{
    jack_status_t status;
    jack_client_t *client = jack_client_open(PortNames::EditorClient.toUtf8().constData(), JackNoStartServer, &status);
    if (!client)
        return nullptr;
    auto backend = std::make_unique<JackClient>(client);
    if (!backend->start())
        return nullptr;
    return backend;
}

}
