#pragma once

#include "midi/ports/MidiPortBackend.h"

#include <QObject>

#include <jack/ringbuffer.h>
#include <jack/types.h>

#include <array>
#include <atomic>
#include <memory>

// The port layer's client on JACK, through libjack itself: one client with
// every port of the editor ("Instrument In", "Keyboard In", "Instrument
// Out" and the two virtual ports). Each JACK event is handed to the GUI
// thread exactly as it arrived, never joined to another, so an unfinished
// sysex cannot hold back what follows it. Bytes cross between JACK's
// process thread and the GUI thread through lock-free ring buffers.
class JackBackend final : public MidiPortBackend {
public:
    // Null when no JACK server answers (none is started).
    static std::unique_ptr<JackBackend> create();

    ~JackBackend() override;

    QStringList inputPortNames() override;
    QStringList outputPortNames() override;
    bool openInput(MidiInputRole role, const QString &portName) override;
    void closeInput(MidiInputRole role) override;
    bool openOutput(const QString &portName) override;
    void closeOutput() override;
    bool inputConnected(MidiInputRole role) override;
    bool outputConnected() override;
    bool send(const QByteArray &message) override;
    bool openVirtualPorts() override;
    void closeVirtualPorts() override;
    bool sendVirtual(const QByteArray &message) override;

private:
    // What goes out of one of the editor's output ports.
    struct Outgoing {
        std::atomic<jack_port_t *> port = nullptr;
        jack_ringbuffer_t *queue = nullptr;
    };

    explicit JackBackend(jack_client_t *client);
    bool start();
    QStringList ports(unsigned long flags);
    bool connectOnly(jack_port_t *port, const QString &other, bool fromOther);
    bool enqueue(Outgoing &out, const QByteArray &message);
    void takeReceived();

    static int process(jack_nframes_t frames, void *backend);
    void readInput(size_t role, jack_nframes_t frames);
    static void writeOutput(Outgoing &out, jack_nframes_t frames);
    static void serverGone(void *backend);

    jack_client_t *m_client;
    QString m_ownPrefix; // "<client name>:"
    std::array<std::atomic<jack_port_t *>, 3> m_inputs {};
    std::array<QString, 3> m_sources; // what each input is connected to
    jack_port_t *m_virtualInput = nullptr;  // kept registered once made
    jack_port_t *m_virtualOutput = nullptr;
    Outgoing m_output;
    Outgoing m_virtualOut;
    QString m_destination;
    size_t m_largestEvent = 0;
    jack_ringbuffer_t *m_received = nullptr;
    std::atomic<bool> m_takeQueued = false;
    std::atomic<bool> m_dropped = false;
    std::atomic<bool> m_serverGone = false;
    QObject m_context; // lives on the GUI thread; queued hand-overs die with the client
};
