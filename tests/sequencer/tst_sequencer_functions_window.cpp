/*
 * Widget tests for the sequencer functions window acting on the shared edit sequence. init builds
 * a fresh SequencerTestState, replaces the editor's three PolySequencerWindow registry entries
 * with recorders, and runs the start-up step that creates the sequence model, so the window opens
 * on a ready range. Tests fill six tracks, open the window by registry name, tick tracks through
 * the LEDs or the model, then pick functions from the lists and check the note bytes, the messages
 * sent, the undo history, the captions and the painted background. cleanup closes any window left
 * and waits until none exists.
 */
#include "app/core/AppSteps.h"
#include "app/core/ResourceFile.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "controls/LedCheckBoxes.h"
#include "controls/ScrollBars.h"
#include "controls/SimpleLabel.h"
#include "model/EditBufferUndo.h"
#include "sequencer/SequencerFunctionsWindow.h"
#include "sequencer/SequencerSetup.h"
#include "sequencer/model/StepSequence.h"
#include "support/PaintRecorder.h"
#include "support/SequencerTestState.h"
#include "support/WidgetTestMain.h"

#include <QImage>
#include <QListWidget>
#include <QTest>

namespace {
// Shorthand for the shared edit sequence; it dereferences the pointer, so it is usable only after
// init has run the start-up model step.
StepSequence &seq() { return *SharedState::EditSequence; }
// Note byte for a track and step, 128 bytes per track: track 2 step 15 is 128 + 256 + 15 = 399.
int note(int track, int step) { return 128 + 128 * track + step; }
// Velocities sit 64 bytes after the notes of the same track and step: track 2 step 15 is 463.
int vel(int track, int step) { return 192 + 128 * track + step; }

// Clicks the centre of the one row whose text matches exactly, failing unless there is exactly
// one.
void clickRow(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

// 16 steps; every track holds note 50 + track on every step, velocity 100.
void fillSequence(SequencerTestState &state)
{
    // All 64 steps are filled though only 16 are in use, so step 16 can be checked as left alone.
    for (int t = 0; t < 6; ++t) {
        for (int s = 0; s < 64; ++s) {
            state.setByte(note(t, s), 50 + t);
            state.setByte(vel(t, s), 100);
        }
    }
    state.setLastStep(15);
}
}

class SequencerFunctionsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SequencerTestState> state;
    // Names of the editor's registry entries the window called, in call order.
    QStringList surfaceCalls;

private slots:
    void init()
    {
        state = std::make_unique<SequencerTestState>();
        WindowRegistry::clear();
        SequencerSetup::install();
        surfaceCalls.clear();
        // Each name is installed as a recorder, so the window's requests to the editor are seen
        // without an editor; the list is cleared first since the recorders append to it.
        for (const char *name : {"PolySequencerWindow.ShowSteps", "PolySequencerWindow.Paint_Me", "PolySequencerWindow.HideSteps"})
            WindowRegistry::install(QString::fromLatin1(name), [this, name](int) { surfaceCalls << name; });
        // The model as start-up makes it, with its range shown on the editor.
        AppSteps::run(AppSteps::startup().createSequenceModel);
    }

    void cleanup()
    {
        // existing() builds no window, so only a window left open is closed.
        if (SequencerFunctionsWindow *window = SequencerFunctionsWindow::existing())
            window->close();
        QTRY_VERIFY(!SequencerFunctionsWindow::existing());
        WindowRegistry::clear();
        state.reset();
    }

    void opensOnTheWholeSequence()
    {
        fillSequence(*state);
        WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.ShowMe"), 0);
        SequencerFunctionsWindow *window = SequencerFunctionsWindow::existing();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(EditBufferUndo::FunctionsWindowOpened);
        QCOMPARE(window->windowTitle(), QStringLiteral("Sequencer Functions"));
        // Captions are 1-based: steps 0 to 15 show as 1 and 16.
        QCOMPARE(window->StartCap->xCaption, QStringLiteral("1"));
        QCOMPARE(window->EndCap->xCaption, QStringLiteral("16"));
        // The start bar stops one step short of the end bar's 15.
        QCOMPARE(window->ScrStart->Max, 14);
        QCOMPARE(window->ScrEnd->Max, 15);
        QCOMPARE(window->ScrEnd->Value, 15);
        // Opening sets FunctionsWindowOpened and asks the editor to show its steps; closing clears
        // the flag and ends with HideSteps.
        QVERIFY(surfaceCalls.contains(QStringLiteral("PolySequencerWindow.ShowSteps")));
        window->close();
        QVERIFY(!EditBufferUndo::FunctionsWindowOpened);
        QCOMPARE(surfaceCalls.last(), QStringLiteral("PolySequencerWindow.HideSteps"));
    }

