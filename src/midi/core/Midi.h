#pragma once

#include "midi/core/ReceivedParameterQueue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace Midi {

// The port choices and switches that the settings files keep.
extern int InstrumentInPort;   // instrument input port
extern int InstrumentOutPort;  // instrument output port
extern int KeyboardInPort;  // controller-keyboard input port
extern QString InstrumentInName;
extern QString KeyboardInName;
extern QString InstrumentOutName;
extern bool ClockThru;         // MIDI clock thru
extern bool RealTimeUpdate;       // real-time control update
extern bool VirtualInputSysex;        // sysex from the virtual input
extern int TransferJobType;     // -1 while no bank transfer is under way

// The port tables of the last enumeration: input port i is entry i of
// InputPortNames, output port i entry i of OutputPortNames; the chosen
// indexes and the names that find them again are above.
extern QStringList InputPortNames;
extern QStringList OutputPortNames;

extern int MidiSetupOpened; // 1 once the MIDI Setup window has been opened
// The bytes of the operating-system file last chosen for an update.
extern QByteArray OSUpdateBytes;

// Every value of the MIDI layer (ports chosen, switches, the receive
// filter, the clock follower, the port lists) back to its start value.
void reset();

// Hooks the MIDI logic into the application's start-up and quit steps and
// into the program object. Called once, before the application starts.
void installCoreSteps();

// Everything sent to the instrument goes through these senders; each hands
// its whole message to the output at once, in call order.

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

// The one receive path: every block of bytes that a port delivers comes in
// through SysexFilter, which only parses. The blocks are read as one MIDI
// byte stream (running status, real-time bytes anywhere, sysex across
// blocks). Parameter changes and program selections are queued for the
// receive timer, complete system-exclusive messages are dispatched, and
// timing clock moves the clock follower.
extern int PAR_MSB;  // NRPN number, high part, from the last CC 99; 255 before any
extern int PAR_LSB;  // NRPN number, low part, from the last CC 98; 255 before any
extern int VAL_MSB;  // value, high part, from the last CC 6
extern int VAL_LSB;  // value, low part, from the last CC 38
extern ReceivedParameterQueue ReceivedParameters;

// Longest system-exclusive message taken; a longer one is dropped whole.
constexpr int MaxSysexLength = 64 * 1024;

// Parses one received block after the ones before it. Safe for any bytes.
void SysexFilter(const QByteArray &block);

// Bytes of the system-exclusive message under assembly (0 when none).
qsizetype pendingSysexSize();

// Empties the queue and forgets any partial message, running status, NRPN
// registers, an edit-buffer request still to come or unanswered, and
// messages about received data not shown yet.
void resetReceiveState();

// The clock follower: follows the instrument's MIDI clock while its
// sequencer runs, moving the play position of the sequencer window's step
// ruler once per step.
extern bool FollowerRunning;   // the follower runs
extern int FollowerClock;    // clocks since the start of the sequence
extern int FollowerStep;   // step of the clock just counted
extern int FollowerShownStep;  // step last shown; kept across stop and start

void Runner_START();
void Runner_STOP();
// Counts one timing clock (F8); nothing while stopped.
void Runner_RUN_A();

// The last step of the sequence being followed; installed from above at
// set-up. Without it the sequence is one step long.
void setSequenceLength(std::function<int()> lastStep);

}
