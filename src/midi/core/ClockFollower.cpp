#include "midi/core/Midi.h"

#include "app/core/SharedState.h"
#include "midi/core/MidiEvents.h"

#include <algorithm>

namespace Midi {

bool running_A = false;
int run_Pos_A = 0;
int run_Tick_A = 0;
int run_mTick_A = 0;

namespace {
constexpr int LastStepLimit = 63;

std::function<int()> sequenceLastStep;

int LastStep()
{
    const int last = sequenceLastStep ? sequenceLastStep() : 0;
    return std::clamp(last, 0, LastStepLimit);
}
}

void setSequenceLength(std::function<int()> lastStep)
{
    sequenceLastStep = std::move(lastStep);
}

void Runner_START()
{
    run_Pos_A = 0;
    running_A = true;
}

void Runner_STOP()
{
    run_Pos_A = 0;
    running_A = false;
    emit MidiEvents::instance().runnerStopped();
}

void Runner_RUN_A()
{
    if (!running_A)
        return;
    const int divider = SharedState::EditBuffer->getClockDivider();
    if (run_Pos_A > divider * (LastStep() + 1) - 1)
        run_Pos_A = 0;
    run_Tick_A = run_Pos_A / divider;
    ++run_Pos_A;
    if (run_Tick_A != run_mTick_A) {
        run_mTick_A = run_Pos_A / divider;
        emit MidiEvents::instance().runnerPulse(run_Tick_A);
    }
}

}
