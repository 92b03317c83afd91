#pragma once

#include "midi/core/ColClass.h"

#include <QByteArray>

// The one receive path: every block of bytes that a port delivers comes in
// through SysexFilter, which only parses. The blocks are read as one MIDI
// byte stream (running status, real-time bytes anywhere, sysex across
// blocks). Parameter changes and program selections are queued for the
// receive timer, complete system-exclusive messages are dispatched, and
// timing clock moves the clock follower.
namespace MIDI_Module {

extern int PAR_MSB;  // NRPN number, high part, from the last CC 99; 255 before any
extern int PAR_LSB;  // NRPN number, low part, from the last CC 98; 255 before any
extern int VAL_MSB;  // value, high part, from the last CC 6
extern int VAL_LSB;  // value, low part, from the last CC 38
extern ColClass PRMC;

// Longest system-exclusive message taken; a longer one is dropped whole.
constexpr int MaxSysexLength = 64 * 1024;

// Parses one received block after the ones before it. Safe for any bytes.
void SysexFilter(const QByteArray &block);

// Bytes of the system-exclusive message under assembly (0 when none).
qsizetype pendingSysexSize();

// Empties the queue and forgets any partial message, running status, NRPN
// registers and messages about received data not shown yet.
void resetReceiveState();

}
