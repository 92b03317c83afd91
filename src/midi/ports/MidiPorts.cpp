/*
 * Extends the port handling with a record of what is really open: openInstrumentIn, openKeyboardIn
 * and openOutputPort hold the names actually connected and every close clears them, while the
 * saved names and index globals keep the user's choice. After Initialize_MIDI a repeating
 * one-second timer runs SearchForIF_Action on its first tick and ReconnectPorts on every later
 * one, which rereads the port lists, lets go of vanished ports and reopens the instrument's.
 * Losses of the instrument are counted across clients and flagged until both instrument ports are
 * open again. reset() returns all module state to its start and is registered with ModuleState
 * during static initialization.
 */
#include "midi/ports/MidiPorts.h"

#include "app/core/SharedState.h"
#include "core/ModuleState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "midi/ports/MidiThru.h"
#include "midi/ports/PortNames.h"
#include "ui/core/UserInteraction.h"

#include <QTimer>
#include <QtGlobal>

#include <utility>

using namespace Midi;

namespace MidiPorts {

namespace {

std::unique_ptr<MidiPortBackend> portClient;
std::unique_ptr<QTimer> searchTimer;
MidiThru::VirtualInput virtualInput;
// Set once the missing-client notice was shown; only reset() clears it.
bool noClientShown = false;
bool searchedOnce = false;
// Set by a reconnect pass that dropped an instrument port; cleared when both instrument ports are
// open again or the client is closed.
bool instrumentLost = false;
// Losses counted by reconnect passes plus the output breaks of clients already closed;
// InstrumentLosses adds the current client's.
int instrumentLosses = 0;
QString unitsNote; // which unit the search took when it found several

// The ports the roles are connected to now; empty while closed.
QString openInstrumentIn;
QString openKeyboardIn;
QString openOutputPort;

std::function<void(const QByteArray &)> receiverHook;
std::function<void()> pollHook;
// Called only when a port list really changed.
std::function<void()> portsChangedHook;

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
    if (!message.isEmpty())
        MidiWire::send(message);
}

void routeInput(MidiInputRole role, const QByteArray &message)
{
    switch (role) {
    case MidiInputRole::Instrument:
        if (receiverHook)
            receiverHook(message);
        return;
    case MidiInputRole::Controller:
        passOn(MidiThru::fromController(message, ClockThru));
        return;
    case MidiInputRole::Virtual:
        passOn(virtualInput.take(message, ClockThru, VirtualInputSysex));
        return;
    }
}

// The last index whose name is the saved one, or -1.
int savedIndex(const QStringList &names, const QString &saved)
{
    return saved.isEmpty() ? -1 : int(names.lastIndexOf(saved));
}

QString &openInput(MidiInputRole role)
{
    // Only Instrument and Controller are ever passed here; every other role maps to the
    // instrument's name.
    return role == MidiInputRole::Controller ? openKeyboardIn : openInstrumentIn;
}

void closeInputRole(MidiInputRole role)
{
    // Requires a client; every caller checks portClient first.
    portClient->closeInput(role);
    openInput(role).clear();
}

void closeOutputPort()
{
    portClient->closeOutput();
    openOutputPort.clear();
}

// Opens the role's port at the index; the name is remembered only when the
// port really opened. An index outside the tables changes nothing.
void activateInput(MidiInputRole role, int index, QString &savedName)
{
    if (!portClient || index >= InputPortNames.size())
        return;
    // Closing before the index check lets -1 disconnect the role.
    closeInputRole(role);
    if (index < 0)
        return;
    const QString name = InputPortNames.at(index);
    if (portClient->openInput(role, name)) {
        savedName = name;
        openInput(role) = name;
    }
}

bool instrumentConnected()
{
    // Both instrument ports must be open; the keyboard plays no part.
    return !openInstrumentIn.isEmpty() && !openOutputPort.isEmpty();
}

// Lets go of the connections whose port has gone; true when one of them
// was the instrument's.
bool dropVanishedPorts()
{
    bool instrument = false;
    for (const MidiInputRole role : {MidiInputRole::Instrument, MidiInputRole::Controller}) {
        const QString &name = openInput(role);
        // A role is kept only while its port is listed and the client still reports it connected;
        // losing only the keyboard is not an instrument loss.
        if (name.isEmpty() || (InputPortNames.contains(name) && portClient->inputConnected(role)))
            continue;
        closeInputRole(role);
        instrument = instrument || role == MidiInputRole::Instrument;
    }
    if (!openOutputPort.isEmpty()
        && !(OutputPortNames.contains(openOutputPort) && portClient->outputConnected())) {
        closeOutputPort();
        instrument = true;
    }
    return instrument;
}

// Stops the port search and closes every port and the client.
void closeClient()
{
    searchTimer.reset();
    if (!portClient)
        return;
    closeInputRole(MidiInputRole::Instrument);
    closeOutputPort();
    closeInputRole(MidiInputRole::Controller);
    portClient->closeVirtualPorts();
    // The count goes on with the next client.
    instrumentLosses += portClient->outputBreaks();
    portClient.reset();
    // The flag belongs to the closed client, so a new one starts without it.
    instrumentLost = false;
}

// The index to reopen for a closed instrument role: its remembered port
// when listed, else, while the instrument has not answered, the
// instrument's port by name (the last input, the first output), of the unit
// whose other port is open (`partner`) when that unit lists one.
int reopenIndex(const QStringList &names, const QString &remembered, bool lastMatch, const QString &partner)
{
    // A listed remembered name wins; off-line, an unlisted one gives -1 and no search by name is
    // made.
    const int saved = savedIndex(names, remembered);
    if (saved >= 0 || SharedState::offline)
        return saved;
    int any = -1;
    for (int n = 0; n < names.size(); ++n) {
        // With lastMatch the scan runs backwards; for four names n = 0..3 gives i = 3..0.
        const int i = lastMatch ? int(names.size()) - 1 - n : n;
        if (!PortNames::isInstrumentPort(names.at(i)))
            continue;
        // For example, with two instrument outputs and the open input's unitOf matching the
        // second, index 1 is returned; when no unit matches, the first instrument port met is
        // returned.
        if (partner.isEmpty() || PortNames::unitOf(names.at(i)) == PortNames::unitOf(partner))
            return i;
        if (any < 0)
            any = i;
    }
    return any;
}

}

