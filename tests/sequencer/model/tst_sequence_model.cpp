/*
 * Drives the StepSequence behind SharedState::EditSequence over a byte image set up by
 * SequencerTestState. Each of six tracks owns 128 bytes from index 128: 64 note bytes, whose bit 7
 * is a tie, then 64 velocity bytes, whose bit 7 on track 0 marks a step inside the sequence.
 * Readers such as is_Note, SequencerLen and the tie and length queries are checked against
 * hand-set bytes. Writers are checked for the bytes they leave, bit 7 included, and for the NRPNs
 * they send, each numbered by byte index plus 128. The last tests cover the clock follower, the
 * NoEcho guard, layer 1 and rereading after a program load.
 */
#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "model/AppGlobals.h"
#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/StepSequence.h"
#include "support/ByteList.h"
#include "support/SequencerTestState.h"

#include <QSignalSpy>
#include <QTest>

namespace {
StepSequence &seq() { return *SharedState::EditSequence; }
// Byte index of a track's note byte. For example, track 2 step 10 is 128 + 256 + 10 = 394.
int note(int track, int step) { return 128 + 128 * track + step; }
// Velocity bytes sit 64 after the note bytes in the same track block. Track 0 step 5 is 197 and is
// sent as NRPN 325.
int vel(int track, int step) { return 192 + 128 * track + step; }
using Nrpns = QList<QPair<int, int>>;
}

class SequenceModelTest : public QObject {
    Q_OBJECT

private slots:
    void lastStepComesFromTheFirstClearFlag_data();
    void lastStepComesFromTheFirstClearFlag();
    void notesRestsAndStepsBeyondTheSequence();
    void noteByteKeepsItsTie();
    void tieRootAndNoteLength_data();
    void tieRootAndNoteLength();
    void createOnARestSendsNoteThenVelocity();
    void createKeepsAVelocityTheStepStillHolds();
    void deleteKeepsBit7AndSendsOneNrpn_data();
    void deleteKeepsBit7AndSendsOneNrpn();
    void singleSendersKeepBit7_data();
    void singleSendersKeepBit7();
    void lengthRewritesAllFlagsAndFeedsTheClockFollower_data();
    void lengthRewritesAllFlagsAndFeedsTheClockFollower();
    void clockFollowerWrapsAtTheLengthSent();
    void theGuardStoresWithoutSending();
    void layerOneAddressesTheSameBytes();
    void readsTheEditBufferOfTheMoment();
};

void SequenceModelTest::lastStepComesFromTheFirstClearFlag_data()
{
    QTest::addColumn<QList<int>>("flaggedSteps");
    QTest::addColumn<int>("last");
    QList<int> all;
    for (int s = 0; s < 64; ++s)
        all << s;
    // The length is one less than the first step whose track-0 flag is clear. All flags set give
    // 63, a gap at step 2 gives 1, and a clear step 0 gives -1 whatever follows.
    QTest::newRow("all 64") << all << 63;
    QTest::newRow("none") << QList<int> {} << -1;
    QTest::newRow("gap at step 2") << QList<int> {0, 1, 3, 4} << 1;
    QTest::newRow("step 0 clear") << QList<int> {1, 2, 3} << -1;
}

void SequenceModelTest::lastStepComesFromTheFirstClearFlag()
{
    QFETCH(QList<int>, flaggedSteps);
    QFETCH(int, last);
    SequencerTestState state;
    for (int s : flaggedSteps)
        state.setByte(vel(0, s), 128 + 50);
    QCOMPARE(seq().SequencerLen(0, 0), last);
    // An empty sequence must report no note at step 0 on any of the six tracks.
    if (last < 0) {
        for (int track = 0; track < 6; ++track)
            QVERIFY(!seq().is_Note(0, track, 0));
    }
}

void SequenceModelTest::notesRestsAndStepsBeyondTheSequence()
{
    SequencerTestState state;
    state.setLastStep(7);
    state.setByte(vel(0, 3), 128 + 90);
    state.setByte(vel(3, 5), 40);     // track 3 has no flags of its own
    state.setByte(vel(3, 9), 128 + 40); // beyond the last step
    QVERIFY(seq().is_Note(0, 0, 3));
    QVERIFY(!seq().is_Note(0, 0, 4)); // a rest
    // Track 3's own bit 7 does not matter: only track 0's flags, which end at step 7, decide. So
    // step 5 is a note and step 9 is not, even with its own bit set.
    QVERIFY(seq().is_Note(0, 3, 5));
    QVERIFY(!seq().is_Note(0, 3, 9));
    // The velocity read drops the flag bit: 218 - 128 = 90.
    QCOMPARE(seq().get_Value_Vel(0, 0, 3), 90);
}

