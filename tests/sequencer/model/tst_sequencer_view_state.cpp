/*
 * Exercises SequenceViews, reached through SequenceViewState::Views, over the same byte layout as
 * the sequence model tests: note bytes from 128 + 128 * track and velocity bytes 64 later. It
 * covers the defaults of a freshly built object and the note preview, which sends note on and off
 * on KeyboardPlaying::MidiChannel and marks sounding notes in NotesPlayed. It also covers the
 * per-layer length cache in SeqLen_A and SeqLen_B, resetting a range of steps, and the row height
 * set by vertical zoom.
 */
#include "midi/core/KeyboardPlaying.h"
#include "sequencer/model/SequenceViewState.h"
#include "support/ByteList.h"
#include "support/SequencerTestState.h"

#include <QTest>

namespace {
SequenceViews &view() { return *SequenceViewState::Views; }
int note(int track, int step) { return 128 + 128 * track + step; }
int vel(int track, int step) { return 192 + 128 * track + step; }
}

class SequencerViewStateTest : public QObject {
    Q_OBJECT

private slots:
    void constructionReadsNoProgram();
    void previewSoundsOneNoteAtATime();
    void previewIsSilentWhenOff();
    void previewSkipsNotesZeroAndOne();
    void previewUsesTheGlobalChannel();
    void lengthIsRememberedPerLayer();
    void resetOfAStepRange_data();
    void resetOfAStepRange();
    void zoomSetsTheRowHeight_data();
    void zoomSetsTheRowHeight();
};

void SequencerViewStateTest::constructionReadsNoProgram()
{
    // A new object reads no program, so its cached length is 0 and preview is off.
    SequenceViews fresh;
    QCOMPARE(fresh.N_Height, 18);
    QCOMPARE(fresh.Max_HOR(), 33);
    QCOMPARE(fresh.Max_VER(), 102);
    QCOMPARE(fresh.get_SequenceLen(0), 0);
    QVERIFY(!fresh.PlayNotes_Enabled);
}

void SequencerViewStateTest::previewSoundsOneNoteAtATime()
{
    SequencerTestState state;
    view().PlayNotes_Enabled = true;
    // A second note first sends note off for the first. Repeating 62 sends nothing, and
    // Play_Note_OFF releases the last note and clears every NotesPlayed entry.
    view().Play_Note_ON(60, 100);
    view().Play_Note_ON(62, 90);
    view().Play_Note_ON(62, 50);
    view().Play_Note_OFF();
    QCOMPARE(state.sent, (QList<QByteArray> {bytes({0x90, 0x3C, 0x64}), bytes({0x80, 0x3C, 0x00}),
                                            bytes({0x90, 0x3E, 0x5A}), bytes({0x80, 0x3E, 0x00})}));
    for (bool played : view().NotesPlayed)
        QVERIFY(!played);
}

void SequencerViewStateTest::previewIsSilentWhenOff()
{
    SequencerTestState state;
    view().PlayNotes_Enabled = true;
    view().Play_Note_ON(64, 100);
    state.sent.clear();
    // Turning preview off does not release note 64, which stays marked. A note asked for while off
    // is neither sent nor marked.
    view().PlayNotes_Enabled = false;
    view().Play_Note_ON(65, 100);
    view().Play_Note_OFF();
    QVERIFY(state.sent.isEmpty());
    QVERIFY(view().NotesPlayed[64]);
    QVERIFY(!view().NotesPlayed[65]);
}

void SequencerViewStateTest::previewSkipsNotesZeroAndOne()
{
    SequencerTestState state;
    view().PlayNotes_Enabled = true;
    // Notes 0 and 1 send nothing; 2 is the lowest that sounds.
    view().Play_Note_ON(0, 100);
    view().Play_Note_ON(1, 100);
    QVERIFY(state.sent.isEmpty());
    view().Play_Note_ON(2, 100);
    QCOMPARE(state.sent, (QList<QByteArray> {bytes({0x90, 2, 100})}));
}