void Initialize_MIDI(std::unique_ptr<MidiPortBackend> client)
{
    SharedState::ReadWriteMIDI(QStringLiteral("R"));
    portClient = std::move(client);
    if (!portClient) {
        if (noClientShown)
            return;
        UserInteraction::current().tell(NoClientText);
        noClientShown = true;
        return;
    }
    portClient->setInputHandler(routeInput);
    portClient->openVirtualPorts();
    MidiWire::setOutput([](const QByteArray &message) { return portClient && portClient->send(message); });

    GetDeviceNames();
    InstrumentInPort = savedIndex(InputPortNames, InstrumentInName);
    KeyboardInPort = savedIndex(InputPortNames, KeyboardInName);
    InstrumentOutPort = savedIndex(OutputPortNames, InstrumentOutName);
    if (InstrumentOutPort >= 0)
        MIDI_OUT_ACTIVATE();
    if (InstrumentInPort >= 0)
        MIDI_IN_ACTIVATE();
    if (KeyboardInPort >= 0)
        MIDI_KBD_ACTIVATE();

    // Cleared so the new timer's first tick searches instead of reconnecting.
    searchedOnce = false;
    searchTimer = std::make_unique<QTimer>();
    // Not single-shot: the timer fires every second until the client is closed.
    searchTimer->setInterval(1000);
    QObject::connect(searchTimer.get(), &QTimer::timeout, [] {
        // std::exchange answers the old value and sets true, so only the first tick runs the
        // search.
        if (std::exchange(searchedOnce, true))
            ReconnectPorts();
        else
            SearchForIF_Action();
    });
    searchTimer->start();
}

void KillMIDI()
{
    SharedState::ReadWriteMIDI(QStringLiteral("W"));
    MidiWire::setOutput({});
    closeClient();
}

void reset()
{
    // Only the output installed with the client is taken away.
    if (portClient)
        MidiWire::setOutput({});
    closeClient();
    // A default-constructed VirtualInput replaces the old one and whatever it held.
    virtualInput = {};
    noClientShown = false;
    searchedOnce = false;
    instrumentLost = false;
    instrumentLosses = 0;
    unitsNote.clear();
}

void GetDeviceNames()
{
    if (!portClient)
        return;
    const QStringList outputs = offeredPorts(portClient->outputPortNames());
    const QStringList inputs = offeredPorts(portClient->inputPortNames());
    // QStringList compares order and content, so a reordered list also counts as a change.
    const bool changed = outputs != OutputPortNames || inputs != InputPortNames;
    OutputPortNames = outputs;
    InputPortNames = inputs;
    if (!changed)
        return;
    // Only saved names are looked up again, so an index follows its port when the list shifts;
    // saved B in the new list B, C gives 0, and a name no longer listed gives -1.
    if (!InstrumentInName.isEmpty())
        InstrumentInPort = savedIndex(InputPortNames, InstrumentInName);
    if (!KeyboardInName.isEmpty())
        KeyboardInPort = savedIndex(InputPortNames, KeyboardInName);
    if (!InstrumentOutName.isEmpty())
        InstrumentOutPort = savedIndex(OutputPortNames, InstrumentOutName);
    if (portsChangedHook)
        portsChangedHook();
}

void MIDI_IN_ACTIVATE()
{
    activateInput(MidiInputRole::Instrument, InstrumentInPort, InstrumentInName);
}

void MIDI_KBD_ACTIVATE()
{
    activateInput(MidiInputRole::Controller, KeyboardInPort, KeyboardInName);
}