    // The background is the top-left 100 x 100 pixels of the panel
    // picture, repeated across and down from the window's corner. Where the
    // labels are painted depends on the machine's fonts: those pixels are
    // left out, and every other one is the picture's pixel for its place.
    void backgroundIsTiledInHundredPixelSquares()
    {
        // The resource file must be opened for the ":/" path to load.
        QVERIFY(ResourceFile::open());
        const QImage tile = QImage(QStringLiteral(":/pictures/ParGBack.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(tile.width() >= 100 && tile.height() >= 100);
        WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.ShowMe"), 0);
        SequencerFunctionsWindow *window = SequencerFunctionsWindow::existing();
        QVERIFY(window);
        // Filled black first, so any pixel the window leaves unpainted differs from the picture.
        QImage painted(window->size(), QImage::Format_RGB32);
        painted.fill(Qt::black);
        window->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // A second render into the recorder finds where text went; each label box grows by a pixel
        // on every side to take in edge smoothing.
        PaintRecorder recorder(window->size());
        window->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QRegion labels;
        for (const PaintRecorder::Text &text : recorder.texts())
            labels += text.advance.united(text.ink).toAlignedRect().adjusted(-1, -1, 1, 1);
        // An empty region would mean the recorder saw no text, leaving the label exclusion
        // untried.
        QVERIFY(!labels.isEmpty());
        // A picture drawn through a pixmap may come out a shade off.
        constexpr int tolerance = 2;
        const auto near = [](int a, int b) { return qAbs(a - b) <= tolerance; };
        int pixels = 0;
        int compared = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                ++pixels;
                if (labels.contains(QPoint(x, y)))
                    continue;
                ++compared;
                const QRgb here = painted.pixel(x, y);
                // The picture repeats every 100 pixels: window pixel (250, 130) is checked against
                // picture pixel (50, 30).
                const QRgb expected = tile.pixel(x % 100, y % 100);
                if (!near(qRed(here), qRed(expected)) || !near(qGreen(here), qGreen(expected)) ||
                    !near(qBlue(here), qBlue(expected)))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, the picture's (%4, %5) is %6")
                                         .arg(x).arg(y)
                                         .arg(QColor(here).name(), QString::number(x % 100), QString::number(y % 100),
                                              QColor(expected).name())));
            }
        }
        // Most of the window is background whatever the fonts.
        QVERIFY2(compared * 2 >= pixels, qPrintable(QStringLiteral("%1 of %2 compared").arg(compared).arg(pixels)));
    }

    void functionChangesOnlyTickedTracksUnderOneUndoStep()
    {
        fillSequence(*state);
        WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.ShowMe"), 0);
        SequencerFunctionsWindow *window = SequencerFunctionsWindow::existing();
        // Clicking the LEDs ticks tracks 0 and 2 in the model's Track_E.
        QTest::mouseClick(window->TrE[0], Qt::LeftButton);
        QTest::mouseClick(window->TrE[2], Qt::LeftButton);
        QCOMPARE(seq().Track_E[0], true);
        QCOMPARE(seq().Track_E[2], true);
        QCOMPARE(seq().Track_E[1], false);
        const QByteArray before = SharedState::EditBuffer->Data;

        clickRow(window->List2, QStringLiteral("Transpose Oct. Up"));
        for (int t = 0; t < 6; ++t) {
            const bool ticked = t == 0 || t == 2;
            // Ticked tracks gain 12 on the last step: track 0 goes from 50 to 62 and track 2 from
            // 52 to 64, while the others keep 50 + t.
            QCOMPARE(state->byte(note(t, 15)), 50 + t + (ticked ? 12 : 0));
            QCOMPARE(state->byte(note(t, 16)), 50 + t); // beyond the sequence
        }
        // The change goes out as one message of 1176 bytes, and the whole function makes a single
        // undo step.
        QCOMPARE(state->sent.size(), 1);
        QCOMPARE(state->sent.first().size(), 1176);
        QCOMPARE(EditBufferUndo::History->UndoText, QStringLiteral("Undo Transpose Oct. Up"));
        QCOMPARE(EditBufferUndo::History->UndoCount(), 1);
        // No warning shows when tracks are ticked, and the editor is asked to repaint.
        QVERIFY(!window->StatusText->isVisible());
        QVERIFY(surfaceCalls.contains(QStringLiteral("PolySequencerWindow.Paint_Me")));

        // Undoing restores every byte of the edit buffer.
        EditBufferUndo::History->Function_Undo();
        QCOMPARE(SharedState::EditBuffer->Data, before);
    }

    void riffAndShiftOnTickedTracks()
    {
        fillSequence(*state);
        // Ticked in the model before opening; the window reads it into TrE[4].
        seq().Track_E[4] = true;
        WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.ShowMe"), 0);
        SequencerFunctionsWindow *window = SequencerFunctionsWindow::existing();
        QVERIFY(window->TrE[4]->Value);
        clickRow(window->List11, QStringLiteral("Major"));
        // Major on track 4 builds on the step's note 54: 54, 58, 61, that is +4 and +7.
        QCOMPARE(state->byte(note(4, 0)), 54);
        QCOMPARE(state->byte(note(4, 1)), 58);
        QCOMPARE(state->byte(note(4, 2)), 61);
        QCOMPARE(EditBufferUndo::History->UndoText, QStringLiteral("Undo riffs"));

        // The range is set on the model directly; Shift Right then moves it to steps 4 and 5,
        // shown 1-based as 5 and 6.
        seq().Fun_set_Range_L(0, 3);
        seq().Fun_set_Range_R(0, 3);
        clickRow(window->List2, QStringLiteral("Shift Right"));
        QCOMPARE(seq().SeqFunStart, 4);
        QCOMPARE(seq().SeqFunEnd, 5);
        QCOMPARE(window->StartCap->xCaption, QStringLiteral("5"));
        QCOMPARE(window->EndCap->xCaption, QStringLiteral("6"));
        // One message for each function: the riff and the shift.
        QCOMPARE(state->sent.size(), 2);
    }

    void noTrackTickedWarnsAndSendsNothing()
    {
        fillSequence(*state);
        WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.ShowMe"), 0);
        SequencerFunctionsWindow *window = SequencerFunctionsWindow::existing();
        const QByteArray before = SharedState::EditBuffer->Data;
        clickRow(window->List2, QStringLiteral("Randomize"));
        // Randomize with no track ticked shows NoTrackWarning at y 310 and starts a single 2000 ms
        // shot to hide it.
        QVERIFY(window->StatusText->isVisible());
        QCOMPARE(window->StatusText->xCaption, SequencerFunctionsWindow::NoTrackWarning);
        QCOMPARE(window->StatusText->y(), 310);
        QVERIFY(window->Timer1.isActive());
        QCOMPARE(window->Timer1.interval(), 2000);
        QVERIFY(window->Timer1.isSingleShot());
        // Nothing is sent, no undo step is made and the buffer is unchanged.
        QVERIFY(state->sent.isEmpty());
        QCOMPARE(EditBufferUndo::History->UndoCount(), 0);
        QCOMPARE(SharedState::EditBuffer->Data, before);
        // The timer's action is called directly rather than waiting two seconds; it hides the
        // warning.
        window->Timer1_Action();
        QVERIFY(!window->StatusText->isVisible());
    }

    void endBarBeyondAShortenedSequenceIsIgnored()
    {
        fillSequence(*state);
        WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.ShowMe"), 0);
        SequencerFunctionsWindow *window = SequencerFunctionsWindow::existing();
        // The sequence is shortened to 10 steps after the window opened.
        state->setLastStep(9);
        // A position beyond the new last step is ignored: the end stays 15 and its caption 16.
        window->ScrEnd->SetPosition(12, true);
        QCOMPARE(seq().SeqFunEnd, 15);
        QCOMPARE(window->EndCap->xCaption, QStringLiteral("16"));
        // A position within range is taken: 6 sets SeqFunEnd to 6, captioned 7.
        window->ScrEnd->SetPosition(6, true);
        QCOMPARE(seq().SeqFunEnd, 6);
        QCOMPARE(window->EndCap->xCaption, QStringLiteral("7"));
    }

    void closingFromTheEditorNeedsAnOpenWindow()
    {
        // Close with no window open does nothing and builds none.
        WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.Close"));
        QVERIFY(!SequencerFunctionsWindow::existing());
        WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.ShowMe"), 0);
        QVERIFY(SequencerFunctionsWindow::existing());
        // With the window open, Close clears FunctionsWindowOpened at once, while the window
        // itself goes only later.
        WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.Close"));
        QVERIFY(!EditBufferUndo::FunctionsWindowOpened);
        QTRY_VERIFY(!SequencerFunctionsWindow::existing());
    }
};

ZV_WIDGET_TEST_MAIN(SequencerFunctionsWindowTest)
#include "tst_sequencer_functions_window.moc"
