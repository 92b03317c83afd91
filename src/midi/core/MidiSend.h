#pragma once

#include <QByteArray>

// Everything sent to the instrument goes through these senders; each hands
// its whole message to the output at once, in call order.
namespace MIDI_Module {

// One three-byte channel message, sent unchanged.
void Send_CC(int status, int data1, int data2);
// One parameter change as CC 99, 98, 6, 38 on the global channel; a value
// outside 0-511 goes out as 0/0.
void Send_NRPN(int nrpn, int value);
// A two-byte program change; with echo it is also offered to the virtual output.
void Send_PR(bool echo, int status, int program);
// A whole system-exclusive message; false when nothing was sent or the
// port refused it.
bool Send_sysex(const QByteArray &message);

// Marks the instrument off-line and asks it for its global dump; the answer
// tells the MIDI Setup window that the instrument is there.
void Poll();
void Show_MIDI_Setup();

}
