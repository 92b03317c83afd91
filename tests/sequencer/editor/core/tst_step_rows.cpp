/*
 * Tests the pieces below and beside the sequencer editor's note grid: the velocity from a pointer
 * height, what the velocity lane and the velocity and tie captions show for each step, when tie
 * and velocity changes are stored and sent, the velocity tags, ScrollTrack's press zones and
 * geometry, ArrowRepeat's timing, and the centring on the highest sounding note. writeNote puts
 * notes straight into the sequence bytes, with the tie bit 128 on every step after the first and
 * the velocity byte's bit 128 left as it was. The SequencerTestState made in a test records the
 * NRPNs sent, which the tie and velocity checks compare.
 */
#include "app/core/SharedState.h"
#include "sequencer/editor/core/ScrollTrack.h"
#include "sequencer/editor/core/StepRows.h"
#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/SequenceViews.h"
#include "sequencer/model/StepSequence.h"
#include "support/SequencerTestState.h"

#include <QPoint>
#include <QTest>

namespace {
int note(int track, int step) { return 128 + 128 * track + step; }
int vel(int track, int step) { return 192 + 128 * track + step; }
using Nrpns = QList<QPair<int, int>>;

// These are the same byte offsets and note layout that the note editing tests use.
void writeNote(int track, int first, int last, int pitch, int velocity)
{
    SequencerTestState::setByte(note(track, first), pitch);
    const int flag = SequencerTestState::byte(vel(track, first)) & 128;
    SequencerTestState::setByte(vel(track, first), velocity + flag);
    for (int s = first + 1; s <= last; ++s)
        SequencerTestState::setByte(note(track, s), pitch + 128);
}

StepSequence &seq() { return *SharedState::EditSequence; }
}

