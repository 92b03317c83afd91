/*
 * Reads and writes the edit buffer's sequencer bytes through SharedState::EditBuffer and hands
 * changed bytes to the parameter-change path. lastStep and tiedStepsAfter scan the bytes as they
 * stand when called.
 */
#include "sequencer/model/SequencerBytes.h"

#include "app/core/SharedState.h"
#include "midi/core/ParameterChange.h"

namespace SequencerBytes {

namespace {
constexpr int PlainValue = 1;
constexpr int NoMenu = 0;
}

int byteAt(int index)
{
    return SharedState::EditBuffer->byteAt(index);
}

void store(int index, int value)
{
    // Only the low eight bits are written, so 0x180 would be stored as 0x80.
    if (isSequencerByte(index))
        SharedState::EditBuffer->setByte(index, value & 0xFF);
}

void send(int index)
{
    if (isSequencerByte(index))
        ParameterChange::SendParamChange(PlainValue, index, NoMenu, index + NrpnOffset, byteAt(index), true);
}

int lastStep(int track)
{
    for (int step = 0; step < Steps; ++step) {
        // Flags set on steps 0–15 and clear on 16 give 15.
        if (byteAt(velocityIndex(track, step)) < HiBit)
            return step - 1;
    }
    return LastStepIndex;
}

int tiedStepsAfter(int track, int step)
{
    int count = 0;
    // It stops at the first step without a tie bit: step 10 with steps 11 and 12 tied and 13
    // untied gives 2.
    for (int next = step + 1; next <= LastStepIndex; ++next) {
        if (byteAt(noteIndex(track, next)) < HiBit)
            break;
        ++count;
    }
    return count;
}

}
