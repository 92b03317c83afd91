#pragma once

#include "midi/protocol/SysexMessages.h"

#include <QByteArray>

// What happens to a complete system-exclusive message from the instrument,
// and the instrument's on-line state.
namespace SysexDispatch {

// Dispatches one complete message (F0 … F7) by its command byte, with the
// re-entry guard set so that nothing received is echoed.
void MIDIExclRec(const QByteArray &message);
// Shows what an identity reply says about the device that sent it.
void DeviceInq(const QByteArray &message);
void Set_OnOffLine(bool online);
// Builds the request of the given type (SysexMessages::ProgramRequest, …) into OutgoingSysex and sends it;
// asking for the edit buffer first marks the instrument off-line.
void Dump_Reqest(int type, int bank, int program);

}
