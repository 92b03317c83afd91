#pragma once

#include <QByteArray>
#include <QList>

namespace MIDI_Module {
// The bytes of the operating-system file last chosen for an update.
extern QByteArray SYSEXSTR;
}

namespace OSUpdateData {

// The file cut into the pieces that go out one at a time: each F0 … F7
// message on its own, and any bytes outside a message as pieces of their
// own. Joined in order the pieces give the file back unchanged.
QList<QByteArray> SplitForSending(const QByteArray &bytes);

// Forgets the operating-system file chosen last.
void reset();

}
