/*
 * Drives NoteEditing's pointer handling on a grid of 30-pixel steps and 10-pixel pitch rows, and
 * checks the bytes written into the edit sequence, the NRPNs sent, the undo steps recorded and the
 * menus answered. QtTest calls init before every test, which builds a fresh SequencerTestState and
 * editor and wires the editor's callbacks to the test's own fields, so track changes land in
 * current and redraws are counted in updates; cleanup drops both again. The helpers write notes
 * straight into the sequence bytes: a note's first step holds its pitch, each later step holds the
 * pitch plus 128 as a tie, and the first step's velocity byte keeps its bit 128. Hit tests, tie
 * drags, pitch drags, the delete and create menus and hovering are each driven through mouseDown,
 * mouseDrag, mouseUp and mouseMove in the order a pointer gives them.
 */
#include "app/core/SharedState.h"
#include "model/EditBufferUndo.h"
#include "model/UndoHistory.h"
#include "sequencer/editor/core/NoteEditing.h"
#include "sequencer/editor/core/StepRows.h"
#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/SequenceViews.h"
#include "sequencer/model/StepSequence.h"
#include "support/SequencerTestState.h"

#include <QTest>

namespace {
// Each track takes 128 bytes from offset 128, with 64 note bytes and then 64 velocity bytes, so
// the velocity byte is always 64 past the note byte: note(1, 8) is 264 and vel(1, 8) is 328.
int note(int track, int step) { return 128 + 128 * track + step; }
int vel(int track, int step) { return 192 + 128 * track + step; }
using Nrpns = QList<QPair<int, int>>;

// A note of the pitch on first..last of the track, velocity 100.
void writeNote(int track, int first, int last, int pitch = 60, int velocity = 100)
{
    SequencerTestState::setByte(note(track, first), pitch);
    // Bit 128 of the first step's velocity byte is kept as it was, and only the low seven bits
    // take the new velocity.
    const int flag = SequencerTestState::byte(vel(track, first)) & 128;
    SequencerTestState::setByte(vel(track, first), velocity + flag);
    // Every step after the first holds the pitch plus 128, the tie bit that tied() tests.
    for (int s = first + 1; s <= last; ++s)
        SequencerTestState::setByte(note(track, s), pitch + 128);
}

bool tied(int track, int step)
{
    return SequencerTestState::byte(note(track, step)) & 128;
}

// x and y of a pixel inside the cell of step and pitch on an unscrolled grid.
int xIn(int step, int column) { return 30 * step + column; }
// Pitch 127 is the top row, so yIn(60, 5) is 10 * 67 + 5 = 675; a negative row, or one of 10 or
// more, reaches into a neighbouring pitch's rows.
int yIn(int pitch, int row) { return 10 * (127 - pitch) + row; }

QString undoText() { return EditBufferUndo::History->UndoText; }
int undoSteps() { return EditBufferUndo::History->UndoCount(); }
}

class NoteEditingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SequencerTestState> state;
    // The editor is built on this grid, and aLongNoteIsFoundOnEveryCell expects it to see a later
    // change of pLeft.
    NoteGrid grid;
    std::unique_ptr<NoteEditing> editing;
    // The track the editor treats as current, read and written only through its callbacks.
    int current = 0;
    // Counts the calls of the editor's update callback.
    int updates = 0;

