#pragma once

#include "midi/ports/MidiPortBackend.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

// The port layer: lists the platform's ports into the Midi tables,
// finds the saved ports again by name, opens and closes the instrument input,
// the controller-keyboard input and the output, and routes what arrives.
// Everything the MIDI logic sends goes out through MidiWire, which is pointed
// at the open output here.
namespace MidiPorts {

inline const QString NoClientText = QStringLiteral("Couldn't create a MIDI Client...");

// Start-up: reads the MIDI settings file, publishes the editor's virtual
// ports, lists the ports, reopens the saved ones by name and starts the port
// search. Without a client, "Couldn't create a MIDI Client..." is shown
// (once per run) and the editor works off-line.
void Initialize_MIDI(std::unique_ptr<MidiPortBackend> client);

// Quit: writes the MIDI settings file, then closes every port.
void KillMIDI();

// Back to the start of the process, writing no file: the search stops and
// every port and the client are closed. The installed hooks stay.
void reset();

// Refills InputPortNames and OutputPortNames; the editor's own ports are
// left out. Open ports stay open. The chosen indexes follow the remembered
// names (-1 while a remembered port is not listed).
void GetDeviceNames();

// Each opens the port whose index is in InstrumentInPort, InstrumentOutPort or
// KeyboardInPort after closing the previous one of its role, and on success
// remembers the port's name. A negative index only closes.
void MIDI_IN_ACTIVATE();
void MIDI_OUT_ACTIVATE();
void MIDI_KBD_ACTIVATE();
void MIDI_IN_DEACTIVATE();
void MIDI_OUT_DEACTIVATE();
void MIDI_KBD_DEACTIVATE();

// Emits a message from "Zevivav 6 V-Output Port" (program changes sent with echo).
bool SendVirtual(const QByteArray &message);

// The port search's timer: runs every second, the first run is the
// auto-search, later ones reconnect (ReconnectPorts). Null before start-up
// and after quit.
QTimer *SearchForIF();

// Unless the instrument has answered already, opens an input and an output
// of one unit of the instrument (PortNames::findInstrument) and polls it.
void SearchForIF_Action();
// When the search found more than one unit: which one it took; else empty.
QString UnitsNote();

// One step of the search after the first: lists the ports, lets go of
// connections whose port has gone, reopens the remembered ports by name when
// they are listed again and, while the instrument has not answered, takes
// the instrument's ports by name for a role that has none. Polls when the
// instrument's input or output was opened anew or lost.
void ReconnectPorts();

// Connects the instrument input and output at the chosen indexes unless
// they are connected already; true when one was opened.
bool ConnectChosenPorts();

// True from the moment the instrument's connected port disappears until
// its input and output are connected again.
bool InstrumentGone();

// How often the instrument's connection was found gone: by the search, or
// by the client seeing the output's connection break, however briefly. What
// the port took shortly before such a loss may never have arrived, however
// soon the instrument came back. It never goes down (reset aside).
int InstrumentLosses();

// Waits, a quarter of a second at most, until what was sent has left the
// output; false when it had not by then.
bool letOutputEmpty();

// Runs the poll hook: the instrument is asked to answer.
void Poll();

// The open client, or null.
MidiPortBackend *client();

// Hooks to the rest of the editor, replaceable by tests.
void setReceiver(std::function<void(const QByteArray &message)> receiver); // every instrument message
void setPoll(std::function<void()> poll);                                   // asks the instrument to answer
void setPortsChanged(std::function<void()> portsChanged);                   // the port tables were refilled with other names

}
