/*
 * Keeps one process-wide port client and connects the editor's saved ports through it.
 * Initialize_MIDI takes the client, routes its input by role, installs it as MidiWire's output,
 * reopens the saved ports by name and starts a one-shot search a second later. The index globals
 * select entries in the offered port tables, and the ACTIVATE functions turn an index into an open
 * port and record its name. KillMIDI stops the search, removes the output and closes every port
 * and the client. Received instrument bytes and the poll request leave through hooks set with
 * setReceiver and setPoll.
 */
#include "midi/ports/MIDI_Port_Module.h"

#include "app/core/Declaration_Module.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/MidiPortTables.h"
#include "midi/core/MidiWire.h"
#include "midi/ports/MidiThru.h"
#include "midi/ports/PortNames.h"
#include "ui/core/UserInteraction.h"

#include <QTimer>
#include <QtGlobal>

using namespace MIDI_Module;

namespace MIDI_Port_Module {

namespace {

std::unique_ptr<MidiPortBackend> portClient;
std::unique_ptr<QTimer> searchTimer;
MidiThru::VirtualInput virtualInput;
bool noClientShown = false;

std::function<void(const QByteArray &)> receiverHook;
std::function<void()> pollHook;

// Drops every name PortNames::isOwnPort accepts and keeps the platform's order, so indexes refer
// to this filtered list.
QStringList offeredPorts(const QStringList &all)
{
    QStringList offered;
    for (const QString &name : all) {
        if (!PortNames::isOwnPort(name))
            offered.append(name);
    }
    return offered;
}

void passOn(const QByteArray &message)
{
    // An empty result from a thru filter is not sent.
    if (!message.isEmpty())
        MidiWire::send(message);
}

void routeInput(MidiInputRole role, const QByteArray &message)
{
    // Instrument bytes go unchanged to the receiver hook and are dropped while none is set;
    // controller and virtual bytes pass through the thru filters and out through MidiWire.
    switch (role) {
    case MidiInputRole::Instrument:
        if (receiverHook)
            receiverHook(message);
        return;
    case MidiInputRole::Controller:
        passOn(MidiThru::fromController(message, ClockOn));
        return;
    case MidiInputRole::Virtual:
        passOn(virtualInput.take(message, ClockOn, VsysexOn));
        return;
    }
}

// The last index whose name is the saved one, or -1.
int savedIndex(const QStringList &names, const QString &saved)
{
    // When several ports share the name the later one wins; for example names A, B, A with saved A
    // give 2. An empty saved name gives -1 even if a port has an empty name.
    return saved.isEmpty() ? -1 : int(names.lastIndexOf(saved));
}

// Opens the role's port at the index; the name is remembered only when the
// port really opened. An index outside the tables changes nothing.
void activateInput(MidiInputRole role, int index, QString &savedName)
{
    if (!portClient || index >= MIDIPORT_IN_NAME.size())
        return;
    // The role is closed before the index is checked, so an index of -1 disconnects it.
    portClient->closeInput(role);
    if (index < 0)
        return;
    const QString name = MIDIPORT_IN_NAME.at(index);
    if (portClient->openInput(role, name))
        savedName = name;
}

}

void Initialize_MIDI(std::unique_ptr<MidiPortBackend> client)
{
    Declaration_Module::ReadWriteMIDI(QStringLiteral("R"));
    portClient = std::move(client);
    // Without a client the notice is shown once per run; later calls without one return quietly.
    if (!portClient) {
        if (noClientShown)
            return;
        UserInteraction::current().tell(NoClientText);
        noClientShown = true;
        return;
    }
    portClient->setInputHandler(routeInput);
    portClient->openVirtualPorts();
    // The lambda reads portClient at each send, so it answers false once the client is gone.
    MidiWire::setOutput([](const QByteArray &message) { return portClient && portClient->send(message); });

    GetDeviceNames();
    // Indexes are looked up only after GetDeviceNames has filled the tables they point into.
    MIDI_IN_NUMBER = savedIndex(MIDIPORT_IN_NAME, MIDI_IN_STRING);
    MIDI_KBD_NUMBER = savedIndex(MIDIPORT_IN_NAME, MIDI_KBD_STRING);
    MIDI_OUT_NUMBER = savedIndex(MIDIPORT_OUT_NAME, MIDI_OUT_STRING);
    // Only roles whose saved name is listed are activated; the others stay closed with an index of
    // -1.
    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_ACTIVATE();

    searchTimer = std::make_unique<QTimer>();
    // A single shot: the search runs once, a second after start, and SearchForIF hands out this
    // timer.
    searchTimer->setSingleShot(true);
    searchTimer->setInterval(1000);
    QObject::connect(searchTimer.get(), &QTimer::timeout, SearchForIF_Action);
    searchTimer->start();
}

void KillMIDI()
{
    Declaration_Module::ReadWriteMIDI(QStringLiteral("W"));
    // The timer goes first so a pending search cannot run while the client is being closed.
    searchTimer.reset();
    MidiWire::setOutput({});
    if (!portClient)
        return;
    MIDI_IN_DEACTIVATE();
    MIDI_OUT_DEACTIVATE();
    MIDI_KBD_DEACTIVATE();
    portClient->closeVirtualPorts();
    portClient.reset();
}

void GetDeviceNames()
{
    if (!portClient)
        return;
    MIDIPORT_OUT_NAME = offeredPorts(portClient->outputPortNames());
    MIDIPORT_IN_NAME = offeredPorts(portClient->inputPortNames());
}

void MIDI_IN_ACTIVATE()
{
    activateInput(MidiInputRole::Instrument, MIDI_IN_NUMBER, MIDI_IN_STRING);
}

void MIDI_KBD_ACTIVATE()
{
    activateInput(MidiInputRole::Controller, MIDI_KBD_NUMBER, MIDI_KBD_STRING);
}

void MIDI_OUT_ACTIVATE()
{
    if (!portClient || MIDI_OUT_NUMBER >= MIDIPORT_OUT_NAME.size())
        return;
    portClient->closeOutput();
    if (MIDI_OUT_NUMBER < 0)
        return;
    const QString name = MIDIPORT_OUT_NAME.at(MIDI_OUT_NUMBER);
    if (portClient->openOutput(name))
        MIDI_OUT_STRING = name;
}

void MIDI_IN_DEACTIVATE()
{
    if (portClient)
        portClient->closeInput(MidiInputRole::Instrument);
}

void MIDI_KBD_DEACTIVATE()
{
    if (portClient)
        portClient->closeInput(MidiInputRole::Controller);
}

void MIDI_OUT_DEACTIVATE()
{
    if (portClient)
        portClient->closeOutput();
}

bool SendVirtual(const QByteArray &message)
{
    return portClient && portClient->sendVirtual(message);
}

QTimer *SearchForIF()
{
    return searchTimer.get();
}

void SearchForIF_Action()
{
    if (Declaration_Module::offline || !portClient)
        return;
    // Inputs are scanned from the end and outputs from the start, so the last instrument input and
    // the first instrument output are taken; with instrument inputs at 1 and 3, index 3 opens.
    for (int i = MIDIPORT_IN_NAME.size() - 1; i >= 0; --i) {
        if (PortNames::isInstrumentPort(MIDIPORT_IN_NAME.at(i))) {
            MIDI_IN_NUMBER = i;
            MIDI_IN_ACTIVATE();
            break;
        }
    }
    for (int i = 0; i < MIDIPORT_OUT_NAME.size(); ++i) {
        if (PortNames::isInstrumentPort(MIDIPORT_OUT_NAME.at(i))) {
            MIDI_OUT_NUMBER = i;
            MIDI_OUT_ACTIVATE();
            // Poll runs once an output index is found, whether or not the open succeeded; with no
            // instrument output there is no poll.
            Poll();
            return;
        }
    }
}

void Poll()
{
    if (pollHook)
        pollHook();
}

MidiPortBackend *client()
{
    return portClient.get();
}

void setReceiver(std::function<void(const QByteArray &)> receiver)
{
    receiverHook = std::move(receiver);
}

void setPoll(std::function<void()> poll)
{
    pollHook = std::move(poll);
}

}
