/*
 * Rewrites single bytes of the note list in the parameter table. Each function builds the new byte
 * from the current edit-buffer byte, stores it in that byte's parameter entry and, with send,
 * passes it on as a parameter change.
 */
#include "sequencer/model/NoteListEdits.h"

#include "midi/core/ParameterChange.h"
#include "model/ParameterTable.h"
#include "sequencer/model/SequencerBytes.h"

namespace NoteListEdits {

namespace {

using namespace SequencerBytes;

void change(int byte, int value, bool send)
{
    // ParV returns a reference, so the value is stored in the table's own entry.
    ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
    entry.xValue = value;
    // Without send, only the stored value changes and nothing is sent.
    if (send)
        ParameterChange::SendParamChange(1, byte, 0, entry.NRPN, value, true);
}

// The edit buffer's byte, not the parameter value: the track operations
// change bytes without touching the parameter values.
int hiBitOf(int byte)
{
    return byteAt(byte) & HiBit;
}

int lowBitsOf(int byte)
{
    return byteAt(byte) & LowBits;
}

}

void Change_Note_Number(int track, int step, int note, bool send)
{
    const int byte = noteIndex(track, step);
    // The low bits are replaced by note and the hi bit is added back. This keeps the hi bit only
    // while note stays inside LowBits.
    change(byte, note + hiBitOf(byte), send);
}

void Change_Note_Velocity(int track, int step, int velocity, bool send)
{
    const int byte = velocityIndex(track, step);
    change(byte, velocity + hiBitOf(byte), send);
}

void Change_Note_Number_Flag(int track, int step, bool on, bool send)
{
    const int byte = noteIndex(track, step);
    // The low bits stay and only the hi bit is set or cleared.
    change(byte, lowBitsOf(byte) + (on ? HiBit : 0), send);
}

void Change_Note_Velocity_Flag(int track, int step, bool on, bool send)
{
    const int byte = velocityIndex(track, step);
    change(byte, lowBitsOf(byte) + (on ? HiBit : 0), send);
}

}
