/*
 * Tests how the editor follows incoming MIDI timing clock for sequencer A. Clock bytes go either
 * through SysexFilter or straight into Runner_RUN_A. They advance FollowerClock and FollowerStep
 * and emit runnerPulse with each newly shown step. Each test builds its own MidiTestBench, sets
 * the clock-divide byte in the edit buffer and the sequence length, then starts following through
 * Set_Sequencer_OnOff or Runner_START.
 */
#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/SequencerSwitch.h"
#include "sequencer/model/SequenceViewState.h"
#include "support/MidiTestBench.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Edit-buffer byte holding the clock divider; the tests use 7 for 6 clocks a step and 9 for 3
// clocks a step.
constexpr int ClockDivideByte = 92;
// A one-byte MIDI timing clock message.
const QByteArray Clock = QByteArray(1, char(0xF8));

// Collects the step carried by each runnerPulse emission, in order.
QList<int> pulsesOf(const QSignalSpy &spy)
{
    QList<int> steps;
    for (const QList<QVariant> &args : spy)
        steps << args.at(0).toInt();
    return steps;
}
}

class ClockFollowerTest : public QObject {
    Q_OBJECT

private slots:
    void positionRunsThroughTheStepsAndWraps();
    void firstStepIsNotShownAgain();
    void clockIsIgnoredWhileStopped();
    void startAndStopMessagesChangeNothing();
    void dividerChangeTakesEffectAtTheNextClock();
};

// With SeqLen_A 15 there are 16 steps, and at 6 clocks a step one pass takes 96 clocks. Clocks 1
// to 6 show step 0, and clocks 7 to 96 show steps 1 to 15. Clock 97 wraps back to step 0 and
// leaves FollowerClock at 1.
void ClockFollowerTest::positionRunsThroughTheStepsAndWraps()
{
    MidiTestBench bench;
    SharedState::EditBuffer->setByte(ClockDivideByte, 7); // 6 clocks a step
    SequenceViewState::Views->SeqLen_A = 15;
    // A shown step of -1 makes step 0 new, so the first clock pulses it.
    Midi::FollowerShownStep = -1;
    QSignalSpy pulses(&MidiEvents::instance(), &MidiEvents::runnerPulse);
    SequencerSwitch::Set_Sequencer_OnOff(0, 1, false);

    for (int clock = 1; clock <= 6; ++clock)
        Midi::SysexFilter(Clock);
    QCOMPARE(pulsesOf(pulses), QList<int> {0});

    for (int clock = 7; clock <= 97; ++clock)
        Midi::SysexFilter(Clock);
    QList<int> expected;
    for (int step = 0; step < 16; ++step)
        expected << step;
    expected << 0;
    QCOMPARE(pulsesOf(pulses), expected);
    QCOMPARE(Midi::FollowerClock, 1);
}

// Step 0 already counts as shown, so seven clocks at 6 a step pulse only step 1.
void ClockFollowerTest::firstStepIsNotShownAgain()
{
    MidiTestBench bench;
    SequenceViewState::Views->SeqLen_A = 15;
    SharedState::EditBuffer->setByte(ClockDivideByte, 7);
    Midi::FollowerShownStep = 0;
    QSignalSpy pulses(&MidiEvents::instance(), &MidiEvents::runnerPulse);
    Midi::Runner_START();
    for (int clock = 1; clock <= 7; ++clock)
        Midi::Runner_RUN_A();
    QCOMPARE(pulsesOf(pulses), QList<int> {1});
}

// Switching off emits runnerStopped once. A clock after that leaves FollowerClock at 0 and the
// follower not running.
void ClockFollowerTest::clockIsIgnoredWhileStopped()
{
    MidiTestBench bench;
    QSignalSpy stopped(&MidiEvents::instance(), &MidiEvents::runnerStopped);
    SequencerSwitch::Set_Sequencer_OnOff(0, 1, false);
    Midi::SysexFilter(Clock);
    SequencerSwitch::Set_Sequencer_OnOff(0, 0, false);
    QCOMPARE(stopped.size(), 1);
    Midi::SysexFilter(Clock);
    QCOMPARE(Midi::FollowerClock, 0);
    QVERIFY(!Midi::FollowerRunning);
}

// Stop (0xFC) and start (0xFA) bytes through SysexFilter neither stop the follower nor reset its
// count, which stays at 1 from the one clock.
void ClockFollowerTest::startAndStopMessagesChangeNothing()
{
    MidiTestBench bench;
    Midi::Runner_START();
    Midi::SysexFilter(Clock);
    Midi::SysexFilter(QByteArray(1, char(0xFC)));
    Midi::SysexFilter(QByteArray(1, char(0xFA)));
    QVERIFY(Midi::FollowerRunning);
    QCOMPARE(Midi::FollowerClock, 1);
}

// The step follows from the total clock count and the current divider, matching step = (clocks -
// 1) / clocks per step. 24 clocks at 6 a step give step 3; the 25th clock at 3 a step gives step
// 8.
void ClockFollowerTest::dividerChangeTakesEffectAtTheNextClock()
{
    MidiTestBench bench;
    SequenceViewState::Views->SeqLen_A = 15;
    SharedState::EditBuffer->setByte(ClockDivideByte, 7);
    Midi::Runner_START();
    for (int clock = 0; clock < 24; ++clock)
        Midi::Runner_RUN_A();
    QCOMPARE(Midi::FollowerStep, 3);
    SharedState::EditBuffer->setByte(ClockDivideByte, 9); // 3 clocks a step
    Midi::Runner_RUN_A();
    QCOMPARE(Midi::FollowerStep, 8);
}

QTEST_GUILESS_MAIN(ClockFollowerTest)
#include "tst_clock_follower.moc"
