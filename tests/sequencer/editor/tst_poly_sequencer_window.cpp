/*
 * Drives the poly sequencer window through the window registry and a SequencerTestState fixture.
 * It checks the window's layout, the rectangle kept across close and reopen, how notes and a
 * selected range are drawn on the piano-roll surface, the functions palette, the note preview
 * switch and the wheel limits. Each test starts from a fresh state, a cleared registry and an
 * installed sequencer before the sequence model is built. Cleanup closes the editor and the
 * palette and waits until both are gone, so every test opens new windows.
 */
#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "model/EditBufferUndo.h"
#include "programs/CommandDispatch.h"
#include "sequencer/SequencerFunctionsWindow.h"
#include "sequencer/SequencerSetup.h"
#include "sequencer/editor/CurrentTrack.h"
#include "sequencer/editor/PianoRoll.h"
#include "sequencer/editor/PolySequencerWindow.h"
#include "sequencer/editor/SequencerEditor.h"
#include "sequencer/editor/SequencerEditorState.h"
#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/SequenceViews.h"
#include "sequencer/model/StepSequence.h"
#include "support/SequencerTestState.h"
#include "support/WidgetTestMain.h"

#include <QLabel>
#include <QTest>

namespace {
// Byte index of a track's note at a step: track blocks are 128 bytes apart, starting at 128, so
// note(1, 20) is 276.
int note(int track, int step) { return 128 + 128 * track + step; }
// The velocity byte sits 64 bytes after the note byte of the same step: vel(0, 3) is 195.
int vel(int track, int step) { return 192 + 128 * track + step; }

// Opens the editor by its registry name, then returns the single live instance.
PolySequencerWindow *openEditor()
{
    WindowRegistry::open(QStringLiteral("PolySequencerWindow.ShowMe"), 0);
    return PolySequencerWindow::existing();
}

// Renders the widget off screen and masks off alpha, so results compare directly with 0xRRGGBB
// literals.
QRgb pixelAt(QWidget *widget, QPoint point)
{
    return widget->grab().toImage().pixel(point) & 0xFFFFFF;
}
}

class PolySequencerWindowTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt for each test, so bytes written by one test never reach the next.
    std::unique_ptr<SequencerTestState> state;

    // Closing may finish later, so QTRY_VERIFY polls until existing() reports no window; the next
    // open then builds a new one.
    void closeEditor()
    {
        if (PolySequencerWindow *window = PolySequencerWindow::existing())
            window->close();
        QTRY_VERIFY(!PolySequencerWindow::existing());
    }