void SequenceModelTest::noteByteKeepsItsTie()
{
    SequencerTestState state;
    state.setByte(note(2, 10), 200);
    // 200 is the tie bit plus 72. The note value masks the tie off, while test_seq_NOTE shows the
    // raw byte.
    QCOMPARE(seq().get_Value_Note(0, 2, 10), 72);
    QVERIFY(seq().is_Tie(0, 2, 10));
    QCOMPARE(seq().test_seq_NOTE(0, 2, 10), QStringLiteral("200"));
    seq().set_Value_Note(0, 2, 10, 60);
    // Setting a note keeps the tie, giving 128 + 60 = 188. Clearing the tie then leaves 60.
    QCOMPARE(state.byte(note(2, 10)), 188);
    seq().set_Value_TIE(0, 2, 10, 0);
    QCOMPARE(state.byte(note(2, 10)), 60);
    seq().set_Value_Vel(0, 2, 10, 30);
    seq().set_Value_HiVel(0, 2, 10, true, false);
    // 30 with the high bit set gives 158. With false as the last argument, set_Value_HiVel only
    // stores, like the other set_Value_ calls, so nothing is sent.
    QCOMPARE(state.byte(vel(2, 10)), 158);
    QCOMPARE(seq().test_seq_VEL(0, 2, 10), QStringLiteral("158"));
    QVERIFY(state.sent.isEmpty());
}

void SequenceModelTest::tieRootAndNoteLength_data()
{
    QTest::addColumn<QList<int>>("tiedSteps");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("length");
    // The rows expect the root search to start at the step before and walk back over tied steps to
    // the first untied one, floored at 0. With 3 and 4 tied, step 4's root is 2; with 11 and 12
    // tied, step 10's root is 9. The length counts the tied steps that follow: 2 for step 10, 3
    // for step 60 up to the end, and 0 where the next step is untied.
    QTest::newRow("run 3-4") << QList<int> {3, 4} << 4 << 2 << 0;
    QTest::newRow("step 0") << QList<int> {1} << 0 << 0 << 1;
    QTest::newRow("all tied from 0") << QList<int> {0, 1, 2, 3, 4} << 5 << 0 << 0;
    QTest::newRow("run 11-12") << QList<int> {11, 12} << 10 << 9 << 2;
    QTest::newRow("step 63") << QList<int> {} << 63 << 62 << 0;
    QTest::newRow("run to the end") << QList<int> {61, 62, 63} << 60 << 59 << 3;
}

void SequenceModelTest::tieRootAndNoteLength()
{
    QFETCH(QList<int>, tiedSteps);
    QFETCH(int, step);
    QFETCH(int, root);
    QFETCH(int, length);
    SequencerTestState state;
    for (int s : tiedSteps)
        state.setByte(note(4, s), 128 + 60);
    QCOMPARE(seq().find_TieRoot(0, 4, step), root);
    QCOMPARE(seq().get_NoteLength(0, 4, step), length);
    // The view state must agree with the sequence model on note length.
    QCOMPARE(SequenceViewState::Views->get_NoteLength(0, 4, step), length);
}

void SequenceModelTest::createOnARestSendsNoteThenVelocity()
{
    SequencerTestState state;
    state.setLastStep(15);
    state.setByte(note(0, 5), 128 + 50); // a tie that the new note ends
    seq().mNoteVelocity = 7;
    // The step held no velocity, so the new note gets 100 rather than the preset 7, and 100
    // becomes the remembered velocity. The tie on step 5 is cleared, leaving 64.
    seq().Note_xCreate(0, 0, 5, 64);
    QCOMPARE(state.byte(note(0, 5)), 64);
    QCOMPARE(state.byte(vel(0, 5)), 228);
    QCOMPARE(seq().mNoteVelocity, 100);
    // NRPN 261 = 64, then NRPN 325 = 228 (data-entry MSB 1, LSB 100).
    QCOMPARE(state.sent, (QList<QByteArray> {
        bytes({0xB0, 99, 2}), bytes({0xB0, 98, 5}), bytes({0xB0, 6, 0}), bytes({0xB0, 38, 64}),
        bytes({0xB0, 99, 2}), bytes({0xB0, 98, 69}), bytes({0xB0, 6, 1}), bytes({0xB0, 38, 100}),
    }));
    // The written byte lands in the shared edit buffer itself.
    QCOMPARE(SharedState::EditBuffer->byteAt(vel(0, 5)), 228);
}