void SequencerViewStateTest::previewUsesTheGlobalChannel()
{
    SequencerTestState state;
    // Channel 9 gives status bytes 0x99 and 0x89. It is set back to 0 so later tests use channel
    // 0.
    KeyboardPlaying::MidiChannel = 9;
    view().PlayNotes_Enabled = true;
    view().Play_Note_ON(60, 1);
    view().Play_Note_OFF();
    KeyboardPlaying::MidiChannel = 0;
    QCOMPARE(state.sent, (QList<QByteArray> {bytes({0x99, 60, 1}), bytes({0x89, 60, 0})}));
}

void SequencerViewStateTest::lengthIsRememberedPerLayer()
{
    SequencerTestState state;
    state.setLastStep(12);
    // Reading layer 1 caches 12 in SeqLen_B and leaves SeqLen_A at 0.
    QCOMPARE(view().SequencerLen(1, 0), 12);
    QCOMPARE(view().SeqLen_B, 12);
    QCOMPARE(view().SeqLen_A, 0);
    state.setLastStep(30);
    // get_SequenceLen returns the cached 12 even after the buffer's length moves to 30.
    QCOMPARE(view().get_SequenceLen(1), 12);
    state.setByte(vel(0, 40), 100);
    // An unflagged velocity of 100 at step 40, beyond step 30, is no note, and the read refreshes
    // SeqLen_A to 30.
    QVERIFY(view().is_Note(0, 0, 40) == false);
    QCOMPARE(view().SeqLen_A, 30);
    state.setByte(note(2, 61), 128);
    state.setByte(note(2, 62), 128);
    state.setByte(note(2, 63), 128);
    // Ties on steps 61 to 63 give step 60 a length of 3, stopping at the last step.
    QCOMPARE(view().get_NoteLength(0, 2, 60), 3);
}

void SequencerViewStateTest::resetOfAStepRange_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Ranges may cross the sequence end at 10, lie wholly beyond it, cover a whole track, or be
    // empty when first is above last.
    QTest::newRow("across the end") << 0 << 4 << 20;
    QTest::newRow("inside") << 0 << 2 << 5;
    QTest::newRow("beyond") << 0 << 12 << 20;
    QTest::newRow("whole track 2") << 2 << 0 << 63;
    QTest::newRow("first above last") << 1 << 9 << 3;
}

void SequencerViewStateTest::resetOfAStepRange()
{
    QFETCH(int, track);
    QFETCH(int, first);
    QFETCH(int, last);
    SequencerTestState state;
    for (int t = 0; t < 6; ++t) {
        for (int s = 0; s < 64; ++s) {
            state.setByte(note(t, s), 128 + 70);
            state.setByte(vel(t, s), (s <= 10 ? 128 : 0) + 90);
        }
    }
    const QByteArray before = state.sequencerBytes();
    // Each step in range gets note 60 and velocity 0, except that track 0 keeps bit 7 up to step
    // 10. So the length stays 10, and nothing is sent.
    view().fun_ResetTrack(0, track, first, last);
    QByteArray expected = before;
    for (int s = first; s <= last; ++s) {
        // sequencerBytes starts at byte 128, hence the - 128.
        expected[note(track, s) - 128] = char(60);
        expected[vel(track, s) - 128] = char(track == 0 && s <= 10 ? 128 : 0);
    }
    QCOMPARE(state.sequencerBytes(), expected);
    QCOMPARE(view().SeqLen_A, 10);
    QVERIFY(state.sent.isEmpty());
}

void SequencerViewStateTest::zoomSetsTheRowHeight_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("height");
    // Zoom 0 gives 22 and 9 gives 4, while 10 and -1 leave the default 18.
    QTest::newRow("0") << 0 << 22;
    QTest::newRow("9") << 9 << 4;
    QTest::newRow("10") << 10 << 18;
    QTest::newRow("-1") << -1 << 18;
}

void SequencerViewStateTest::zoomSetsTheRowHeight()
{
    QFETCH(int, zoom);
    QFETCH(int, height);
    SequenceViews fresh;
    fresh.Scale_Vertical(zoom);
    QCOMPARE(fresh.N_Height, height);
}

QTEST_GUILESS_MAIN(SequencerViewStateTest)
#include "tst_sequencer_view_state.moc"
