#include "app/core/Declaration_Module.h"
#include "midi/core/MIDI_Module.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/SequencerSwitch.h"
#include "sequencer/model/SequenceViewState.h"
#include "support/MidiTestBench.h"

#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int ClockDivideByte = 92;
const QByteArray Clock = QByteArray(1, char(0xF8));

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

void ClockFollowerTest::positionRunsThroughTheStepsAndWraps()
{
    MidiTestBench bench;
    Declaration_Module::EVL_EDIT->setByte(ClockDivideByte, 7); // 6 clocks a step
    SequenceViewState::SEQ_EDIT->SeqLen_A = 15;
    MIDI_Module::run_mTick_A = -1;
    QSignalSpy pulses(&MidiEvents::instance(), &MidiEvents::runnerPulse);
    Zevivav_6_Module::Set_Sequencer_OnOff(0, 1, false);

    for (int clock = 1; clock <= 6; ++clock)
        MIDI_Module::SysexFilter(Clock);
    QCOMPARE(pulsesOf(pulses), QList<int> {0});

    for (int clock = 7; clock <= 97; ++clock)
        MIDI_Module::SysexFilter(Clock);
    QList<int> expected;
    for (int step = 0; step < 16; ++step)
        expected << step;
    expected << 0;
    QCOMPARE(pulsesOf(pulses), expected);
    QCOMPARE(MIDI_Module::run_Pos_A, 1);
}

void ClockFollowerTest::firstStepIsNotShownAgain()
{
    MidiTestBench bench;
    SequenceViewState::SEQ_EDIT->SeqLen_A = 15;
    Declaration_Module::EVL_EDIT->setByte(ClockDivideByte, 7);
    MIDI_Module::run_mTick_A = 0;
    QSignalSpy pulses(&MidiEvents::instance(), &MidiEvents::runnerPulse);
    MIDI_Module::Runner_START();
    for (int clock = 1; clock <= 7; ++clock)
        MIDI_Module::Runner_RUN_A();
    QCOMPARE(pulsesOf(pulses), QList<int> {1});
}

void ClockFollowerTest::clockIsIgnoredWhileStopped()
{
    MidiTestBench bench;
    QSignalSpy stopped(&MidiEvents::instance(), &MidiEvents::runnerStopped);
    Zevivav_6_Module::Set_Sequencer_OnOff(0, 1, false);
    MIDI_Module::SysexFilter(Clock);
    Zevivav_6_Module::Set_Sequencer_OnOff(0, 0, false);
    QCOMPARE(stopped.size(), 1);
    MIDI_Module::SysexFilter(Clock);
    QCOMPARE(MIDI_Module::run_Pos_A, 0);
    QVERIFY(!MIDI_Module::running_A);
}

void ClockFollowerTest::startAndStopMessagesChangeNothing()
{
    MidiTestBench bench;
    MIDI_Module::Runner_START();
    MIDI_Module::SysexFilter(Clock);
    MIDI_Module::SysexFilter(QByteArray(1, char(0xFC)));
    MIDI_Module::SysexFilter(QByteArray(1, char(0xFA)));
    QVERIFY(MIDI_Module::running_A);
    QCOMPARE(MIDI_Module::run_Pos_A, 1);
}

void ClockFollowerTest::dividerChangeTakesEffectAtTheNextClock()
{
    MidiTestBench bench;
    SequenceViewState::SEQ_EDIT->SeqLen_A = 15;
    Declaration_Module::EVL_EDIT->setByte(ClockDivideByte, 7);
    MIDI_Module::Runner_START();
    for (int clock = 0; clock < 24; ++clock)
        MIDI_Module::Runner_RUN_A();
    QCOMPARE(MIDI_Module::run_Tick_A, 3);
    Declaration_Module::EVL_EDIT->setByte(ClockDivideByte, 9); // 3 clocks a step
    MIDI_Module::Runner_RUN_A();
    QCOMPARE(MIDI_Module::run_Tick_A, 8);
}

QTEST_GUILESS_MAIN(ClockFollowerTest)
#include "tst_clock_follower.moc"
