#pragma once

#include "midi/core/ColClass.h"

#include <QByteArray>

// The one receive path: every block of bytes that a port delivers comes in
// through SysexFilter, which only parses. Parameter changes and program
// selections are queued for the receive timer, complete system-exclusive
// messages are dispatched, and timing clock moves the clock follower.
namespace MIDI_Module {

extern int PAR_MSB;  // NRPN number, high part, from the last CC 99; 255 before any
extern int PAR_LSB;  // NRPN number, low part, from the last CC 98; 255 before any
extern int VAL_MSB;  // value, high part, from the last CC 6
extern int VAL_LSB;  // value, low part, from the last CC 38
extern ColClass PRMC;
extern QByteArray sMIDIMes; // the system-exclusive message being assembled, or the last one

// Longest system-exclusive message taken; a longer one is dropped whole.
constexpr int MaxSysexLength = 64 * 1024;

// Parses one received block. Safe for any bytes: every offset is checked.
void SysexFilter(const QByteArray &block);
// A block of several control changes, read as three-byte messages.
void SepMess(const QByteArray &block);

// Empties the queue and forgets any partial message and NRPN registers.
void resetReceiveState();

}