void SequenceModelTest::createKeepsAVelocityTheStepStillHolds()
{
    SequencerTestState state;
    state.setLastStep(15);
    state.setByte(vel(3, 2), 70);
    // The velocity already on the step, 70, is kept and becomes mNoteVelocity. Bit 7 is set even
    // on track 3, giving 128 + 70 = 198, and the note NRPN goes out before the velocity NRPN.
    seq().Note_xCreate(0, 3, 2, 48);
    QCOMPARE(state.byte(vel(3, 2)), 198);
    QCOMPARE(seq().mNoteVelocity, 70);
    QCOMPARE(state.sentNrpns(), (Nrpns {{note(3, 2) + 128, 48}, {vel(3, 2) + 128, 198}}));
}

void SequenceModelTest::deleteKeepsBit7AndSendsOneNrpn_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // Delete clears the seven velocity bits and keeps the length flag: 228 becomes 128, 100
    // becomes 0, and a flagged rest stays 128.
    QTest::newRow("flagged note") << 228 << 128;
    QTest::newRow("unflagged note") << 100 << 0;
    QTest::newRow("flagged rest") << 128 << 128;
}

void SequenceModelTest::deleteKeepsBit7AndSendsOneNrpn()
{
    QFETCH(int, before);
    QFETCH(int, after);
    SequencerTestState state;
    state.setByte(note(1, 20), 60);
    state.setByte(note(1, 21), 128 + 60);
    state.setByte(vel(1, 20), before);
    // Neither the step's note byte nor the tie on the following step is touched, and only the
    // velocity NRPN is sent.
    seq().Note_xDelete(0, 1, 20);
    QCOMPARE(state.byte(vel(1, 20)), after);
    QCOMPARE(state.byte(note(1, 20)), 60);
    QCOMPARE(state.byte(note(1, 21)), 188);
    QCOMPARE(state.sentNrpns(), (Nrpns {{vel(1, 20) + 128, after}}));
}

void SequenceModelTest::singleSendersKeepBit7_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("after");
    // Each sender keeps the other bit. A note on a tied byte of 200 gives 128 + 61 = 189, and a
    // velocity on a flagged 228 gives 133. Tie and hivel switch bit 7 alone, taking 60 to 188 and
    // 90 to 218.
    QTest::newRow("note on a tie") << "note" << note(2, 7) << 200 << 61 << 189;
    QTest::newRow("note untied") << "note" << note(2, 7) << 72 << 61 << 61;
    QTest::newRow("velocity flagged") << "velocity" << vel(0, 7) << 228 << 5 << 133;
    QTest::newRow("velocity unflagged") << "velocity" << vel(5, 7) << 100 << 127 << 127;
    QTest::newRow("tie on") << "tie" << note(5, 63) << 60 << 1 << 188;
    QTest::newRow("tie off") << "tie" << note(5, 63) << 188 << 0 << 60;
    QTest::newRow("hi bit on") << "hivel" << vel(4, 0) << 90 << 1 << 218;
    QTest::newRow("hi bit off") << "hivel" << vel(4, 0) << 218 << 0 << 90;
}

void SequenceModelTest::singleSendersKeepBit7()
{
    QFETCH(QString, sender);
    QFETCH(int, index);
    QFETCH(int, before);
    QFETCH(int, argument);
    QFETCH(int, after);
    SequencerTestState state;
    state.setByte(index, before);
    // Both kinds of index decode the same way. vel(0, 7) = 199 gives track 71 / 128 = 0 and step
    // 71 % 64 = 7, because velocity bytes sit 64 into the block.
    const int track = (index - 128) / 128;
    const int step = (index - 128) % 64;
    if (sender == QLatin1String("note"))
        seq().Send_Sequencer_Note(0, track, step, argument);
    else if (sender == QLatin1String("velocity"))
        seq().Send_Sequencer_Velocity(0, track, step, argument);
    else if (sender == QLatin1String("tie"))
        seq().Send_Sequencer_Tie(0, track, step, argument);
    else
        seq().set_Value_HiVel(0, track, step, argument != 0, true);
    QCOMPARE(state.byte(index), after);
    // Exactly one NRPN, numbered index + 128, carries the new byte.
    QCOMPARE(state.sentNrpns(), (Nrpns {{index + 128, after}}));
}

void SequenceModelTest::lengthRewritesAllFlagsAndFeedsTheClockFollower_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("last");
    QTest::newRow("layer 0, 16 steps") << 0 << 15;
    QTest::newRow("layer 1, 16 steps") << 1 << 15;
    QTest::newRow("no step") << 0 << -1;
    QTest::newRow("all steps") << 0 << 63;
}

