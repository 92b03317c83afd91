/*
 * Exercises the rows and bars the sequencer editor places around its piano roll: velocity lane,
 * velocity and tie caption rows, length bar, scroll bars, step ruler and note-name column. It also
 * covers clock following, refresh when a program is shown, pitch and tie drags, and quit. Tests
 * write note and velocity bytes straight into SequencerTestState, then open the editor and drive
 * it with synthetic mouse events or direct calls. They then check the bytes, the messages recorded
 * in state->sent, the undo history and grabbed pixels. Steps are 30 px wide and pitch rows 10 px
 * high, with pitch 127 on row 0 when unscrolled.
 */
#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "midi/core/Midi.h"
#include "midi/core/SequencerSwitch.h"
#include "model/EditBufferUndo.h"
#include "model/UndoHistory.h"
#include "sequencer/NoteListWindow.h"
#include "sequencer/SequencerFunctionsWindow.h"
#include "sequencer/SequencerSetup.h"
#include "sequencer/editor/CurrentTrack.h"
#include "sequencer/editor/NoteNameColumn.h"
#include "sequencer/editor/PianoRoll.h"
#include "sequencer/editor/PolySequencerWindow.h"
#include "sequencer/editor/SequencerEditor.h"
#include "sequencer/editor/SequencerEditorState.h"
#include "sequencer/editor/SequencerScrollBar.h"
#include "sequencer/editor/StepCaptionRows.h"
#include "sequencer/editor/StepRuler.h"
#include "sequencer/editor/VelocityLane.h"
#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/SequenceViews.h"
#include "sequencer/model/StepSequence.h"
#include "support/SequencerTestState.h"
#include "support/WidgetTestMain.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace {
// Same layout as the window test: note(2, 7) is 391 and vel(2, 7) is 455. The expected parameter
// numbers below are these indices plus 128, so vel(0, 3) = 195 is sent as 323.
int note(int track, int step) { return 128 + 128 * track + step; }
int vel(int track, int step) { return 192 + 128 * track + step; }
using Nrpns = QList<QPair<int, int>>;
// Edit-buffer byte holding the clock divider used while following the clock.
constexpr int ClockDivideByte = 92;

// Puts the pitch on the first step and pitch + 128 (tied) on each later step up to last. It writes
// the velocity on the first step, keeping any bit 128 already in that byte. Example: writeNote(0,
// 3, 5, 60, 100) sets byte 131 to 60, bytes 132 and 133 to 188, and byte 195 to 100 plus the kept
// bit.
void writeNote(int track, int first, int last, int pitch, int velocity)
{
    SequencerTestState::setByte(note(track, first), pitch);
    const int flag = SequencerTestState::byte(vel(track, first)) & 128;
    SequencerTestState::setByte(vel(track, first), velocity + flag);
    for (int s = first + 1; s <= last; ++s)
        SequencerTestState::setByte(note(track, s), pitch + 128);
}

SequencerEditor *openEditor()
{
    WindowRegistry::open(QStringLiteral("PolySequencerWindow.ShowMe"), 0);
    return PolySequencerWindow::existing()->SeqPE;
}

QRgb pixelAt(QWidget *widget, QPoint point)
{
    return widget->grab().toImage().pixel(point) & 0xFFFFFF;
}

// Text and count of the shared edit-buffer undo history that the editor's edits feed.
QString undoText() { return EditBufferUndo::History->UndoText; }
int undoSteps() { return EditBufferUndo::History->UndoCount(); }
}

class SequencerEditorRowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SequencerTestState> state;