void MIDI_OUT_ACTIVATE()
{
    if (!portClient || InstrumentOutPort >= OutputPortNames.size())
        return;
    closeOutputPort();
    if (InstrumentOutPort < 0)
        return;
    const QString name = OutputPortNames.at(InstrumentOutPort);
    if (portClient->openOutput(name)) {
        InstrumentOutName = name;
        openOutputPort = name;
    }
}

void MIDI_IN_DEACTIVATE()
{
    if (portClient)
        closeInputRole(MidiInputRole::Instrument);
}

void MIDI_KBD_DEACTIVATE()
{
    if (portClient)
        closeInputRole(MidiInputRole::Controller);
}

void MIDI_OUT_DEACTIVATE()
{
    if (portClient)
        closeOutputPort();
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
    if (SharedState::offline || !portClient)
        return;
    const PortNames::InstrumentPorts found = PortNames::findInstrument(InputPortNames, OutputPortNames);
    // Knobs read from one unit and sent to another would go unnoticed:
    // the setup window says which unit is used.
    unitsNote = found.units > 1 ? QStringLiteral("%1 Zevivav 6 units found, in use:\n%2")
                                      .arg(found.units)
                                      .arg(InputPortNames.at(found.input))
                                : QString();
    // Each side is activated only when found.
    if (found.input >= 0) {
        InstrumentInPort = found.input;
        MIDI_IN_ACTIVATE();
    }
    if (found.output >= 0) {
        InstrumentOutPort = found.output;
        MIDI_OUT_ACTIVATE();
        // Poll runs once an output index is found, whether or not the open succeeded.
        Poll();
    }
}

QString UnitsNote()
{
    return unitsNote;
}

void ReconnectPorts()
{
    if (!portClient)
        return;
    // The lists are refreshed first so vanished ports are judged against the current ones.
    GetDeviceNames();
    const bool lost = dropVanishedPorts();
    if (lost) {
        instrumentLost = true;
        // One pass counts one loss, however many ports went in it.
        ++instrumentLosses;
    }
    bool reopened = false;
    if (openInstrumentIn.isEmpty()) {
        // The input uses the last match with the open output as partner; the output, handled after
        // it, uses the first match with the input, which may have opened in this same pass.
        const int index = reopenIndex(InputPortNames, InstrumentInName, true, openOutputPort);
        if (index >= 0) {
            InstrumentInPort = index;
            MIDI_IN_ACTIVATE();
        }
        // True only when the port really opened, not merely when an index was found.
        reopened = !openInstrumentIn.isEmpty();
    }
    // The keyboard is reopened only by its saved name, never by searching.
    if (openKeyboardIn.isEmpty() && !KeyboardInName.isEmpty()) {
        const int index = savedIndex(InputPortNames, KeyboardInName);
        // Never the port the instrument is heard on.
        if (index >= 0 && InputPortNames.at(index) != openInstrumentIn) {
            KeyboardInPort = index;
            MIDI_KBD_ACTIVATE();
        }
    }
    if (openOutputPort.isEmpty()) {
        const int index = reopenIndex(OutputPortNames, InstrumentOutName, false, openInstrumentIn);
        if (index >= 0) {
            InstrumentOutPort = index;
            MIDI_OUT_ACTIVATE();
        }
        reopened = reopened || !openOutputPort.isEmpty();
    }
    if (instrumentConnected())
        instrumentLost = false;
    // Once for a loss ("Not Connected", off-line), once for a return (the
    // instrument is asked to answer).
    if (lost || reopened)
        Poll();
}

bool ConnectChosenPorts()
{
    if (!portClient)
        return false;
    bool opened = false;
    // An input already open on the chosen port and still connected is not reopened.
    if (InstrumentInPort >= 0 && InstrumentInPort < InputPortNames.size()
        && (openInstrumentIn != InputPortNames.at(InstrumentInPort)
            || !portClient->inputConnected(MidiInputRole::Instrument))) {
        MIDI_IN_ACTIVATE();
        // Opened counts only activations that left a port open.
        opened = !openInstrumentIn.isEmpty();
    }
    if (InstrumentOutPort >= 0 && InstrumentOutPort < OutputPortNames.size()
        && (openOutputPort != OutputPortNames.at(InstrumentOutPort) || !portClient->outputConnected())) {
        MIDI_OUT_ACTIVATE();
        opened = opened || !openOutputPort.isEmpty();
    }
    if (instrumentConnected())
        instrumentLost = false;
    return opened;
}

bool InstrumentGone()
{
    return instrumentLost;
}

int InstrumentLosses()
{
    // Past clients' breaks are folded into instrumentLosses by closeClient, so each break counts
    // once.
    return instrumentLosses + (portClient ? portClient->outputBreaks() : 0);
}

bool letOutputEmpty()
{
    // With no client there is nothing to wait for, so the answer is true.
    return !portClient || portClient->letOutputEmpty();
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

void setPortsChanged(std::function<void()> portsChanged)
{
    portsChangedHook = std::move(portsChanged);
}

}

namespace {

// The core cannot link the port layer, so the layer adds its reset itself.
[[maybe_unused]] const bool resetAdded = (ModuleState::addReset(&MidiPorts::reset), true);

}