private slots:
    void init()
    {
        state = std::make_unique<SequencerTestState>();
        grid = NoteGrid();
        // 1920 by 1280 holds all 64 steps of 30 pixels and all 128 pitches of 10 pixels
        // unscrolled, so xIn and yIn need no scroll offset.
        grid.Width = 1920;
        grid.Height = 1280;
        current = 0;
        updates = 0;
        editing = std::make_unique<NoteEditing>(grid);
        editing->curTrack = [this] { return current; };
        editing->setCurTrack = [this](int track) { current = track; };
        editing->update = [this](int, int) { ++updates; };
        // The container's way: the tie row stores and sends the tie.
        editing->tieHasChanged = [](int track, int step, int value) {
            StepRows::Make_Change_Tie(*SharedState::EditSequence, 0, track, step, value);
        };
    }

    void cleanup()
    {
        // The editor is dropped before the state it was set up against, the reverse of init.
        editing.reset();
        state.reset();
    }

    void hitTestsFindTheBodyAndTheEnd_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("end");
        QTest::addColumn<int>("body");
        // Pitch 60 on steps 10-15 of track 0.
        QTest::newRow("end, first column of it") << xIn(15, 21) << yIn(60, 1) << true << 60;
        QTest::newRow("end, last column") << xIn(15, 29) << yIn(60, 11) << true << 60;
        QTest::newRow("column 20 is body") << xIn(15, 20) << yIn(60, 5) << false << 60;
        QTest::newRow("end column, row above") << xIn(15, 25) << yIn(60, 0) << false << 60;
        QTest::newRow("end column, below its rows") << xIn(15, 25) << yIn(60, 12) << false << 60;
        QTest::newRow("a tied step's end goes on") << xIn(13, 25) << yIn(60, 5) << false << 60;
        // Column 0 of the first step is the grid line and hits nothing; the body still answers one
        // row above the note and down to row 14 below it, as the next rows show.
        QTest::newRow("grid line of the first cell") << xIn(10, 0) << yIn(60, 5) << false << -1;
        QTest::newRow("one row above the note") << xIn(10, 5) << yIn(60, -1) << false << 60;
        QTest::newRow("two rows above") << xIn(10, 5) << yIn(60, -2) << false << -1;
        QTest::newRow("fifth row below") << xIn(11, 5) << yIn(60, 14) << false << 60;
        QTest::newRow("sixth row below") << xIn(11, 5) << yIn(60, 15) << false << -1;
        QTest::newRow("after the note") << xIn(16, 5) << yIn(60, 5) << false << -1;
    }

    void hitTestsFindTheBodyAndTheEnd()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        state->setLastStep(31);
        writeNote(0, 10, 15);
        QFETCH(bool, end);
        QCOMPARE(editing->FindEdgeOfNote(0, x, y), end);
        // After a hit on the end, edge_Step names the note's first step; after a miss it is -1.
        QCOMPARE(editing->edge_Step, end ? 10 : -1);
        QTEST(editing->FindNoteOnTrack(0, x, y), "body");
    }

    void aLongNoteIsFoundOnEveryCell()
    {
        state->setLastStep(63);
        writeNote(2, 51, 62, 40);
        for (int s = 51; s <= 62; ++s)
            QCOMPARE(editing->FindNoteOnTrack(2, xIn(s, 10), yIn(40, 5)), 40);
        // The end is found on the last step 62, while edge_Step still names the first step 51.
        QVERIFY(editing->FindEdgeOfNote(2, xIn(62, 25), yIn(40, 5)));
        QCOMPARE(editing->edge_Step, 51);
        // A note whose first step is scrolled off to the left is not hit.
        grid.pLeft = 52;
        QCOMPARE(editing->FindNoteOnTrack(2, 30, yIn(40, 5)), -1);
    }

    void aTieDragSetsWhereTheNoteEnds_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("releaseStep");
        QTest::addColumn<QList<int>>("tiedSteps");
        QTest::addColumn<Nrpns>("sent");
        // Pitch 60 on steps 10-15, another note on 20-22; step 17 holds a tie.
        QTest::newRow("shorter") << 31 << 12 << QList<int> {11, 12, 17, 21, 22}
                                 << Nrpns {{256 + 13, 60}, {256 + 14, 60}, {256 + 15, 60}};
        // With the last step at 16, a release on 18 ends the note on 16: only its tie, 60 + 128 =
        // 188, is sent, and step 17's tie is left alone.
        QTest::newRow("past the last step") << 16 << 18 << QList<int> {11, 12, 13, 14, 15, 16, 17, 21, 22}
                                            << Nrpns {{256 + 16, 188}};
        // A release before the first step keeps the note one step long, which clears the ties on
        // 11 to 15.
        QTest::newRow("back to the first step") << 31 << 8 << QList<int> {17, 21, 22}
                                                << Nrpns {{267, 60}, {268, 60}, {269, 60}, {270, 60}, {271, 60}};
        // Dragging over the next note ties every step up to 21: step 16 and the next note's first
        // step 20 send 188, the empty steps 18 and 19 send 128, and step 17, already tied, sends
        // nothing.
        QTest::newRow("over the next note") << 31 << 21
                                            << QList<int> {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}
                                            << Nrpns {{256 + 16, 188}, {256 + 18, 128}, {256 + 19, 128},
                                                      {256 + 20, 188}};
    }

    void aTieDragSetsWhereTheNoteEnds()
    {
        QFETCH(int, last);
        QFETCH(int, releaseStep);
        state->setLastStep(last);
        writeNote(0, 10, 15);
        writeNote(0, 20, 22);
        // Step 16 holds an untied 60 and step 17 a tied 60, so the drag crosses both kinds of step
        // before it reaches the next note.
        SequencerTestState::setByte(note(0, 16), 60);
        SequencerTestState::setByte(note(0, 17), 60 + 128);
        // A plain press on the end column starts a TieDrag and not a pitch drag.
        QVERIFY(editing->mouseDown(xIn(15, 25), yIn(60, 5), false));
        QCOMPARE(editing->Drag_Type, int(NoteEditing::TieDrag));
        editing->mouseDrag(xIn(releaseStep, 5), yIn(60, 5));
        editing->mouseUp(xIn(releaseStep, 5), yIn(60, 5));
        QFETCH(QList<int>, tiedSteps);
        // Steps 1 to 63 are each checked, so that no tie appears or vanishes outside the row's
        // list.
        for (int s = 1; s < 64; ++s)
            QVERIFY2(tied(0, s) == tiedSteps.contains(s), qPrintable(QString::number(s)));
        QTEST(state->sentNrpns(), "sent");
        // One drag is one undo step, however many steps it changes.
        QCOMPARE(undoSteps(), 1);
        QCOMPARE(undoText(), QStringLiteral("Undo Change Note Tie"));
    }

    void aPressOnTheEndWithoutMovingRecordsNothing()
    {
        state->setLastStep(31);
        writeNote(0, 10, 15);
        QVERIFY(editing->mouseDown(xIn(15, 25), yIn(60, 5), false));
        // A press and a release on the same spot leave no undo step and send nothing.
        editing->mouseUp(xIn(15, 25), yIn(60, 5));
        QCOMPARE(undoSteps(), 0);
        QVERIFY(state->sent.isEmpty());
        // A release elsewhere with no drag event in between still gets its undo step.
        QVERIFY(editing->mouseDown(xIn(15, 25), yIn(60, 5), false));
        // The release alone moves the end to step 11, so step 11 is tied and step 12 is not.
        editing->mouseUp(xIn(11, 5), yIn(60, 5));
        QCOMPARE(undoSteps(), 1);
        QVERIFY(tied(0, 11));
        QVERIFY(!tied(0, 12));
    }

    void anEndPressOnAnotherTrackMakesItCurrent()
    {
        state->setLastStep(31);
        writeNote(3, 4, 4, 70);
        // A contextual click on the end starts a tie drag, no menu.
        QVERIFY(editing->mouseDown(xIn(4, 22), yIn(70, 3), true));
        // The press on track 3's end makes track 3 current; the note there is one step long, on
        // step 4.
        QCOMPARE(current, 3);
        QCOMPARE(editing->b_NoteLength, 0);
    }

    void aPitchDragMovesTheWholeNote()
    {
        state->setLastStep(15);
        writeNote(0, 3, 5);
        // Pressed on the tied step 4, dragged up two rows and sideways.
        QVERIFY(editing->mouseDown(xIn(4, 10), yIn(60, 5), false));
        // The undo step is named at the press, before any drag has moved the note.
        QCOMPARE(undoText(), QStringLiteral("Undo Transpose Note"));
        editing->mouseDrag(xIn(9, 10), yIn(61, 5));
        editing->mouseDrag(xIn(9, 10), yIn(62, 5));
        // Row 2 of pitch 62 is still pitch 62, so this drag sends nothing more.
        editing->mouseDrag(xIn(9, 10), yIn(62, 2));
        // Rows above 120 are not taken.
        editing->mouseDrag(xIn(9, 10), yIn(121, 2));
        editing->mouseUp(xIn(9, 10), yIn(121, 2));
        // Only the first step's note byte, NRPN 259, is sent for each new pitch, and the tied
        // steps stay tied.
        QCOMPARE(state->sentNrpns(), (Nrpns {{256 + 3, 61}, {256 + 3, 62}}));
        QCOMPARE(SequencerTestState::byte(note(0, 3)), 62);
        QVERIFY(tied(0, 4));
        QVERIFY(tied(0, 5));
        QCOMPARE(undoSteps(), 1);
    }

    void thePreviewSoundsWhileDragging()
    {
        state->setLastStep(15);
        writeNote(0, 3, 3);
        SequenceViewState::Views->PlayNotes_Enabled = true;
        QVERIFY(editing->mouseDown(xIn(3, 10), yIn(60, 5), false));
        editing->mouseDrag(xIn(3, 10), yIn(62, 5));
        // A second drag to the same pitch sounds nothing new.
        editing->mouseDrag(xIn(3, 10), yIn(62, 5));
        editing->mouseUp(xIn(3, 10), yIn(62, 5));
        // 60 sounds at the first event, 62 at the next; the release silences it.
        QList<QByteArray> notes;
        for (const QByteArray &message : std::as_const(state->sent)) {
            // Keeps only note-on and note-off messages, on any channel, by the high four bits of
            // the status byte.
            const int status = quint8(message.at(0)) & 0xF0;
            if (status == 0x80 || status == 0x90)
                notes << message;
        }
        // 0x3C is 60 and 0x3E is 62, each sounded at velocity 0x64, that is 100; each note-off
        // follows its own note-on.
        QCOMPARE(notes, (QList<QByteArray> {hexBytes("90 3C 64"), hexBytes("80 3C 00"), hexBytes("90 3E 64"),
                                            hexBytes("80 3E 00")}));
    }

    void rowsAboveTheEditedOnesDoNothing()
    {
        state->setLastStep(15);
        writeNote(0, 3, 3, 125);
        // Pitch 125 lies above the rows the editor edits, so even a contextual press returns false
        // and records nothing.
        QVERIFY(!editing->mouseDown(xIn(3, 10), yIn(125, 5), true));
        QCOMPARE(undoSteps(), 0);
    }

    void deleteNamesTheNoteAndClearsItsTies()
    {
        state->setLastStep(15);
        writeNote(1, 8, 10, 60, 90);
        current = 1;
        // The menu names the pitch and the pressed step counted from one, so a press on step index
        // 9 reads Step 10.
        state->prompts.expectMenu(QStringLiteral("Delete note C5 on Step 10"));
        QVERIFY(!editing->mouseDown(xIn(9, 10), yIn(60, 5), true));
        // The first step's velocity byte is cleared, and so are the tie bits of steps 9 and 10.
        QCOMPARE(SequencerTestState::byte(vel(1, 8)), 0);
        QVERIFY(!tied(1, 9));
        QVERIFY(!tied(1, 10));
        // Each NRPN number is the byte's offset plus 128: vel(1, 8) is 328 and is sent as 456 =
        // 320 + 128 + 8, and note(1, 9) is 265 and is sent as 393.
        QCOMPARE(state->sentNrpns(), (Nrpns {{320 + 128 + 8, 0}, {256 + 128 + 9, 60}, {256 + 128 + 10, 60}}));
        QCOMPARE(undoSteps(), 1);
        QCOMPARE(undoText(), QStringLiteral("Undo Delete Note"));
        // The delete asks for exactly one redraw.
        QCOMPARE(updates, 1);
    }

    void theFirstNoteOfTrackOneCannotBeDeletedThere()
    {
        state->setLastStep(15);
        writeNote(0, 0, 2);
        // No menu on step 0 itself; on its tied step 1 the menu names step 2.
        QVERIFY(!editing->mouseDown(xIn(0, 10), yIn(60, 5), true));
        // An empty answer dismisses the menu, so no undo step is recorded and nothing changes.
        state->prompts.expectMenu(QString());
        QVERIFY(!editing->mouseDown(xIn(1, 10), yIn(60, 5), true));
        QCOMPARE(undoSteps(), 0);
        state->prompts.expectMenu(QStringLiteral("Delete note C5 on Step 2"));
        QVERIFY(!editing->mouseDown(xIn(1, 10), yIn(60, 5), true));
        // The first step's velocity byte ends at 128, velocity 0 with bit 128 set.
        QCOMPARE(SequencerTestState::byte(vel(0, 0)), 128);
    }

    void createFindsAFreeTrack_data()
    {
        QTest::addColumn<int>("currentTrack");
        QTest::addColumn<QList<int>>("occupied");
        QTest::addColumn<bool>("unison");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("target");
        QTest::newRow("current free") << 2 << QList<int> {0, 1} << true << QString() << 2;
        QTest::newRow("unison question taken") << 2 << QList<int> {0, 1, 2} << true
                                               << QStringLiteral("Unison Mode ON - Create anyway?") << 3;
        // An empty answer to the unison question creates nothing, and the current track stays as
        // it was.
        QTest::newRow("unison question dismissed") << 2 << QList<int> {0, 1, 2} << true << QString() << -1;
        // A free track 0 is taken without any question, even with unison on.
        QTest::newRow("track 1 free asks nothing") << 2 << QList<int> {1, 2} << true << QString() << 0;
        // With unison off, no question is asked and the first free track, 3, is taken.
        QTest::newRow("no unison") << 2 << QList<int> {0, 1, 2} << false << QString() << 3;
        // With all six tracks occupied, no question is asked and nothing is created.
        QTest::newRow("all occupied") << 2 << QList<int> {0, 1, 2, 3, 4, 5} << false << QString() << -1;
    }

    void createFindsAFreeTrack()
    {
        QFETCH(int, currentTrack);
        QFETCH(QList<int>, occupied);
        QFETCH(bool, unison);
        QFETCH(QString, question);
        QFETCH(int, target);
        state->setLastStep(15);
        for (int t : occupied)
            writeNote(t, 8, 8, 40 + t);
        // Byte 84 of the edit buffer is set from the row's unison column.
        SharedState::EditBuffer->setByte(84, unison ? 1 : 0);
        current = currentTrack;
        state->prompts.expectMenu(QStringLiteral("Create note C5 on Step 9"));
        // The unison question is expected only when unison is on, the current track and track 0
        // are both occupied and a track is still free; it comes after the create menu.
        const bool asked = unison && occupied.contains(currentTrack) && occupied.contains(0) && occupied.size() < 6;
        if (asked)
            state->prompts.expectMenu(question);
        // Any of the ten pixel rows of note 60 in an empty place.
        QVERIFY(!editing->mouseDown(xIn(8, 15), yIn(60, 9), true));
        if (target < 0) {
            QCOMPARE(undoSteps(), 0);
            QVERIFY(state->sent.isEmpty());
            QCOMPARE(current, currentTrack);
            return;
        }
        QCOMPARE(current, target);
        QCOMPARE(SequencerTestState::byte(note(target, 8)), 60);
        // Only the low seven bits are compared, because bit 128 of the velocity byte is kept from
        // before.
        QCOMPARE(SequencerTestState::byte(vel(target, 8)) & 127, 100);
        QCOMPARE(undoText(), QStringLiteral("Undo Create a Note"));
    }

    void createOnATieLeftByAnOldDeleteTakesTheStep()
    {
        state->setLastStep(15);
        writeNote(0, 8, 9);
        state->prompts.expectMenu(QStringLiteral("Delete note C5 on Step 9"));
        QVERIFY(!editing->mouseDown(xIn(8, 10), yIn(60, 5), true));
        state->prompts.expectMenu(QStringLiteral("Create note C5 on Step 10"));
        // After the delete, step 9 is an empty step, so the contextual menu on it offers to create
        // a note, named Step 10, on track 0.
        QVERIFY(!editing->mouseDown(xIn(9, 10), yIn(60, 5), true));
        QCOMPARE(current, 0);
        // The new note takes step 9 with pitch 60 and a velocity other than 0.
        QCOMPARE(SequencerTestState::byte(note(0, 9)), 60);
        QVERIFY(SequencerTestState::byte(vel(0, 9)) & 127);
    }

    void noMenuAfterTheLastStep()
    {
        state->setLastStep(7);
        // Step 8 lies past the last step 7, so a contextual press shows no menu and returns false.
        QVERIFY(!editing->mouseDown(xIn(8, 10), yIn(60, 5), true));
        QCOMPARE(undoSteps(), 0);
    }

    void hoverShowsTheResizeArrowOverAnEnd()
    {
        state->setLastStep(15);
        writeNote(4, 2, 2);
        int cleared = 0;
        // Counts how often the status text is cleared.
        editing->textOutput = [&cleared](const QString &text) { cleared += text.isEmpty() ? 1 : 0; };
        // Column 21 of the note's only step is its end, so mouseMove returns true there and false
        // on column 20; moving off the end clears the text once.
        QVERIFY(editing->mouseMove(xIn(2, 21), yIn(60, 5)));
        QVERIFY(!editing->mouseMove(xIn(2, 20), yIn(60, 5)));
        QCOMPARE(cleared, 1);
    }
};

QTEST_GUILESS_MAIN(NoteEditingTest)
#include "tst_note_editing.moc"