void SequenceModelTest::lengthRewritesAllFlagsAndFeedsTheClockFollower()
{
    QFETCH(int, layer);
    QFETCH(int, last);
    SequencerTestState state;
    for (int s = 0; s < 64; ++s)
        state.setByte(vel(0, s), (s % 3 ? 128 : 0) + s);
    state.setByte(vel(1, 0), 77);
    SequenceViewState::Views->SeqLen_A = 40;
    SequenceViewState::Views->SeqLen_B = 40;
    // All 64 velocity bytes of track 0 are rewritten, and each is sent as NRPN 320 + s, even the
    // unchanged ones. A last of -1 clears every flag.
    seq().Send_Sequencer_Length(layer, last);

    Nrpns expected;
    for (int s = 0; s < 64; ++s) {
        const int value = (s <= last ? 128 : 0) + s;
        QCOMPARE(state.byte(vel(0, s)), value);
        expected << qMakePair(320 + s, value);
    }
    QCOMPARE(state.sentNrpns(), expected);
    // Track 1's byte has no flag and must be left as it was.
    QCOMPARE(state.byte(vel(1, 0)), 77);
    // The new length is also stored for the view in SeqLen_A or SeqLen_B, chosen by layer, while
    // the other keeps its 40.
    QCOMPARE(seq().SequencerLen(layer, 0), last);
    QCOMPARE(SequenceViewState::Views->SeqLen_A, layer == 0 ? last : 40);
    QCOMPARE(SequenceViewState::Views->SeqLen_B, layer == 1 ? last : 40);
}

void SequenceModelTest::clockFollowerWrapsAtTheLengthSent()
{
    SequencerTestState state;
    state.setByte(92, 7); // six clocks a step
    // Length 3 covers steps 0 to 3. At six clocks a step, 30 clocks give pulses for steps 0, 1, 2
    // and 3, then wrap to 0.
    seq().Send_Sequencer_Length(0, 3);
    QSignalSpy pulses(&MidiEvents::instance(), &MidiEvents::runnerPulse);
    Midi::FollowerShownStep = -1;
    Midi::Runner_START();
    for (int clock = 0; clock < 6 * 5; ++clock)
        Midi::Runner_RUN_A();
    QList<int> steps;
    for (const QList<QVariant> &args : pulses)
        steps << args.at(0).toInt();
    QCOMPARE(steps, (QList<int> {0, 1, 2, 3, 0}));
    Midi::Runner_STOP();
}

void SequenceModelTest::theGuardStoresWithoutSending()
{
    SequencerTestState state;
    // With NoEcho set, the byte is stored but nothing is sent. It is cleared straight after so
    // later sends go out again.
    AppGlobals::NoEcho = true;
    seq().Send_Sequencer_Note(0, 0, 0, 50);
    AppGlobals::NoEcho = false;
    QCOMPARE(state.byte(note(0, 0)), 50);
    QVERIFY(state.sent.isEmpty());
}

void SequenceModelTest::layerOneAddressesTheSameBytes()
{
    SequencerTestState state;
    state.setLastStep(9);
    seq().Note_xCreate(1, 2, 4, 70);
    seq().Send_Sequencer_Tie(1, 2, 5, 1);
    const QByteArray viaLayerOne = state.sequencerBytes();
    const Nrpns sentViaLayerOne = state.sentNrpns();

    SequencerTestState again;
    again.setLastStep(9);
    // Layer 0 must yield the same bytes and the same NRPNs as the layer 1 run above.
    seq().Note_xCreate(0, 2, 4, 70);
    seq().Send_Sequencer_Tie(0, 2, 5, 1);
    QCOMPARE(again.sequencerBytes(), viaLayerOne);
    QCOMPARE(again.sentNrpns(), sentViaLayerOne);
}

void SequenceModelTest::readsTheEditBufferOfTheMoment()
{
    SequencerTestState state;
    state.setLastStep(3);
    QCOMPARE(seq().SequencerLen(0, 0), 3);
    // The copy is taken after setLastStep(3), so setting step 4's flag in it extends the length to
    // 4. The model must read the newly loaded buffer.
    QByteArray other = SharedState::EditBuffer->Data;
    other[vel(0, 4)] = char(128);
    other[note(1, 1)] = char(61);
    state.loadProgram(other);
    QCOMPARE(seq().SequencerLen(0, 0), 4);
    QCOMPARE(seq().get_Value_Note(0, 1, 1), 61);
}

QTEST_GUILESS_MAIN(SequenceModelTest)
#include "tst_sequence_model.moc"
