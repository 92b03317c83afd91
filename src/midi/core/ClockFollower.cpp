/*
 * Counts MIDI timing clocks against the edit buffer's clock divider and reports each new sequencer
 * step through MidiEvents. Start and stop reset the count, and the sequence length comes from the
 * hook given to setSequenceLength.
 */
#include "midi/core/Midi.h"

#include "app/core/SharedState.h"
#include "midi/core/MidiEvents.h"

#include <algorithm>

namespace Midi {

bool FollowerRunning = false;
int FollowerClock = 0;
int FollowerStep = 0;
int FollowerShownStep = 0;

namespace {
constexpr int LastStepLimit = 63;

std::function<int()> sequenceLastStep;

int LastStep()
{
    const int last = sequenceLastStep ? sequenceLastStep() : 0;
    // Clamped to 0..63, so the followed sequence is always 1 to 64 steps long, even without the
    // hook.
    return std::clamp(last, 0, LastStepLimit);
}
}

void setSequenceLength(std::function<int()> lastStep)
{
    sequenceLastStep = std::move(lastStep);
}

void Runner_START()
{
    FollowerClock = 0;
    FollowerRunning = true;
}

void Runner_STOP()
{
    FollowerClock = 0;
    FollowerRunning = false;
    emit MidiEvents::instance().runnerStopped();
}

void Runner_RUN_A()
{
    if (!FollowerRunning)
        return;
    const int divider = SharedState::EditBuffer->getClockDivider();
    // With divider 6 and last step 15, the count runs 0 to 95, giving steps 0 to 15, then wraps to
    // 0.
    if (FollowerClock > divider * (LastStep() + 1) - 1)
        FollowerClock = 0;
    FollowerStep = FollowerClock / divider;
    ++FollowerClock;
    // The step is reported only when it differs from the one last shown, so a step is sent once
    // and not on every clock.
    if (FollowerStep != FollowerShownStep) {
        FollowerShownStep = FollowerClock / divider;
        emit MidiEvents::instance().runnerPulse(FollowerStep);
    }
}

}