class StepRowsTest : public QObject {
    Q_OBJECT

private slots:
    void velocityFollowsThePointer_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("velocity");
        QTest::newRow("top row") << 0 << 127;
        // The expected velocity is 127 - y held to 0 to 127: row 60 gives 67, rows from 127 down
        // give 0, and rows above the top give 127.
        QTest::newRow("bottom row") << 126 << 1;
        QTest::newRow("middle") << 60 << 67;
        QTest::newRow("just below") << 127 << 0;
        QTest::newRow("far below") << 400 << 0;
        QTest::newRow("above") << -5 << 127;
    }

    void velocityFollowsThePointer()
    {
        QFETCH(int, y);
        QTEST(StepRows::velocityAt(y, 127), "velocity");
    }

    void cellsShowNotesTiesAndRests_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<bool>("laneLine");
        QTest::addColumn<QString>("velocityText");
        QTest::addColumn<bool>("velocityLine");
        QTest::addColumn<QString>("tieText");
        // Track 0, last step 11: a one-step note on 2 (80), a note on 4-6 (100),
        // a rest on 8, a note on 12 after the sequence.
        QTest::newRow("one-step note") << 2 << QRect(8, 47, 14, 80) << true << "80" << true << ".";
        // A bar is as tall as the velocity and reaches down to row 127, so its top is 127 - 100 =
        // 27; it starts 8 pixels into a note's first step and stops at 22 of the 30 pixels on its
        // last, so a one-step note is 14 wide.
        QTest::newRow("first step, tied on") << 4 << QRect(8, 27, 22, 100) << false << "100" << false << ".";
        // Tied steps show ON in the tie row and no velocity text; the velocity caption closes with
        // a line only on the one-step note.
        QTest::newRow("tied middle") << 5 << QRect(0, 27, 30, 100) << false << "" << false << "ON";
        QTest::newRow("tied end") << 6 << QRect(0, 27, 22, 100) << true << "" << false << "ON";
        // A rest shows -- and no bar, while a step after the sequence shows nothing at all.
        QTest::newRow("rest") << 8 << QRect() << false << "" << false << "--";
        QTest::newRow("after the sequence") << 12 << QRect() << false << "" << false << "";
    }

    void cellsShowNotesTiesAndRests()
    {
        SequencerTestState state;
        state.setLastStep(11);
        writeNote(0, 2, 2, 60, 80);
        writeNote(0, 4, 6, 62, 100);
        writeNote(0, 12, 12, 64, 90);
        QFETCH(int, step);
        const StepRows::LaneCell lane = StepRows::laneCell(seq(), 0, 0, step, 127);
        QTEST(lane.bar, "bar");
        QTEST(lane.closingLine, "laneLine");
        const StepRows::CaptionCell velocity = StepRows::velocityCaption(seq(), 0, 0, step);
        QTEST(velocity.text, "velocityText");
        QTEST(velocity.closingLine, "velocityLine");
        const StepRows::CaptionCell tie = StepRows::tieCaption(seq(), 0, 0, step);
        QTEST(tie.text, "tieText");
        // The tie caption closes with a line whenever it shows any text.
        QCOMPARE(tie.closingLine, !tie.text.isEmpty());
    }

    void tiesAreSentOnlyInsideTheSequence()
    {
        SequencerTestState state;
        state.setLastStep(15);
        writeNote(2, 3, 3, 60, 90);
        // Step 0 cannot be tied, step 16 lies after the last step 15, and 2 is not a tie value, so
        // none of these sends anything.
        QVERIFY(!StepRows::Make_Change_Tie(seq(), 0, 2, 0, 1));
        QVERIFY(!StepRows::Make_Change_Tie(seq(), 0, 2, 16, 1));
        QVERIFY(!StepRows::Make_Change_Tie(seq(), 0, 2, 4, 2));
        QVERIFY(state.sent.isEmpty());
        // A rest can be tied; the NRPN carries the note with the tie bit.
        QVERIFY(StepRows::Change_Tie(seq(), 0, 2, 4));
        QVERIFY(StepRows::Change_Tie(seq(), 0, 2, 3));
        QVERIFY(StepRows::Change_Tie(seq(), 0, 2, 3));
        QCOMPARE(state.sentNrpns(), (Nrpns {{256 + 256 + 4, 128}, {256 + 256 + 3, 188}, {256 + 256 + 3, 60}}));
    }

    void velocitiesKeepTheLengthFlag()
    {
        SequencerTestState state;
        state.setLastStep(15);
        writeNote(0, 3, 3, 60, 90);
        // The value the step has is not sent again.
        QVERIFY(!StepRows::Set_Vel_Value(seq(), 0, 0, 3, 90, true));
        // 128 is above velocity 127 and step 64 is past the 64 steps, so both are refused.
        QVERIFY(!StepRows::Set_Vel_Value(seq(), 0, 0, 3, 128, true));
        QVERIFY(!StepRows::Set_Vel_Value(seq(), 0, 0, 64, 10, true));
        // With false as the last argument, the unchanged value gives true, yet no NRPN is sent for
        // it.
        QVERIFY(StepRows::Set_Vel_Value(seq(), 0, 0, 3, 90, false));
        QVERIFY(StepRows::Set_Vel_Value(seq(), 0, 0, 3, 70, true));
        // The new velocity 70 goes out with bit 128 set, the flag the step already carried, on
        // NRPN 320 + 3.
        QCOMPARE(state.sentNrpns(), (Nrpns {{320 + 3, 70 + 128}}));
        // A tied step's press edits the note's first step; none after the sequence.
        writeNote(0, 5, 8, 60, 90);
        QCOMPARE(StepRows::pressedStep(seq(), 0, 0, 7), 5);
        // Step 16 lies after the last step 15.
        QCOMPARE(StepRows::pressedStep(seq(), 0, 0, 16), -1);
        QCOMPARE(StepRows::pressedStep(seq(), 0, 0, 64), -1);
    }

    void aClickedVelocityComesBack()
    {
        StepRows::VelocityTags tags;
        // A step tagged with 80 first gives 0 and hands back 80 on the next toggle, while a step
        // never tagged gives 100.
        QCOMPARE(tags.toggled(5, 80), 0);
        // Remembered by step, whatever the track.
        QCOMPARE(tags.toggled(5, 0), 80);
        QCOMPARE(tags.toggled(6, 0), 100);
    }

    void scrollBarPresses_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("press");
        using P = ScrollTrack::Press;
        // 200 long, max 63: a step is 104 / 63 pixels; value 10 puts the thumb at 34.
        QTest::newRow("decreasing end") << 200 << 63 << 10 << 17 << int(P::Decrease);
        QTest::newRow("first pixel of the track") << 200 << 63 << 10 << 18 << int(P::PageBack);
        QTest::newRow("just before the thumb") << 200 << 63 << 10 << 33 << int(P::PageBack);
        QTest::newRow("thumb start") << 200 << 63 << 10 << 34 << int(P::Thumb);
        QTest::newRow("one past the thumb") << 200 << 63 << 10 << 94 << int(P::Thumb);
        QTest::newRow("page forward") << 200 << 63 << 10 << 95 << int(P::PageForward);
        QTest::newRow("first pixel of the increasing end") << 200 << 63 << 10 << 182 << int(P::PageForward);
        QTest::newRow("increasing end") << 200 << 63 << 10 << 183 << int(P::Increase);
        // With a range of 0 or less, or with no room for the thumb, a press in the track does
        // nothing, though in the 90-pixel bar the increasing arrow still answers at 80.
        QTest::newRow("no range") << 200 << 0 << 0 << 100 << int(P::Nothing);
        QTest::newRow("negative range") << 3104 << -39 << 0 << 100 << int(P::Nothing);
        QTest::newRow("too short for the thumb") << 90 << 63 << 0 << 40 << int(P::Nothing);
        QTest::newRow("too short, arrow still works") << 90 << 63 << 0 << 80 << int(P::Increase);
    }

    void scrollBarPresses()
    {
        QFETCH(int, length);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, p);
        const ScrollTrack track {length, max, value, 2};
        QTEST(int(track.pressAt(p)), "press");
    }

    void scrollBarGeometry()
    {
        ScrollTrack track {200, 63, 10, 2};
        // The thumb's start, 34 for value 10, matches the press table above.
        QCOMPARE(track.CalculateTop(), 34);
        // Positions span the whole range over 104 pixels: 48 gives 0, 104 further gives 63 after
        // clamping, and a position far below clamps to 0.
        QCOMPARE(track.dragValue(48), 0);
        QCOMPARE(track.clamped(track.dragValue(48 + 104)), 63);
        QCOMPARE(track.clamped(track.dragValue(-50)), 0);
        // A bar with no range stays at the start, never divides by zero.
        for (int length : {0, 17, 36, 96, 97, 3200}) {
            for (int max : {-39, 0}) {
                const ScrollTrack empty {length, max, 5, 2};
                // An empty bar puts the thumb right after the 18-pixel decreasing arrow.
                QCOMPARE(empty.CalculateTop(), 18);
                QCOMPARE(empty.dragValue(length / 2), 0);
                QCOMPARE(empty.clamped(7), 0);
            }
        }
    }

    void arrowRepeatCountsPeriods()
    {
        ArrowRepeat repeat;
        // Before Start nothing is due, whatever the time.
        QCOMPARE(repeat.due(10000), 0);
        repeat.Start(1000, 250, -1);
        QCOMPARE(repeat.step(), -1);
        // due counts the periods completed since its last call: 1250 is the first of 250 after
        // 1000, 1499 adds none, and 1750 counts both 1500 and 1750.
        QCOMPARE(repeat.due(1249), 0);
        QCOMPARE(repeat.due(1250), 1);
        QCOMPARE(repeat.due(1499), 0);
        QCOMPARE(repeat.due(1750), 2);
        repeat.Stop();
        QCOMPARE(repeat.due(5000), 0);
        repeat.Start(6000, 250, 1);
        // A new Start counts from its own time, not from the earlier one.
        QCOMPARE(repeat.due(6250), 1);
    }

    void centringFindsTheHighestSoundingNote()
    {
        SequencerTestState state;
        SequenceViews &view = *SequenceViewState::Views;
        // An empty sequence centres on 1.
        QCOMPARE(view.Seq_S[0].Center_it(view.SequencerLen(0, 0)), 1);
        state.setLastStep(63);
        writeNote(1, 10, 13, 70, 90);
        writeNote(2, 20, 20, 110, 0);  // no velocity
        writeNote(3, 30, 31, 60, 90);
        // Track 3's tied step holds 125 + 128, and since tied bytes do not count, 125 never wins.
        SequencerTestState::setByte(note(3, 31), 125 + 128); // a tied step's byte does not count
        writeNote(4, 63, 63, 72, 90);
        // 72 on track 4's last step is the highest note that counts, since 110 on track 2 has no
        // velocity.
        QCOMPARE(view.Seq_S[0].Center_it(63), 72);
        // After Center_it, track 1's note is 4 steps wide at its first step, and its tied step 11
        // is not ON.
        QCOMPARE(view.Seq_S[0].NOTE[1][10].uWIDTH, 4);
        QVERIFY(!view.Seq_S[0].NOTE[1][11].ON);
        QCOMPARE(view.Seq_S[0].NOTE[4][63].uWIDTH, 1);
        // The second entry of Seq_S gives the same 72.
        QCOMPARE(view.Seq_S[1].Center_it(63), 72);
        // Notes after the sequence's end do not count.
        state.setLastStep(40);
        // With the last step at 40, the 72 on step 63 drops out and 70 is the highest.
        QCOMPARE(view.Seq_S[0].Center_it(40), 70);
        // All notes 0 or 1 give 1.
        state.setLastStep(63);
        for (const QPoint &trackStep : {QPoint(1, 10), QPoint(3, 30), QPoint(4, 63)})
            SequencerTestState::setByte(vel(trackStep.x(), trackStep.y()), 0);
        writeNote(5, 0, 0, 1, 90);
        // With the three notes' velocities cleared, pitch 1 on track 5 is the only sounding note
        // left.
        QCOMPARE(view.Seq_S[0].Center_it(63), 1);
    }
};

QTEST_GUILESS_MAIN(StepRowsTest)
#include "tst_step_rows.moc"
