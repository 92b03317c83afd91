#pragma once

#include "midi/ports/MidiPortBackend.h"

#include <QObject>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class RtMidiIn;
class RtMidiOut;

// The port layer's client over RtMidi: ALSA on Linux, CoreMIDI on
// macOS, the Windows multimedia interface on Windows. RtMidi reads input on
// threads of its own; each message is handed to the GUI thread before
// anything looks at it.
class RtMidiBackend final : public MidiPortBackend {
public:
    // The client of the RtMidi interface of that name ("alsa", "core",
    // "winmm"), or without a name of the platform's own one. Null when no
    // MIDI client can be made.
    static std::unique_ptr<RtMidiBackend> create(const QByteArray &apiName = {});

    ~RtMidiBackend() override;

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
    struct Input {
        RtMidiBackend *owner = nullptr;
        MidiInputRole role = MidiInputRole::Instrument;
        std::unique_ptr<RtMidiIn> port;
    };

    explicit RtMidiBackend(int api);
    std::unique_ptr<RtMidiIn> newInput(const QString &clientName, Input &input);
    std::unique_ptr<RtMidiOut> newOutput(const QString &clientName);
    Input &input(MidiInputRole role) { return m_inputs[static_cast<size_t>(role)]; }

    static void received(double timeStamp, std::vector<unsigned char> *message, void *input);
    template <typename Port>
    void watchErrors(Port &port);

    int m_api;
    std::atomic<bool> m_failed = false;
    QObject m_context; // deliveries still queued die with the client
    std::array<Input, 3> m_inputs; // the instrument's is made with the client and lists the sources
    std::unique_ptr<RtMidiOut> m_output; // made with the client; lists the destinations
    std::unique_ptr<RtMidiOut> m_virtualOutput;
};