private slots:
    void init()
    {
        state = std::make_unique<SequencerTestState>();
        WindowRegistry::clear();
        SequencerSetup::install();
        AppSteps::run(AppSteps::startup().createSequenceModel);
        SequencerEditorState::savedRect.reset();
        // Track 0 is made current because edits go to the current track and an earlier test may
        // have changed it.
        CurrentTrack::TrackIndex = 0;
    }

    void cleanup()
    {
        // Quit work must close the editor and its companion windows, so none survives into the
        // next test.
        AppSteps::runQuitWork();
        QVERIFY(!PolySequencerWindow::existing());
        WindowRegistry::clear();
        state.reset();
    }

    void theCompanionsAreLaidOutAroundTheSurface()
    {
        SequencerEditor *editor = openEditor();
        // At the default 920 x 700 size, the lane sits 2 px below the 433 px surface, sharing its
        // x and width. The two caption rows and the horizontal bar stack beneath it, and the
        // vertical bar sits to the surface's right.
        QCOMPARE(editor->SqS_Vel->geometry(), QRect(76, 479, 824, 127));
        QCOMPARE(editor->NVC->geometry(), QRect(50, 479, 26, 127));
        QCOMPARE(editor->SqS_CapV->geometry(), QRect(76, 608, 824, 20));
        QCOMPARE(editor->SqS_CapT->geometry(), QRect(76, 630, 824, 20));
        QCOMPARE(editor->Slider_L->geometry(), QRect(76, 652, 824, 18));
        QCOMPARE(editor->Slider_T->geometry(), QRect(903, 44, 18, 433));
        QCOMPARE(editor->Scr_Len->geometry(), QRect(220, 2, 453, 18));
        QCOMPARE(editor->SHC->geometry(), QRect(76, 24, 810, 19));
        QCOMPARE(editor->SVC->geometry(), QRect(16, 44, 60, 430));
        QCOMPARE(editor->SMC->geometry(), QRect(16, 24, 60, 20));
        QCOMPARE(editor->InfoText->pos(), QPoint(50, 668));
        QCOMPARE(editor->LabC_Vel->text(), QStringLiteral("Vel:"));
        QCOMPARE(editor->StaticText1->text(), QStringLiteral("Sequencer Length:"));
    }

    void aNoteIsDrawnWhereThePartSaysAndTheRulerDarkensAfterTheEnd()
    {
        state->setLastStep(15);
        writeNote(0, 3, 5, 60, 100);
        SequencerEditor *editor = openEditor();
        // Without scrolling pitch 60's row lies below the visible part, so
        // look at the back buffer the screen copy is made from.
        editor->SqS_Surf->ResizeSurf(824, 700);
        // A 700 px back buffer scrolled to 0 puts pitch 60's row at 10 * (127 - 60) = 670, so y
        // 675 is its middle.
        editor->ScrollSurf(0);
        const QImage buffer = editor->SqS_Surf->BSURF.toImage();
        // x 92 to 178 covers steps 3 to 5 and both sides of each border.
        for (int x : {92, 118, 119, 148, 149, 178})
            QCOMPARE(buffer.pixel(x, 675) & 0xFFFFFF, 0xE40E37u);
        QCOMPARE(buffer.pixel(92, 671) & 0xFFFFFF, buffer.pixel(92, 681) & 0xFFFFFF);
        // x 185 is step 6, past the note's end.
        QVERIFY((buffer.pixel(185, 675) & 0xFFFFFF) != 0xE40E37u);
        // On the ruler, x 455 is step 15 (the last) and x 485 is step 16, after the end, so the
        // two colours differ.
        QVERIFY(pixelAt(editor->SHC, {485, 3}) != pixelAt(editor->SHC, {455, 3}));
    }

    void aLanePressSetsTheVelocityFromItsHeight_data()
    {
        // Lane y maps to velocity 127 - y: the top row gives 127 and y 126 gives 1.
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("velocity");
        QTest::newRow("top row") << 0 << 127;
        QTest::newRow("bottom row") << 126 << 1;
    }

    void aLanePressSetsTheVelocityFromItsHeight()
    {
        QFETCH(int, y);
        QFETCH(int, velocity);
        state->setLastStep(15);
        writeNote(0, 3, 5, 60, 90);
        SequencerEditor *editor = openEditor();
        state->sent.clear();
        // Pressed on the tied step 5: the note's first step changes.
        QTest::mousePress(editor->SqS_Vel, Qt::LeftButton, {}, QPoint(5 * 30 + 10, y));
        QTest::mouseRelease(editor->SqS_Vel, Qt::LeftButton, {}, QPoint(5 * 30 + 10, y));
        // Step 3 is inside the sequence, so the sent value keeps bit 128: 127 goes out as 255 and
        // 1 as 129, both on parameter 323.
        QCOMPARE(state->sentNrpns(), (Nrpns {{320 + 3, velocity + 128}}));
        QCOMPARE(undoText(), QStringLiteral("Undo Note Velocity"));
        // The velocity caption row has repainted its background after the change.
        QCOMPARE(editor->SqS_CapV->BackGround.isNull(), false);
    }

    void draggingBelowTheLaneMakesARest()
    {
        state->setLastStep(15);
        writeNote(2, 7, 7, 60, 90);
        SequencerEditor *editor = openEditor();
        // Makes the third track current, so the lane edits its note at step 7.
        editor->TRKcap[2]->Clicked();
        state->sent.clear();
        QTest::mousePress(editor->SqS_Vel, Qt::LeftButton, {}, QPoint(7 * 30 + 10, 50));
        // Moving to y 140, below the 127 px lane, with the button held turns the pressed step into
        // a rest. The press at y 50 first sent 127 - 50 = 77 without bit 128 on this track, then
        // the drag sent 0 for step 7, not for step 2 under the cursor. Both changes make one undo
        // step.
        QMouseEvent drag(QEvent::MouseMove, QPointF(2 * 30, 140), editor->SqS_Vel->mapToGlobal(QPointF(60, 140)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->SqS_Vel, &drag);
        QTest::mouseRelease(editor->SqS_Vel, Qt::LeftButton, {}, QPoint(60, 140));
        QCOMPARE(state->sentNrpns(), (Nrpns {{320 + 256 + 7, 77}, {320 + 256 + 7, 0}}));
        QCOMPARE(undoSteps(), 1);
        // A press after the sequence is refused and records nothing.
        QTest::mousePress(editor->SqS_Vel, Qt::LeftButton, {}, QPoint(20 * 30 + 10, 50));
        QCOMPARE(undoSteps(), 1);
    }

    void aVelocityCaptionClickSwitchesTheNoteOffAndOn()
    {
        state->setLastStep(15);
        writeNote(1, 5, 5, 60, 80);
        SequencerEditor *editor = openEditor();
        editor->TRKcap[1]->Clicked();
        // Middle of step 5's cell in the velocity caption row.
        const QPoint cell(5 * 30 + 15, 10);
        // The first click stores 0 and the second restores the earlier 80.
        QTest::mouseClick(editor->SqS_CapV, Qt::LeftButton, {}, cell);
        QCOMPARE(SequencerTestState::byte(vel(1, 5)), 0);
        QTest::mouseClick(editor->SqS_CapV, Qt::LeftButton, {}, cell);
        QCOMPARE(SequencerTestState::byte(vel(1, 5)), 80);
        // The remembered velocity belongs to the step: track 4's rest there gets 80, another step 100.
        editor->TRKcap[4]->Clicked();
        // Neither step had a note on this track; each click is one undo step, four in all with the
        // two above.
        QTest::mouseClick(editor->SqS_CapV, Qt::LeftButton, {}, cell);
        QTest::mouseClick(editor->SqS_CapV, Qt::LeftButton, {}, QPoint(6 * 30 + 15, 10));
        QCOMPARE(SequencerTestState::byte(vel(4, 5)), 80);
        QCOMPARE(SequencerTestState::byte(vel(4, 6)), 100);
        QCOMPARE(undoSteps(), 4);
    }

    void aTieClickTogglesTheTieAndRedrawsTheTrack()
    {
        state->setLastStep(15);
        writeNote(0, 3, 3, 60, 100);
        SequencerEditor *editor = openEditor();
        state->sent.clear();
        // Step 0 holds no note, so the click records an undo step but sends nothing.
        QTest::mouseClick(editor->SqS_CapT, Qt::LeftButton, {}, QPoint(15, 10));
        QCOMPARE(undoText(), QStringLiteral("Undo Note Tie"));
        QVERIFY(state->sent.isEmpty());
        // Tying step 4 sets its note byte to 128 on parameter 260, which is byte index 132 plus
        // 128.
        QTest::mouseClick(editor->SqS_CapT, Qt::LeftButton, {}, QPoint(4 * 30 + 15, 10));
        QCOMPARE(state->sentNrpns(), (Nrpns {{256 + 4, 128}}));
        QCOMPARE(undoSteps(), 2);
        // The lane now draws step 4 as part of the note on step 3.
        const QImage lane = editor->SqS_Vel->BackGround.toImage();
        // x 122 lies inside step 4, on the lane's bottom row.
        QCOMPARE(lane.pixel(4 * 30 + 2, 126) & 0xFFFFFF, 0x9A9A9Au);
    }

    void theLengthBarSendsTheLengthOncePerStep()
    {
        state->setLastStep(15);
        SequencerEditor *editor = openEditor();
        // Value is the last step index, so the caption shows one more: 15 reads 16.
        QCOMPARE(editor->Scr_Len->Value, 15);
        QCOMPARE(editor->Scr_Len->GetCaption(), QStringLiteral("16"));
        state->sent.clear();
        qint64 now = 10000;
        // Replaces the timer's clock so the test controls elapsed time.
        editor->Scroll_Tm->now = [&now] { return now; };
        // The press at x 5 lowers the length by one step at once. It sends all 64 velocity bytes
        // of track 0, with bit 128 set on steps 0 to 14 and clear on 15 to 63.
        QTest::mousePress(editor->Scr_Len, Qt::LeftButton, {}, QPoint(5, 9));
        Nrpns expected;
        for (int s = 0; s < 64; ++s)
            expected << qMakePair(320 + s, s <= 14 ? 128 : 0);
        QCOMPARE(state->sentNrpns(), expected);
        QCOMPARE(editor->Scr_Len->Value, 14);
        QCOMPARE(SequenceViewState::Views->SeqLen_A, 14);
        QCOMPARE(undoSteps(), 1);
        QCOMPARE(undoText(), QStringLiteral("Undo Sequencer Lenght"));
        QVERIFY(editor->Scroll_Tm->timer.isActive());
        QCOMPARE(editor->Scroll_Tm->timer.interval(), 250);
        // Held: one more step every 250 ms, still one undo step.
        now += 249;
        editor->Scroll_Tm->Event_Action();
        QCOMPARE(editor->Scr_Len->Value, 14);
        now += 1;
        editor->Scroll_Tm->Event_Action();
        QCOMPARE(editor->Scr_Len->Value, 13);
        // 500 ms more gives two steps at once, 13 to 11.
        now += 500;
        editor->Scroll_Tm->Event_Action();
        QCOMPARE(editor->Scr_Len->Value, 11);
        // Release stops the timer, so a later tick leaves 11; the whole hold stays one undo step
        // and the surface keeps its 824 px width.
        QTest::mouseRelease(editor->Scr_Len, Qt::LeftButton, {}, QPoint(5, 9));
        QVERIFY(!editor->Scroll_Tm->timer.isActive());
        now += 1000;
        editor->Scroll_Tm->Event_Action();
        QCOMPARE(editor->Scr_Len->Value, 11);
        QCOMPARE(undoSteps(), 1);
        QCOMPARE(editor->SqS_Surf->grid.Width, 824);
        QCOMPARE(SharedState::EditSequence->SequencerLen(0, 0), 11);
    }

    void theBarsScrollTheSurfaceAndItsCompanions()
    {
        state->setLastStep(63);
        SequencerEditor *editor = openEditor();
        // The horizontal bar moves the surface, lane, both caption rows and ruler together; the
        // vertical bar moves the surface and the note-name column.
        editor->Slider_L->SetPosition(5, true);
        QCOMPARE(editor->SqS_Surf->grid.pLeft, 5);
        QCOMPARE(editor->SqS_Vel->strip.pLeft, 5);
        QCOMPARE(editor->SqS_CapV->strip.pLeft, 5);
        QCOMPARE(editor->SqS_CapT->strip.pLeft, 5);
        QCOMPARE(editor->SHC->strip.pLeft, 5);
        editor->Slider_T->SetPosition(40, true);
        QCOMPARE(editor->SqS_Surf->grid.pTop, 40);
        QCOMPARE(editor->SVC->strip.pTop, 40);
        // The wheel works the other way round too: the surface scrolls and the vertical bar
        // follows to 41.
        emit editor->SqS_Surf->WheelScroll(1);
        QCOMPARE(editor->SqS_Surf->grid.pTop, 41);
        QCOMPARE(editor->Slider_T->Value, 41);
        // A page press moves by two steps and does not repeat.
        const int thumb = editor->Slider_L->CalculateTop();
        // Clicking 70 px past the thumb is a page press: pLeft goes from 5 to 7 and the repeat
        // timer stays off.
        QTest::mouseClick(editor->Slider_L, Qt::LeftButton, {}, QPoint(thumb + 70, 9));
        QCOMPARE(editor->SqS_Surf->grid.pLeft, 7);
        QVERIFY(!editor->Scroll_Tm->timer.isActive());
    }

    void theGridBackgroundFollowsTheScrolledPosition_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("home") << 0 << 0;
        QTest::newRow("scrolled") << 5 << 40;
        // 63 and 127 are the last step and row; the loop reads pTop back from the surface rather
        // than trusting the requested value.
        QTest::newRow("far corner") << 63 << 127;
    }

    // Sharp rows are darker than natural ones, and grid lines run along
    // every step's left edge and every row's top, wherever the surface is
    // scrolled to.
    void theGridBackgroundFollowsTheScrolledPosition()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        state->setLastStep(63);
        SequencerEditor *editor = openEditor();
        editor->Slider_L->SetPosition(left, true);
        editor->Slider_T->SetPosition(top, true);
        PianoRoll *surface = editor->SqS_Surf;
        // On-screen copy; with 30 x 10 px cells, the number of rows and steps follows from its
        // size.
        const QImage shown = surface->grab().toImage();
        const int rows = surface->height() / 10;
        const int steps = surface->width() / 30;
        for (int row : {0, 1, 2, rows / 2, rows - 1}) {
            // Row 0 shows pitch 127 - pTop; pitch classes 1, 3, 6, 8 and 10 are sharps. Example:
            // with pTop 40, row 2 is pitch 85, class 1, a sharp row.
            const int pitch = 127 - surface->grid.pTop - row;
            const int pitchClass = pitch % 12;
            const bool sharp = pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8
                               || pitchClass == 10;
            for (int step : {0, 1, steps / 2, steps - 1}) {
                // The cell's centre is checked first, then its left edge and top edge, which must
                // both be the grid-line colour.
                const QPoint inside(30 * step + 15, 10 * row + 5);
                QCOMPARE(shown.pixel(inside) & 0xFFFFFF, sharp ? 0x504C46u : 0x68645Bu);
                QCOMPARE(shown.pixel(30 * step, 10 * row + 5) & 0xFFFFFF, 0x2D2B26u);
                QCOMPARE(shown.pixel(30 * step + 15, 10 * row) & 0xFFFFFF, 0x2D2B26u);
            }
        }
    }

    // The note-name column scrolls level with the grid: each C has its
    // line along the top of its row.
    void theNoteColumnFollowsTheScrolledPosition_data()
    {
        QTest::addColumn<int>("top");
        QTest::newRow("home") << 0;
        QTest::newRow("scrolled") << 40;
        QTest::newRow("bottom") << 127;
    }

    void theNoteColumnFollowsTheScrolledPosition()
    {
        QFETCH(int, top);
        state->setLastStep(63);
        SequencerEditor *editor = openEditor();
        editor->Slider_T->SetPosition(top, true);
        NoteNameColumn *column = editor->SVC;
        const QImage shown = column->grab().toImage();
        // Pixels scrolled off above the column, 10 per row.
        const int scrolled = 10 * column->strip.pTop;
        int lines = 0;
        for (int note = 0; note <= 120; note += 12) {
            // For note 60 unscrolled, y = 1280 - 600 = 680. A C whose y or y + 5 falls outside the
            // grab is skipped.
            const int y = 1280 - 10 * note - scrolled;
            if (y < 0 || y + 5 >= shown.height())
                continue;
            ++lines;
            QCOMPARE(shown.pixel(10, y) & 0xFFFFFF, 0xE9E9E9u);
            QCOMPARE(shown.pixel(10, y + 5) & 0xFFFFFF, 0x423E44u);
        }
        // The 430 px column shows 43 rows, so at least three Cs get checked whatever the scroll.
        QVERIFY(lines >= 3);
    }

    void aWideWindowLeavesTheHorizontalBarAtZero()
    {
        state->setLastStep(63);
        SequencerEditor *editor = openEditor();
        // The surface stays 96 px narrower than the window, and 3104 px holds 103 steps, more than
        // 64, so the bar has no range.
        PolySequencerWindow::existing()->resize(3200, 700);
        QCOMPARE(editor->SqS_Surf->width(), 3104);
        QVERIFY(editor->Slider_L->Max <= 0);
        QCOMPARE(editor->Slider_L->Value, 0);
        // With nothing to scroll, the thumb stays at 18 and clicks on either side leave Value and
        // pLeft at 0.
        QCOMPARE(editor->Slider_L->CalculateTop(), 18);
        QTest::mouseClick(editor->Slider_L, Qt::LeftButton, {}, QPoint(1500, 9));
        QTest::mouseClick(editor->Slider_L, Qt::LeftButton, {}, QPoint(3100, 9));
        QCOMPARE(editor->Slider_L->Value, 0);
        QCOMPARE(editor->SqS_Surf->grid.pLeft, 0);
    }

    void showingCentresOnTheHighestNote()
    {
        state->setLastStep(15);
        writeNote(3, 2, 2, 100, 90);
        writeNote(1, 6, 6, 80, 90);
        SequencerEditor *editor = openEditor();
        // The highest note, 100, goes on the top row: pTop = 127 - 100 = 27, and the bar and
        // column follow.
        QCOMPARE(editor->SqS_Surf->grid.pTop, 27);
        QCOMPARE(editor->Slider_T->Value, 27);
        QCOMPARE(editor->SVC->strip.pTop, 27);
    }

    void anEmptySequenceLeavesTheBarInItsRange()
    {
        SequencerEditor *editor = openEditor();
        // With no notes, the surface scrolls to the bottom: 433 px shows 43 rows, so the bar's
        // maximum is 128 - 43 = 85.
        QCOMPARE(editor->SqS_Surf->grid.pTop, 85);
        QCOMPARE(editor->Slider_T->Max, 85);
        QCOMPARE(editor->Slider_T->Value, 85);
        // The wheel scrolls up again at once.
        emit editor->SqS_Surf->WheelScroll(-1);
        QCOMPARE(editor->SqS_Surf->grid.pTop, 84);
    }

    void clockMovesTheRunnerAndWraps()
    {
        // Four steps (last step 3), with the length also sent for track 0.
        state->setLastStep(3);
        SharedState::EditSequence->Send_Sequencer_Length(0, 3);
        SharedState::EditBuffer->setByte(ClockDivideByte, 7); // 6 clocks a step
        SequencerEditor *editor = openEditor();
        // Forgets the follower's last shown step, so the first clock redraws.
        Midi::FollowerShownStep = -1;
        // Switching the sequencer on lets incoming clocks move the ruler's runner.
        SequencerSwitch::Set_Sequencer_OnOff(0, 1, false);
        QList<int> positions;
        // Thirty timing clocks (0xF8) at six per step give five steps: runner x 0, 30, 60, 90,
        // then 0 again after the last step. Only changes are collected.
        for (int clock = 0; clock < 5 * 6; ++clock) {
            Midi::SysexFilter(QByteArray(1, char(0xF8)));
            if (positions.isEmpty() || positions.last() != editor->SHC->run_mLeft)
                positions << editor->SHC->run_mLeft;
        }
        QCOMPARE(positions, (QList<int> {0, 30, 60, 90, 0}));
        // While running, the runner's step is lit and the others are not; switching off clears it.
        QCOMPARE(pixelAt(editor->SHC, {0, 15}), 0xE2B11Du);
        QCOMPARE(pixelAt(editor->SHC, {90, 15}), 0x2A2A2Au);
        SequencerSwitch::Set_Sequencer_OnOff(0, 0, false);
        QCOMPARE(pixelAt(editor->SHC, {0, 15}), 0x2A2A2Au);
    }

    void aProgramShownAnewRefreshesTheOpenEditorOnly()
    {
        state->setLastStep(15);
        SequencerEditor *editor = openEditor();
        state->setLastStep(7);
        // Display_Sound pushes the changed length into the open editor; after close, the same call
        // must not bring it back.
        SharedState::EditBuffer->Display_Sound();
        QCOMPARE(editor->Scr_Len->Value, 7);
        PolySequencerWindow::existing()->close();
        SharedState::EditBuffer->Display_Sound();
        QVERIFY(!SequencerEditorState::EditorExists);
    }

    void aPitchDragInTheWindowPreviewsAndSends()
    {
        state->setLastStep(15);
        writeNote(0, 3, 3, 100, 90);
        SequencerEditor *editor = openEditor();
        QTest::mouseClick(editor->AutoNOTE, Qt::LeftButton);
        PianoRoll *surface = editor->SqS_Surf;
        // After scrolling 10 rows, pitch 100's row top is 10 * (127 - 100 - 10) = 170.
        editor->ScrollSurf(10);
        const int top = surface->grid.noteTop(100);
        QCOMPARE(top, 170);
        state->sent.clear();
        // Dragging 20 px up from the row's middle moves the note two semitones, to 102, in one
        // undo step.
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(100, top + 5));
        QMouseEvent drag(QEvent::MouseMove, QPointF(100, top - 15), surface->mapToGlobal(QPointF(100, top - 15)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &drag);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(100, top - 15));
        QCOMPARE(SequencerTestState::byte(note(0, 3)), 102);
        QCOMPARE(undoText(), QStringLiteral("Undo Transpose Note"));
        QList<QByteArray> notes;
        // Only note-on and note-off are kept: with preview on, the press plays pitch 100 at
        // velocity 90 (0x64, 0x5A) and the release sends its note-off.
        for (const QByteArray &message : std::as_const(state->sent)) {
            const int status = quint8(message.at(0)) & 0xF0;
            if (status == 0x80 || status == 0x90)
                notes << message;
        }
        QCOMPARE(notes, (QList<QByteArray> {hexBytes("90 64 5A"), hexBytes("80 64 00")}));
        // The moved note is drawn on its new row.
        QCOMPARE(surface->BSURF.toImage().pixel(100, surface->grid.noteTop(102) + 5) & 0xFFFFFF, 0xDA134Bu);
    }

    void thePreviewStopsWhenTheEditorCloses()
    {
        state->setLastStep(15);
        writeNote(0, 3, 3, 100, 90);
        SequencerEditor *editor = openEditor();
        // Preview on; the press plus a move that stays in place starts the note without changing
        // its pitch.
        QTest::mouseClick(editor->AutoNOTE, Qt::LeftButton);
        PianoRoll *surface = editor->SqS_Surf;
        const QPoint at(100, surface->grid.noteTop(100) + 5);
        QTest::mousePress(surface, Qt::LeftButton, {}, at);
        QMouseEvent drag(QEvent::MouseMove, QPointF(at), surface->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &drag);
        QCOMPARE(state->sent, QList<QByteArray> {hexBytes("90 64 5A")});
        state->sent.clear();
        // Closing the window while the note still sounds sends its note-off.
        PolySequencerWindow::existing()->close();
        QCOMPARE(state->sent, QList<QByteArray> {hexBytes("80 64 00")});
    }

    void aTieDragInTheWindowRedrawsTheCaptions()
    {
        state->setLastStep(15);
        writeNote(0, 3, 3, 100, 90);
        SequencerEditor *editor = openEditor();
        PianoRoll *surface = editor->SqS_Surf;
        const int y = surface->grid.noteTop(100) + 5;
        // Pressed at x 115, inside step 3, and dragged into step 6: steps 4 to 6 get the tie bit,
        // and the note is drawn through x 190.
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(3 * 30 + 25, y));
        QMouseEvent drag(QEvent::MouseMove, QPointF(6 * 30 + 5, y), surface->mapToGlobal(QPointF(6 * 30 + 5, y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &drag);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(6 * 30 + 5, y));
        for (int s = 4; s <= 6; ++s)
            QVERIFY(SequencerTestState::byte(note(0, s)) & 128);
        QCOMPARE(undoText(), QStringLiteral("Undo Change Note Tie"));
        QCOMPARE(surface->BSURF.toImage().pixel(6 * 30 + 10, y) & 0xFFFFFF, 0xDA134Bu);
    }

    void quitClosesEverySequencerWindow()
    {
        state->setLastStep(15);
        SequencerEditor *editor = openEditor();
        // Opens the functions palette and the note list beside the editor, so quit has three
        // windows to close. Quit must also clear the editor flag and the palette-opened flag.
        editor->SeqFunctions->Clicked();
        WindowRegistry::open(QStringLiteral("NoteListWindow"));
        QVERIFY(SequencerFunctionsWindow::existing());
        QVERIFY(NoteListWindow::existing());
        AppSteps::runQuitWork();
        QVERIFY(!PolySequencerWindow::existing());
        QVERIFY(!SequencerFunctionsWindow::existing());
        QVERIFY(!NoteListWindow::existing());
        QVERIFY(!SequencerEditorState::EditorExists);
        QVERIFY(!EditBufferUndo::FunctionsWindowOpened);
    }
};

ZV_WIDGET_TEST_MAIN(SequencerEditorRowsTest)
#include "tst_sequencer_editor_rows.moc"
