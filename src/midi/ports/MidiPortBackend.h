#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Where received bytes come from.
enum class MidiInputRole {
    Instrument, // the instrument's output, read by the receive filter
    Controller, // a controller keyboard, passed on to the instrument
    Virtual     // the editor's own virtual input, for other software
};

// One MIDI client of the platform: port lists by name, one output, one input
// per role, the editor's two virtual ports. Every call and every delivered
// message happens on the GUI thread.
class MidiPortBackend {
public:
    using InputHandler = std::function<void(MidiInputRole role, const QByteArray &message)>;

    virtual ~MidiPortBackend() = default;

    // Every source and every destination of the platform, in its order.
    virtual QStringList inputPortNames() = 0;
    virtual QStringList outputPortNames() = 0;

    // Connects the role to the source of that name; false when there is none
    // or the platform refused. A previous connection of the role is closed.
    virtual bool openInput(MidiInputRole role, const QString &portName) = 0;
    virtual void closeInput(MidiInputRole role) = 0;

    virtual bool openOutput(const QString &portName) = 0;
    virtual void closeOutput() = 0;

    // Whether the role's (the output's) connection still stands. A platform
    // that cannot tell answers whether the port is open; the port layer also
    // checks that the port is still listed.
    virtual bool inputConnected(MidiInputRole role) = 0;
    virtual bool outputConnected() = 0;

    // Sends one whole message to the open output; false when none is open or
    // the platform refused it.
    virtual bool send(const QByteArray &message) = 0;

    // Waits, a quarter of a second at most, until what was sent has left the
    // output; false when it had not by then. A platform that passes each
    // message on as it is sent has nothing to wait for.
    virtual bool letOutputEmpty() { return true; }

    // How often the output's connection to its destination broke, however
    // briefly, since the client was made; it never goes down. A platform
    // that cannot tell answers 0.
    virtual int outputBreaks() const { return 0; }

    // Publishes "Zevivav 6 V-Output Port" and "Zevivav 6 V-Input Port".
    virtual bool openVirtualPorts() = 0;
    virtual void closeVirtualPorts() = 0;
    // Emits the message from the virtual output port.
    virtual bool sendVirtual(const QByteArray &message) = 0;

    void setInputHandler(InputHandler handler) { m_handler = std::move(handler); }

protected:
    void deliver(MidiInputRole role, const QByteArray &message)
    {
        if (m_handler)
            m_handler(role, message);
    }

private:
    InputHandler m_handler;
};
