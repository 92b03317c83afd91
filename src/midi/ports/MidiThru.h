#pragma once

#include <QByteArray>

// What the controller keyboard and the virtual input pass on to the
// instrument. Each message goes on at its true length.
namespace MidiThru {

// A message from the controller keyboard: channel messages always, system
// real-time and common messages only with clock thru on; sysex never.
QByteArray fromController(const QByteArray &message, bool clockOn);

// Messages from other software on the editor's virtual input. Sysex is
// collected until its F7 and passed on once, only with sysex thru on.
class VirtualInput {
public:
    QByteArray take(const QByteArray &message, bool clockOn, bool sysexOn);

private:
    QByteArray m_sysex; // VMIDIMes: the sysex message being collected
};

}