private slots:
    // Order matters: the registry is cleared and the sequencer installed before the sequence model
    // is created. The saved rectangle is dropped so each test opens at the default size.
    void init()
    {
        state = std::make_unique<SequencerTestState>();
        WindowRegistry::clear();
        SequencerSetup::install();
        AppSteps::run(AppSteps::startup().createSequenceModel);
        SequencerEditorState::savedRect.reset();
    }

    void cleanup()
    {
        closeEditor();
        // The palette is closed separately, because a test may leave it open after the editor has
        // gone.
        if (SequencerFunctionsWindow *functions = SequencerFunctionsWindow::existing())
            functions->close();
        QTRY_VERIFY(!SequencerFunctionsWindow::existing());
        WindowRegistry::clear();
        state.reset();
    }

    void theSequencerTabOpensTheEditorLaidOut()
    {
        // Command 991, sent as a parameter change, is how the sequencer tab opens the editor.
        ParameterChange::SendCommandMessage(0, 991, 0, 0);
        PolySequencerWindow *window = PolySequencerWindow::existing();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(SequencerEditorState::EditorExists);
        QCOMPARE(window->windowTitle(), QStringLiteral("Poly Sequencer "));
        // Default size; the editor fills it, and the surface at 76,44 leaves room for the captions
        // and bars around it.
        QCOMPARE(window->size(), QSize(920, 700));
        SequencerEditor *editor = window->SeqPE;
        QCOMPARE(editor->geometry(), QRect(0, 0, 920, 700));
        QCOMPARE(editor->SqS_Surf->geometry(), QRect(76, 44, 824, 433));
        // Six track captions are stacked 18 px apart and labelled 1 to 6; the first starts current
        // and the note preview starts off.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(editor->TRKcap[i]->pos(), QPoint(12, 499 + 18 * i));
            QCOMPARE(editor->TRKcap[i]->Caption, QString::number(i + 1));
        }
        QCOMPARE(editor->SeqFunctions->geometry(), QRect(680, 3, 69, 17));
        QVERIFY(editor->TRKcap[0]->Value);
        QVERIFY(!editor->AutoNOTE->Value);
    }

    void closeAndReopenKeepTheRectangle()
    {
        PolySequencerWindow *window = openEditor();
        // A height of 900 is clamped to 700, so 700 is the largest height allowed.
        window->resize(1000, 600);
        window->resize(1000, 900);
        QCOMPARE(window->height(), 700);
        window->resize(1000, 600);
        // This rectangle is remembered on close and restored on reopen. The surface stays 96 px
        // narrower and 267 px shorter than the editor, so 1000 x 600 gives 904 x 333.
        const QRect rect(window->pos(), window->size());
        closeEditor();
        QVERIFY(!SequencerEditorState::EditorExists);
        window = openEditor();
        QCOMPARE(QRect(window->pos(), window->size()), rect);
        QCOMPARE(window->SeqPE->size(), QSize(1000, 600));
        QCOMPARE(window->SeqPE->SqS_Surf->size(), QSize(904, 333));
    }

    void aTiedNoteIsDrawnInTheTrackColour()
    {
        // Track 0 gets pitch 100 on step 3, tied over steps 4 and 5 by bit 128 of their note
        // bytes; step 3's velocity byte also carries bit 128.
        state->setLastStep(15);
        state->setByte(note(0, 3), 100);
        state->setByte(note(0, 4), 100 + 128);
        state->setByte(note(0, 5), 100 + 128);
        state->setByte(vel(0, 3), 100 + 128);
        // A note after the last step is never drawn.
        state->setByte(note(1, 20), 100);
        state->setByte(vel(1, 20), 100);
        PianoRoll *surface = openEditor()->SeqPE->SqS_Surf;
        // Opening puts the highest note on the top row.
        const int y = surface->grid.noteTop(100) + 5;
        QCOMPARE(y, 5);
        // Steps are 30 px wide, so x 92 to 178 spans steps 3 to 5, including both sides of each
        // step border; the tied note is unbroken.
        for (int x : {92, 118, 119, 148, 149, 178})
            QCOMPARE(pixelAt(surface, {x, y}), 0xE40E37u);
        // x 605 is step 20, past last step 15.
        QVERIFY(pixelAt(surface, {605, y}) != 0xE40E37u);
        QVERIFY(pixelAt(surface, {605, y}) != 0x0E0EE4u);

        // Another track made current draws track 1 in blue.
        openEditor()->SeqPE->TRKcap[1]->Clicked();
        QCOMPARE(CurrentTrack::TrackIndex, 1);
        QVERIFY(openEditor()->SeqPE->TRKcap[1]->Value);
        QVERIFY(!openEditor()->SeqPE->TRKcap[0]->Value);
        // x 100 lies in step 3, so the first track's note is redrawn in another colour once it is
        // no longer current.
        QCOMPARE(pixelAt(surface, {100, y}), 0x0E0EE4u);
    }

    void theModelsRangeIsShadedUntilThePaletteCloses()
    {
        state->setLastStep(15);
        PianoRoll *surface = openEditor()->SeqPE->SqS_Surf;
        // Colour of step 4 before any range exists.
        const QRgb plain = pixelAt(surface, {125, 5});
        // A range of 4 to 7 shades those steps: x 125 lies in step 4, while x 245 is in step 8 and
        // stays plain.
        SharedState::EditSequence->Fun_set_Range_L(0, 4);
        SharedState::EditSequence->Fun_set_Range_R(0, 7);
        QVERIFY(surface->HasStepsSelected);
        QVERIFY(pixelAt(surface, {125, 5}) != plain);
        QCOMPARE(pixelAt(surface, {245, 5}), plain);
        // Hiding the steps through the registry clears the surface's selection flag.
        WindowRegistry::open(QStringLiteral("PolySequencerWindow.HideSteps"));
        QVERIFY(!surface->HasStepsSelected);
    }

    void functionsOpensThePaletteAndClosesWithTheEditor()
    {
        state->setLastStep(15);
        PolySequencerWindow *window = openEditor();
        // The button opens the palette and sets the undo model's opened flag; closing the editor
        // takes the palette with it, possibly later, hence the polling.
        window->SeqPE->SeqFunctions->Clicked();
        QVERIFY(SequencerFunctionsWindow::existing());
        QVERIFY(EditBufferUndo::FunctionsWindowOpened);
        closeEditor();
        QTRY_VERIFY(!SequencerFunctionsWindow::existing());
    }

    void playNotesSwitchesThePreview()
    {
        PolySequencerWindow *window = openEditor();
        // Each click flips PlayNotes_Enabled in the shared views.
        QTest::mouseClick(window->SeqPE->AutoNOTE, Qt::LeftButton);
        QVERIFY(SequenceViewState::Views->PlayNotes_Enabled);
        QTest::mouseClick(window->SeqPE->AutoNOTE, Qt::LeftButton);
        QVERIFY(!SequenceViewState::Views->PlayNotes_Enabled);
    }

    void wheelScrollsWithinTheLimits()
    {
        // A note on the top row: opening leaves the surface unscrolled.
        state->setLastStep(0);
        // Pitch 127 is the highest row, so pTop starts at 0. A wheel step of -1 cannot go above
        // it, +1 moves one row, and 0 changes nothing.
        state->setByte(note(0, 0), 127);
        state->setByte(vel(0, 0), 100 + 128);
        PianoRoll *surface = openEditor()->SeqPE->SqS_Surf;
        QCOMPARE(surface->grid.pTop, 0);
        emit surface->WheelScroll(-1);
        QCOMPARE(surface->grid.pTop, 0);
        emit surface->WheelScroll(1);
        QCOMPARE(surface->grid.pTop, 1);
        emit surface->WheelScroll(0);
        QCOMPARE(surface->grid.pTop, 1);
    }
};

ZV_WIDGET_TEST_MAIN(PolySequencerWindowTest)
#include "tst_poly_sequencer_window.moc"
