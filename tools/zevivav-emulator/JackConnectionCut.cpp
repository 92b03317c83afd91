/*
 * Cuts and restores the connections into the instrument's MIDI input through its own JACK client:
 * cut records each source-to-input pair it actually disconnected, and reconnect makes those pairs
 * again and forgets them. open must come first; without a client cut returns false and nothing is
 * recorded.
 */
#include "JackConnectionCut.h"

#include "JackInstrumentPorts.h"

#include <jack/jack.h>

#include <string>

void JackConnectionCut::open()
{
    // With JackNoStartServer no server is started when none runs, and m_client stays null.
    m_client = jack_client_open("Zevivav 6 test patchbay", JackNoStartServer, nullptr);
}

JackConnectionCut::~JackConnectionCut()
{
    if (m_client)
        jack_client_close(m_client);
}

bool JackConnectionCut::cut()
{
    m_cut.clear();
    if (!m_client)
        return false;
    // The instrument's input under any client name JACK gave it ("Zevivav 6",
    // "Zevivav 6-01", ...).
    const std::string pattern =
        '^' + JackInstrumentPorts::ClientName + "(-[0-9]+)?:" + JackInstrumentPorts::PortName + '$';
    const char **inputs = jack_get_ports(m_client, pattern.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
    if (!inputs)
        return false;
    for (const char **input = inputs; *input; ++input) {
        const char **sources = jack_port_get_all_connections(m_client, jack_port_by_name(m_client, *input));
        if (!sources)
            continue;
        for (const char **source = sources; *source; ++source) {
            // Only pairs whose disconnect succeeded are recorded.
            if (jack_disconnect(m_client, *source, *input) == 0)
                m_cut.append({QByteArray(*source), QByteArray(*input)});
        }
        jack_free(sources);
    }
    jack_free(inputs);
    return !m_cut.isEmpty();
}

void JackConnectionCut::reconnect()
{
    for (const auto &[source, destination] : std::as_const(m_cut))
        jack_connect(m_client, source.constData(), destination.constData());
    m_cut.clear();
}
