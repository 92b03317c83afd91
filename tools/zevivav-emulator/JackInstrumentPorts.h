#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class RtMidiIn;
class RtMidiOut;

// The test instrument's own MIDI ports on a real MIDI system: a client named
// "Zevivav 6" with one input and one output, as the instrument shows itself.
class JackInstrumentPorts {
public:
    using Receiver = std::function<void(const QByteArray &message)>;

    static inline const std::string ClientName = "Zevivav 6";
    static inline const std::string PortName = "Zevivav 6 MIDI 1";

    // api: "jack" or "alsa". Received messages reach the receiver on the
    // thread that made the ports.
    JackInstrumentPorts(const QString &api, Receiver receiver);
    ~JackInstrumentPorts();

    bool isOpen() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    bool send(const QByteArray &message);
    // The ports leave the MIDI system, as when the instrument is switched
    // off, and come back under the same names with no connection.
    void closePorts();
    bool openPorts();

private:
    static void received(double timeStamp, std::vector<unsigned char> *message, void *ports);

    Receiver m_receiver;
    QString m_error;
    QObject m_context;
    std::unique_ptr<RtMidiIn> m_input;
    std::unique_ptr<RtMidiOut> m_output;
};
