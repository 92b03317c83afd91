#pragma once

#include <QString>
#include <QStringList>

// Names of the editor's own ports and the rule that tells the instrument's
// ports from the others.
namespace PortNames {

inline const QString VirtualOutput = QStringLiteral("Zevivav 6 V-Output Port");
inline const QString VirtualInput = QStringLiteral("Zevivav 6 V-Input Port");
// Client name of the editor's connections to the instrument and keyboard.
inline const QString EditorClient = QStringLiteral("Zevivav 6 Editor");
// The editor's ports of that client.
inline const QString InstrumentIn = QStringLiteral("Instrument In");
inline const QString KeyboardIn = QStringLiteral("Keyboard In");
inline const QString InstrumentOut = QStringLiteral("Instrument Out");

// The client part of a port name (before the first ':'), lower-cased,
// without the ALSA client:port numbers at the end and without the "-NN"
// that JACK appends to a repeated client name.
QString clientPart(const QString &portName);

// True for ports of the instrument: client part "zevivav 6".
bool isInstrumentPort(const QString &portName);

// True for the editor's own ports, which are never offered as the
// instrument's (they would loop the editor's output back to itself).
bool isOwnPort(const QString &portName);

// The unit a port belongs to: its client name as listed, with the "-NN" of
// a repeated JACK client, and on ALSA its client number. Two units of one
// model list the same port names, but never the same unit.
QString unitOf(const QString &portName);

// The instrument's ports that the search opens (indexes, -1 for none) and
// how many units offer both an input and an output.
struct InstrumentPorts {
    int input = -1;
    int output = -1;
    int units = 0;
};
// An input and an output of one unit: of the first unit in output order
// that has both, its last input and its first output. When no unit has
// both, the last instrument input and the first instrument output.
InstrumentPorts findInstrument(const QStringList &inputs, const QStringList &outputs);

}
