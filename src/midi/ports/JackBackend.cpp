#include "midi/ports/JackBackend.h"

#include "midi/ports/PortNames.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <jack/jack.h>
#include <jack/midiport.h>

#include <cerrno>

namespace {

const char *const InstrumentInLabel = "Instrument In";
const char *const KeyboardInLabel = "Keyboard In";
const char *const InstrumentOutLabel = "Instrument Out";

// Room for what arrives between two turns of the GUI thread's event loop
// and for what the editor queues faster than the wire carries it.
constexpr size_t ReceiveRoom = 1 << 20;
constexpr size_t SendRoom = 1 << 18;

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

}

std::unique_ptr<JackBackend> JackBackend::create()
{
    jack_status_t status;
    jack_client_t *client = jack_client_open(PortNames::EditorClient.toUtf8().constData(), JackNoStartServer, &status);
    if (!client)
        return nullptr;
    std::unique_ptr<JackBackend> backend(new JackBackend(client));
    if (!backend->start())
        return nullptr;
    return backend;
}

JackBackend::JackBackend(jack_client_t *client) : m_client(client)
{
    // Made off the GUI thread at start-up: hand-overs still belong there.
    if (QCoreApplication *app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread())
        m_context.moveToThread(app->thread());
    m_ownPrefix = QString::fromUtf8(jack_get_client_name(m_client)) + QLatin1Char(':');
}

bool JackBackend::start()
{
    m_received = jack_ringbuffer_create(ReceiveRoom);
    m_output.queue = jack_ringbuffer_create(SendRoom);
    m_virtualOut.queue = jack_ringbuffer_create(SendRoom);
    if (!m_received || !m_output.queue || !m_virtualOut.queue)
        return false;
    m_largestEvent = jack_port_type_get_buffer_size(m_client, JACK_DEFAULT_MIDI_TYPE);
    m_inputs[roleIndex(MidiInputRole::Instrument)] =
        jack_port_register(m_client, InstrumentInLabel, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    m_inputs[roleIndex(MidiInputRole::Controller)] =
        jack_port_register(m_client, KeyboardInLabel, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    m_output.port = jack_port_register(m_client, InstrumentOutLabel, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!m_inputs[0] || !m_inputs[1] || !m_output.port)
        return false;
    jack_set_process_callback(m_client, &JackBackend::process, this);
    jack_on_shutdown(m_client, &JackBackend::serverGone, this);
    return jack_activate(m_client) == 0;
}

JackBackend::~JackBackend()
{
    jack_deactivate(m_client);
    jack_client_close(m_client);
    for (jack_ringbuffer_t *ring : {m_received, m_output.queue, m_virtualOut.queue}) {
        if (ring)
            jack_ringbuffer_free(ring);
    }
}

QStringList JackBackend::ports(unsigned long flags)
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

// The editor's inputs listen to the others' outputs and the other way round.
QStringList JackBackend::inputPortNames()
{
    return ports(JackPortIsOutput);
}

QStringList JackBackend::outputPortNames()
{
    return ports(JackPortIsInput);
}

// Leaves the port connected to the other port alone; false when that port
// is not there or the server refused.
bool JackBackend::connectOnly(jack_port_t *port, const QString &other, bool fromOther)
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

bool JackBackend::openInput(MidiInputRole role, const QString &portName)
{
    const size_t i = roleIndex(role);
    m_sources[i].clear();
    if (!connectOnly(m_inputs[i], portName, true))
        return false;
    m_sources[i] = portName;
    return true;
}

void JackBackend::closeInput(MidiInputRole role)
{
    const size_t i = roleIndex(role);
    if (!m_serverGone && m_inputs[i] && role != MidiInputRole::Virtual)
        jack_port_disconnect(m_client, m_inputs[i]);
    m_sources[i].clear();
}

bool JackBackend::openOutput(const QString &portName)
{
    m_destination.clear();
    if (!connectOnly(m_output.port, portName, false))
        return false;
    m_destination = portName;
    return true;
}

void JackBackend::closeOutput()
{
    if (!m_serverGone)
        jack_port_disconnect(m_client, m_output.port);
    m_destination.clear();
}

bool JackBackend::inputConnected(MidiInputRole role)
{
    const size_t i = roleIndex(role);
    return !m_serverGone && !m_sources[i].isEmpty()
        && jack_port_connected_to(m_inputs[i], m_sources[i].toUtf8().constData());
}

bool JackBackend::outputConnected()
{
    return !m_serverGone && !m_destination.isEmpty()
        && jack_port_connected_to(m_output.port, m_destination.toUtf8().constData());
}

bool JackBackend::enqueue(Outgoing &out, const QByteArray &message)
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

bool JackBackend::send(const QByteArray &message)
{
    return !m_destination.isEmpty() && enqueue(m_output, message);
}

bool JackBackend::openVirtualPorts()
{
    if (m_serverGone)
        return false;
    if (!m_virtualOutput)
        m_virtualOutput = jack_port_register(m_client, PortNames::VirtualOutput.toUtf8().constData(),
                                             JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!m_virtualInput)
        m_virtualInput = jack_port_register(m_client, PortNames::VirtualInput.toUtf8().constData(),
                                            JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    m_virtualOut.port = m_virtualOutput;
    m_inputs[roleIndex(MidiInputRole::Virtual)] = m_virtualInput;
    return m_virtualOutput && m_virtualInput;
}

// The ports stay registered (unregistering races JACK's thread); they fall
// silent and go with the client.
void JackBackend::closeVirtualPorts()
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

bool JackBackend::sendVirtual(const QByteArray &message)
{
    return enqueue(m_virtualOut, message);
}

// JACK's process thread: every event of every input into the receive ring,
// as it came; whatever is queued for the outputs into their buffers.
int JackBackend::process(jack_nframes_t frames, void *backend)
{
    auto *self = static_cast<JackBackend *>(backend);
    for (size_t role = 0; role < self->m_inputs.size(); ++role)
        self->readInput(role, frames);
    writeOutput(self->m_output, frames);
    writeOutput(self->m_virtualOut, frames);
    return 0;
}

void JackBackend::readInput(size_t role, jack_nframes_t frames)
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

void JackBackend::writeOutput(Outgoing &out, jack_nframes_t frames)
{
    jack_port_t *port = out.port;
    if (!port)
        return;
    void *buffer = jack_port_get_buffer(port, frames);
    jack_midi_clear_buffer(buffer);
    bool first = true;
    Length length;
    while (jack_ringbuffer_peek(out.queue, reinterpret_cast<char *>(&length), sizeof length) == sizeof length
           && jack_ringbuffer_read_space(out.queue) >= sizeof length + length) {
        jack_midi_data_t *room = jack_midi_event_reserve(buffer, 0, length);
        if (!room && !first)
            return; // the rest goes out in the next period
        jack_ringbuffer_read_advance(out.queue, sizeof length);
        if (room)
            jack_ringbuffer_read(out.queue, reinterpret_cast<char *>(room), length);
        else
            jack_ringbuffer_read_advance(out.queue, length); // larger than a period can carry
        first = false;
    }
}

void JackBackend::serverGone(void *backend)
{
    static_cast<JackBackend *>(backend)->m_serverGone = true;
}

// GUI thread: delivers every event in the ring, one message per event.
void JackBackend::takeReceived()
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
