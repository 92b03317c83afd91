/*
 * Builds channel, NRPN, program-change and sysex messages from integers and hands each whole
 * message to MidiWire. It also starts the instrument poll and asks for the MIDI Setup window.
 */
#include "midi/core/Midi.h"

#include "midi/core/KeyboardPlaying.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/MidiWire.h"
#include "midi/core/SysexDispatch.h"

namespace Midi {

namespace {
char byte(int value)
{
    // Keeps the low eight bits, so 0x1B0 goes out as 0xB0.
    return static_cast<char>(value & 0xFF);
}
}

void Send_CC(int status, int data1, int data2)
{
    const char message[] = {byte(status), byte(data1), byte(data2)};
    MidiWire::send(QByteArray(message, 3));
}

void Send_NRPN(int nrpn, int value)
{
    // Channel 0-15 gives status 0xB0-0xBF.
    const int status = 0xB0 + KeyboardPlaying::MidiChannel;
    const bool inRange = value >= 0 && value <= 511;
    Send_CC(status, 99, (nrpn >> 7) & 0x7F);
    Send_CC(status, 98, nrpn & 0x7F);
    // Example: NRPN 300, value 300 sends CC99=2, CC98=44, CC6=2, CC38=44; value 600 sends 0 and 0.
    Send_CC(status, 6, inRange ? value / 128 : 0);
    Send_CC(status, 38, inRange ? value % 128 : 0);
}

void Send_PR(bool echo, int status, int program)
{
    const char bytes[] = {byte(status), byte(program)};
    const QByteArray message(bytes, 2);
    MidiWire::send(message);
    // The echo is emitted even when the wire had no output, since send's result is not checked.
    if (echo)
        emit MidiEvents::instance().programChangeEchoed(message);
}

bool Send_sysex(const QByteArray &message)
{
    // An empty message never reaches the wire and answers false.
    return !message.isEmpty() && MidiWire::send(message);
}

void Poll()
{
    // The status stays "Not Connected" until the global dump answers.
    emit MidiEvents::instance().setupStatusChanged(QStringLiteral("Not Connected"));
    SysexDispatch::Set_OnOffLine(false);
    SysexDispatch::Dump_Reqest(SysexMessages::GlobalRequest, 0, 0);
}

void Show_MIDI_Setup()
{
    emit MidiEvents::instance().setupWindowRequested();
}

}
