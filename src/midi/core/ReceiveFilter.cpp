/*
 * Parses every received block as one MIDI byte stream and routes each whole message. NRPN pairs
 * and bank/program changes go into ReceivedParameters and arm the ParameterReceiver. Notes on the
 * keyboard channel become signals, sysex goes to SysexDispatch, and timing clock steps the
 * follower. Blocks arriving while a message is being handled wait and are fed afterwards, so the
 * arrival order holds. resetReceiveState brings the parser, the queue and the NRPN registers back
 * to their start values.
 */
#include "midi/core/Midi.h"

#include "midi/core/CurrentProgram.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/ParameterReceiver.h"
#include "midi/core/SysexDispatch.h"
#include "midi/protocol/MidiByteStream.h"

#include <QList>

namespace Midi {

// Stays 255 until CC 99 arrives. A CC 38 before any CC 99/98 would queue number 255*128+255 =
// 32895.
int PAR_MSB = 255;
int PAR_LSB = 255;
int VAL_MSB = 0;
int VAL_LSB = 0;
ReceivedParameterQueue ReceivedParameters;

namespace {

constexpr unsigned char TimingClock = 0xF8;

// Keeps partial sysex and running status across blocks.
MidiByteStream stream(MaxSysexLength);
// Blocks that arrived while an earlier one was still being handled.
QList<QByteArray> waiting;
bool filtering = false;

int byteAt(const QByteArray &bytes, qsizetype offset)
{
    // Read through unsigned char so that a status byte such as 0xF0 reads as 240, not as a
    // negative value.
    return static_cast<unsigned char>(bytes[offset]);
}

void ControlChange(int controller, int data)
{
    switch (controller) {
    case 99:
        PAR_MSB = data;
        break;
    case 98:
        PAR_LSB = data;
        break;
    case 6:
        VAL_MSB = data;
        break;
    case 38:
        VAL_LSB = data;
        // CC 38 completes the pair. For example, CC 99=8, CC 98=64, CC 6=1, CC 38=2 queues
        // parameter 8*128+64 = 1088 with value 1*128+2 = 130.
        ReceivedParameters.Add(PAR_MSB * 128 + PAR_LSB, VAL_MSB * 128 + VAL_LSB);
        ParameterReceiver::instance().arm();
        break;
    case 32:
        // Bank select changes only the bank; the queued selection pairs it with the last program
        // received.
        CurrentProgram::SelectedBank = data;
        ReceivedParameters.AddSelection(CurrentProgram::SelectedBank, CurrentProgram::SelectedProgram);
        ParameterReceiver::instance().arm();
        break;
    default:
        break;
    }
}

// One whole message from the stream, with its status byte.
void takeMessage(const QByteArray &message)
{
    const int status = byteAt(message, 0);
    // Control and program changes are taken on any channel. Notes must be on the keyboard's
    // channel.
    switch (status & 0xF0) {
    case 0xB0:
        ControlChange(byteAt(message, 1), byteAt(message, 2));
        return;
    case 0xC0:
        CurrentProgram::SelectedProgram = byteAt(message, 1);
        ReceivedParameters.AddSelection(CurrentProgram::SelectedBank, CurrentProgram::SelectedProgram);
        ParameterReceiver::instance().arm();
        return;
    case 0x80:
    case 0x90:
        if ((status & 0x0F) != KeyboardPlaying::MidiChannel)
            return;
        if ((status & 0xF0) == 0x90)
            emit MidiEvents::instance().noteOn(byteAt(message, 1));
        else
            emit MidiEvents::instance().noteOff(byteAt(message, 1));
        return;
    default:
        break;
    }
    // System messages are compared on the whole status byte. Timing clock counts only while the
    // follower runs.
    if (status == 0xF0)
        SysexDispatch::MIDIExclRec(message);
    else if (status == TimingClock && FollowerRunning)
        Runner_RUN_A();
}

}

void SysexFilter(const QByteArray &block)
{
    // Whatever a handler does, the stream is read in the order it arrived.
    if (filtering) {
        // A nested call is not parsed in the middle of another message; its block waits here until
        // the outer call reaches it.
        waiting.append(block);
        return;
    }
    filtering = true;
    stream.feed(block, takeMessage);
    // Blocks queued during this loop are taken too, until none is left.
    while (!waiting.isEmpty())
        stream.feed(waiting.takeFirst(), takeMessage);
    filtering = false;
}

qsizetype pendingSysexSize()
{
    return stream.pendingSysexSize();
}

void resetReceiveState()
{
    ReceivedParameters.Clear();
    ParameterReceiver::instance().resetRefresh();
    stream.reset();
    waiting.clear();
    MidiEvents::instance().dropWaitingMessages();
    // Back to the values of the definitions above, meaning nothing has been received.
    PAR_MSB = 255;
    PAR_LSB = 255;
    VAL_MSB = 0;
    VAL_LSB = 0;
}

}
