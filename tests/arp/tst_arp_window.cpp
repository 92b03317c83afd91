/*
 * Drives the arpeggiator editor window with synthetic mouse and MIDI input, while
 * SequencerTestState records every message sent. Each test opens the window through WindowRegistry
 * after filling every step with note 60 and velocity 100, and closes it again in cleanup(). The
 * checks cover stored edit-buffer bytes, sent NRPN pairs, step captions, drawn pixels and slider
 * values. Step bytes are 306 + step for notes and 338 + step for velocities, and a sent NRPN
 * number is that byte plus 128. Thumb drags send only on release, while arrow clicks, step clicks
 * and chords send at once.
 */
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "arp/ArpCaptionStrip.h"
#include "arp/ArpEditorWindow.h"
#include "arp/ArpNoteGrid.h"
#include "arp/ArpNoteRuler.h"
#include "arp/ArpSetup.h"
#include "arp/ArpVelocityStrip.h"
#include "controls/ParameterPicture.h"
#include "controls/ScrollBars.h"
#include "editor/VoiceView.h"
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "support/MouseInput.h"
#include "support/SequencerTestState.h"
#include "support/WidgetTestMain.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include <memory>

using Nrpns = QList<QPair<int, int>>;

namespace {

void mouse(QWidget *widget, QEvent::Type type, QPoint at)
{
    // Only a release is sent without the left button, so a move between press and release acts as
    // a drag.
    MouseInput::send(widget, type, at, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
}

void click(QWidget *widget, QPoint at)
{
    mouse(widget, QEvent::MouseButtonPress, at);
    mouse(widget, QEvent::MouseButtonRelease, at);
}

// Writes the edit buffer directly, so it sends nothing. The window picks the values up when it
// opens or reloads.
void setSteps(int note, int velocity)
{
    for (int step = 0; step < 32; ++step) {
        SharedState::EditBuffer->setByte(306 + step, note);
        SharedState::EditBuffer->setByte(338 + step, velocity);
    }
}

// Middle of a slider's thumb, and a pointer position that drags it to a value.
QPoint thumbCentre(const PictureScrollBar *bar)
{
    // Orient 0 lays the slider out vertically, so the distance along the slider becomes y and x
    // stays at 8.
    const int along = bar->CalculateTop() + 21;
    return bar->Orient == 0 ? QPoint(8, along) : QPoint(along, 8);
}

QPoint dragPoint(const PictureScrollBar *bar, int value)
{
    // The pointer position at which the thumb's value becomes value. dragThumb checks this by
    // comparing Value afterwards.
    const int along = static_cast<int>(value * static_cast<double>(bar->ratio())) + 21 + 16 + 1;
    return bar->Orient == 0 ? QPoint(8, along) : QPoint(along, 8);
}

}

class ArpWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SequencerTestState> state;

    ArpEditorWindow *openEditor()
    {
        WindowRegistry::open(QStringLiteral("ArpEditorWindow"));
        ArpEditorWindow *window = ArpEditorWindow::existing();
        // Whatever opening sent is dropped, so that tests compare only what their own input
        // causes.
        state->sent.clear();
        return window;
    }

    void closeEditor()
    {
        if (ArpEditorWindow *window = ArpEditorWindow::existing())
            window->close();
        // QTRY_VERIFY processes events until existing() no longer returns a window.
        QTRY_VERIFY(!ArpEditorWindow::existing());
    }

    void dragThumb(PictureScrollBar *bar, int value)
    {
        // Enter comes before the press, as a real pointer would arrive. No release is sent, so the
        // thumb stays held and the caller decides when to commit.
        mouse(bar, QEvent::Enter, {});
        mouse(bar, QEvent::MouseButtonPress, thumbCentre(bar));
        mouse(bar, QEvent::MouseMove, dragPoint(bar, value));
        QCOMPARE(bar->Value, value);
    }

private slots:
    void initTestCase() { ParameterPicture::install(); }

    void init()
    {
        state = std::make_unique<SequencerTestState>();
        WindowRegistry::clear();
        // Installed again after each registry clear, so that openEditor() can find the arpeggiator
        // window.
        ArpSetup::install();
        setSteps(60, 100);
    }

    void cleanup()
    {
        closeEditor();
        WindowRegistry::clear();
        state.reset();
    }

    // The panel's compact controls are kept hidden at x -500. Clicking the velocity one opens the
    // editor, and each click on the note one toggles it closed and open again.
    void theVoicePanelsCompactControlsOpenAndCloseTheEditor()
    {
        VoiceView panel(nullptr);
        QVERIFY(panel.Arp_Surf->EditOn);
        QVERIFY(panel.Arp_Vel->EditOn);
        QVERIFY(panel.Arp_Surf->isHidden());
        QVERIFY(panel.Arp_Vel->isHidden());
        QCOMPARE(panel.Arp_Surf->x(), -500);
        QCOMPARE(panel.Arp_Vel->x(), -500);
        const QByteArray before = SharedState::EditBuffer->Data;

        click(panel.Arp_Vel, {5, 5});
        ArpEditorWindow *window = ArpEditorWindow::existing();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(SharedState::ArpEditorShown);
        QCOMPARE(window->windowTitle(), QStringLiteral("ARPEGGIATOR"));
        QCOMPARE(window->size(), QSize(978, 686));

        click(panel.Arp_Surf, {5, 5});
        QVERIFY(!SharedState::ArpEditorShown);
        QTRY_VERIFY(!ArpEditorWindow::existing());
        click(panel.Arp_Surf, {5, 5});
        QVERIFY(ArpEditorWindow::existing());
        QVERIFY(SharedState::ArpEditorShown);
        // The compact controls change no step.
        QCOMPARE(SharedState::EditBuffer->Data, before);
        QVERIFY(state->sent.isEmpty());
    }

    // The offset is the lowest note, capped at 92. A step byte of 200 counts as no note, so the
    // offset is 92, yet the grid still shows 200 for that step. The scroller's value is 92 minus
    // the offset.
    void openingScrollsToTheLowestNote_data()
    {
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("offset");
        QTest::newRow("lowest note 40") << 64 << 40 << 40;
        QTest::newRow("every step without a note") << 128 << 200 << 92;
        QTest::newRow("only 127 and no notes") << 128 << 127 << 92;
    }

    void openingScrollsToTheLowestNote()
    {
        QFETCH(int, others);
        QFETCH(int, lowest);
        QFETCH(int, offset);
        setSteps(others, 100);
        SharedState::EditBuffer->setByte(306 + 7, lowest);
        ArpEditorWindow *window = openEditor();
        QCOMPARE(window->Arp_Surf->Offset, offset);
        QCOMPARE(window->Arp_Note->Offset, offset);
        QCOMPARE(window->Scroller->Value, 92 - offset);
        QCOMPARE(window->Arp_Surf->Value[7], lowest);

        // The scroller moves the view, not the window's offset.
        window->Scroller->SetPosition(92);
        QCOMPARE(window->Arp_Surf->Offset, 0);
        QCOMPARE(window->Arp_Note->Offset, 0);
        QCOMPARE(window->Offset, offset);
        QVERIFY(state->sent.isEmpty());
    }

    // With offset 36, the grid's top row is 36 + 35 = 71 and y 395 is its bottom row, 36. A click
    // on the notes strip gives 128, shown as "*" while its octave caption stays "4" from note 48
    // (48 / 12). Velocity is 127 - y. The bytes are 306 + step or 338 + step.
    void stepClicksStoreShowAndSend_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("octave");
        QTest::newRow("top of the grid, step 0") << "grid" << 0 << 0 << 306 << 71 << "B" << "5";
        QTest::newRow("bottom of the grid, step 31") << "grid" << 31 << 395 << 337 << 36 << "C" << "3";
        QTest::newRow("note strip, step 5") << "notes" << 5 << 10 << 311 << 128 << "*" << "4";
        QTest::newRow("velocity y 63, step 3") << "velocity" << 3 << 63 << 341 << 64 << "64" << "";
        QTest::newRow("velocity top, step 30") << "velocity" << 30 << 0 << 368 << 127 << "127" << "";
    }

    void stepClicksStoreShowAndSend()
    {
        QFETCH(QString, control);
        QFETCH(int, step);
        QFETCH(int, y);
        QFETCH(int, byte);
        QFETCH(int, value);
        QFETCH(QString, caption);
        QFETCH(QString, octave);
        // Lowest note 36: the grid shows 36-71.
        setSteps(48, 100);
        SharedState::EditBuffer->setByte(306 + 20, 36);
        ArpEditorWindow *window = openEditor();
        QCOMPARE(window->Arp_Surf->Offset, 36);
        // x = step * 23 + 10 falls inside the step's 23-pixel column.
        const QPoint at(step * 23 + 10, y);
        ArpCaptionStrip *captions = control == QLatin1String("velocity") ? window->Arp_Cap : window->Arp_NoteNum;
        if (control == QLatin1String("grid"))
            click(window->Arp_Surf, at);
        else if (control == QLatin1String("notes"))
            click(window->Arp_NoteNum, at);
        else
            click(window->Arp_Vel, at);
        QCOMPARE(SharedState::EditBuffer->byteAt(byte), value);
        QCOMPARE(state->sentNrpns(), Nrpns() << qMakePair(byte + 128, value));
        QCOMPARE(captions->Cap[step], caption);
        if (!octave.isEmpty())
            QCOMPARE(captions->CapNu[step], octave);
        const int shown = control == QLatin1String("velocity") ? window->Arp_Vel->Value[step]
                                                               : window->Arp_Surf->Value[step];
        QCOMPARE(shown, value);

        // The same click again sends nothing.
        state->sent.clear();
        click(control == QLatin1String("grid") ? static_cast<QWidget *>(window->Arp_Surf)
              : control == QLatin1String("notes") ? static_cast<QWidget *>(window->Arp_NoteNum)
                                                  : static_cast<QWidget *>(window->Arp_Vel),
              at);
        QVERIFY(state->sent.isEmpty());
    }

    // The grid lights each step's note in its row and the velocity bars rise
    // with the velocity: on opening, after scrolling and after an edit.
    void theStripsDrawTheirStepsFromTheirValues()
    {
        constexpr QRgb lit = 0xE6E6E6;
        constexpr QRgb bar = 0x9A9A9A;
        constexpr QRgb dark = 0x0C0C0C;
        // Grabs the strip's drawn pixels and masks off alpha, so plain RGB values can be compared.
        const auto colour = [](QWidget *strip, int x, int y) { return strip->grab().toImage().pixel(x, y) & 0xFFFFFF; };
        // Middle of a note's row with the grid's lowest note at offset: 36 rows in 400 pixels.
        const auto rowMiddle = [](int offset, int note) {
            // For offset 36 and note 48: (36 + 36 - 48 - 1 + 0.5) * 400 / 36 = 23.5 * 11.11…,
            // which is 261.
            return static_cast<int>((36 + offset - note - 1 + 0.5) * 400.0 / 36);
        };
        // The centre pixel of a step's column, for example 11 for step 0 and 231 for step 20.
        const auto middle = [](int step) { return 23 * step + 11; };
        setSteps(48, 100);
        SharedState::EditBuffer->setByte(306 + 20, 36);
        ArpEditorWindow *window = openEditor();
        QCOMPARE(window->Arp_Surf->Offset, 36);
        QCOMPARE(colour(window->Arp_Surf, middle(0), rowMiddle(36, 48)), lit);
        QCOMPARE(colour(window->Arp_Surf, middle(0), rowMiddle(36, 50)), dark);
        QCOMPARE(colour(window->Arp_Surf, middle(20), rowMiddle(36, 36)), lit);
        QCOMPARE(colour(window->Arp_Surf, middle(20), rowMiddle(36, 48)), dark);

        // Scrolls to view offset 40. Note 36 on step 20 is then below the view, so the bottom of
        // its column is dark.
        window->Scroller->SetPosition(92 - 40);
        QCOMPARE(colour(window->Arp_Surf, middle(0), rowMiddle(40, 48)), lit);
        QCOMPARE(colour(window->Arp_Surf, middle(0), rowMiddle(36, 48)), dark);
        QCOMPARE(colour(window->Arp_Surf, middle(20), 395), dark);

        QCOMPARE(colour(window->Arp_Vel, middle(3), 126), bar);
        // A velocity bar reaches up to y = 127 - velocity. For 100 it is lit at y 29 and dark at y
        // 24, which is above its top.
        QCOMPARE(colour(window->Arp_Vel, middle(3), 127 - 100 + 2), bar);
        QCOMPARE(colour(window->Arp_Vel, middle(3), 127 - 100 - 3), dark);
        // The click at y 63 sets step 3 to 64, so only that bar shrinks, while step 4 keeps its
        // height.
        click(window->Arp_Vel, {middle(3), 63});
        QCOMPARE(colour(window->Arp_Vel, middle(3), 127 - 64 - 3), dark);
        QCOMPARE(colour(window->Arp_Vel, middle(3), 127 - 64 + 3), bar);
        QCOMPARE(colour(window->Arp_Vel, middle(4), 127 - 100 + 2), bar);
    }

    void aDragSweepsVelocitiesAcrossSteps()
    {
        ArpEditorWindow *window = openEditor();
        // The press at y 37 sets step 0 to 90. The move to y -20 over step 1 clamps to 127, and x
        // 800, y 200 clamps to step 31 and 0 (byte 338 + 31). Only steps under the reported
        // positions are sent, so the steps in between are left alone.
        mouse(window->Arp_Vel, QEvent::MouseButtonPress, {5, 37});
        mouse(window->Arp_Vel, QEvent::MouseMove, {30, -20});
        mouse(window->Arp_Vel, QEvent::MouseMove, {800, 200});
        mouse(window->Arp_Vel, QEvent::MouseButtonRelease, {800, 200});
        QCOMPARE(state->sentNrpns(), Nrpns() << qMakePair(338 + 128, 90) << qMakePair(339 + 128, 127)
                                             << qMakePair(369 + 128, 0));
    }

    void theMajorChordSendsThirtyTwoNotes()
    {
        SharedState::EditBuffer->setByte(306, 60);
        ArpEditorWindow *window = openEditor();
        // The chord list has nine rows, and row 1 is Major.
        QCOMPARE(window->List1->count(), 9);
        QCOMPARE(window->List1->item(1)->text(), QStringLiteral("Major"));
        const QRect row = window->List1->visualItemRect(window->List1->item(1));
        QTest::mouseClick(window->List1->viewport(), Qt::LeftButton, {}, row.center());
        Nrpns expected;
        for (int step = 0; step < 32; ++step)
            expected << qMakePair(306 + step + 128, step <= 20 ? 60 + QList<int>{0, 4, 7}[step % 3] : 60);
        QCOMPARE(state->sentNrpns(), expected);
        // Step 1 becomes 64 (60 + 4), which is captioned E.
        QCOMPARE(window->Arp_NoteNum->Cap[1], QStringLiteral("E"));
        QCOMPARE(window->List1->currentRow(), 1);
        // Leaving the list clears the chosen row.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window->List1->viewport(), &leave);
        QCOMPARE(window->List1->selectedItems().size(), 0);
    }

    // While the thumb is held at 62, the grid shows every note +12 (60 to 72) and 120 becomes 128,
    // yet nothing is stored or sent. Release sends all 32 notes and returns the slider to its
    // neutral 50.
    void transposingByDraggingTheThumb()
    {
        SharedState::EditBuffer->setByte(306 + 4, 120);
        ArpEditorWindow *window = openEditor();
        dragThumb(window->Adj_note, 62);
        QCOMPARE(window->Arp_Surf->Value[0], 72);
        QCOMPARE(window->Arp_Surf->Value[4], 128);
        QVERIFY(state->sent.isEmpty());
        QCOMPARE(SharedState::EditBuffer->byteAt(306), 60);

        mouse(window->Adj_note, QEvent::MouseButtonRelease, dragPoint(window->Adj_note, 62));
        Nrpns expected;
        for (int step = 0; step < 32; ++step)
            expected << qMakePair(306 + step + 128, step == 4 ? 128 : 72);
        QCOMPARE(state->sentNrpns(), expected);
        QCOMPARE(window->Adj_note->Value, 50);
        QCOMPARE(SharedState::EditBuffer->byteAt(306 + 31), 72);
        QCOMPARE(window->Arp_NoteNum->Cap[4], QStringLiteral("*"));
    }

    void rotatingSendsNotesThenVelocities()
    {
        for (int step = 0; step < 32; ++step) {
            SharedState::EditBuffer->setByte(306 + step, 40 + step);
            SharedState::EditBuffer->setByte(338 + step, 80 + step);
        }
        ArpEditorWindow *window = openEditor();
        // Dragging to 3 and releasing rotates by three steps. All notes are sent before any
        // velocity, and the slider returns to 0.
        dragThumb(window->Adj_pos, 3);
        mouse(window->Adj_pos, QEvent::MouseButtonRelease, dragPoint(window->Adj_pos, 3));
        Nrpns expected;
        for (int step = 0; step < 32; ++step)
            expected << qMakePair(306 + step + 128, 40 + (step + 3) % 32);
        for (int step = 0; step < 32; ++step)
            expected << qMakePair(338 + step + 128, 80 + (step + 3) % 32);
        QCOMPARE(state->sentNrpns(), expected);
        QCOMPARE(window->Adj_pos->Value, 0);
    }

    // which indexes {Adj_pos, Adj_note, Adj_Vel}. lowEnd clicks 4 pixels from the slider's start,
    // otherwise 4 pixels from its end. Step 1 holds 61, so rotating by one moves 61 onto step 0.
    void arrowClicksCommitAtOnce_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("lowEnd");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::newRow("note slider, lower arrow raises the notes") << 1 << false << 306 << 61;
        QTest::newRow("note slider, upper arrow lowers them") << 1 << true << 306 << 59;
        QTest::newRow("velocity slider, upper arrow raises them") << 2 << true << 338 << 101;
        QTest::newRow("position slider, right arrow rotates") << 0 << false << 306 << 61;
    }

    void arrowClicksCommitAtOnce()
    {
        QFETCH(int, which);
        QFETCH(bool, lowEnd);
        QFETCH(int, byte);
        QFETCH(int, value);
        SharedState::EditBuffer->setByte(306 + 1, 61);
        ArpEditorWindow *window = openEditor();
        PictureScrollBar *bar = QList<PictureScrollBar *>{window->Adj_pos, window->Adj_note, window->Adj_Vel}[which];
        const int neutral = bar->Value;
        const int along = lowEnd ? 4 : bar->length() - 4;
        click(bar, bar->Orient == 0 ? QPoint(8, along) : QPoint(along, 8));
        // An arrow click leaves the slider at its neutral value but commits one step at once: 64
        // pairs for rotation, 32 otherwise.
        QCOMPARE(bar->Value, neutral);
        QCOMPARE(SharedState::EditBuffer->byteAt(byte), value);
        QCOMPARE(state->sentNrpns().size(), which == 0 ? 64 : 32);
        QCOMPARE(state->sentNrpns().first(), qMakePair(byte + 128, value));
    }

    void anIncomingArpSwitchRedrawsItsObjectWithoutEcho()
    {
        SharedState::EditBuffer->setByte(91, 0);
        ArpEditorWindow *window = openEditor();
        QVERIFY(window->CntNo.contains(91));
        window->Par_SetValue(91, 0);
        // The parameter's table entry gives the rectangle in which the window draws it.
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(91);
        const QRect place(entry.Left, entry.Top, entry.Width, entry.Height);
        const QImage before = window->grab(place).toImage();

        const int nrpn = entry.NRPN;
        // A MIDI control change on channel 1 (status 0xB0).
        auto cc = [](int controller, int data) {
            const char message[] = {char(0xB0), char(controller), char(data)};
            return QByteArray(message, 3);
        };
        // The usual MIDI NRPN sequence: CC 99 and 98 carry the NRPN's high and low seven bits,
        // then CC 6 and 38 carry the data, here 0 and 1.
        SequencerTestState::receive({cc(99, nrpn >> 7), cc(98, nrpn & 0x7F), cc(6, 0), cc(38, 1)});
        QCOMPARE(SharedState::EditBuffer->byteAt(91), 1);
        QCOMPARE(entry.xValue, 1);
        // The redraw may come later, so the check retries until the drawn object differs. Nothing
        // is echoed back.
        QTRY_VERIFY(window->grab(place).toImage() != before);
        QVERIFY(state->sent.isEmpty());
    }

    void theWindowsParameterObjectsSendTheirOwnNrpn()
    {
        SharedState::EditBuffer->setByte(91, 0);
        ArpEditorWindow *window = openEditor();
        window->Par_SetValue(91, 0);
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(91);
        // The rectangle's border is outside the object.
        QCOMPARE(window->FindControl(entry.Left, entry.Top + 5), -1);
        QCOMPARE(window->FindControl(entry.Left + 5, entry.Top + 5), 91);
        QCOMPARE(window->FindControl(500, 300), -1);
        click(window, {entry.Left + entry.Width / 2, entry.Top + entry.Height / 2});
        // A window parameter object sends its own table NRPN, without the +128 of step bytes, and
        // stores the new value.
        QVERIFY(state->sentNrpns().contains(qMakePair(entry.NRPN, 1)));
        QCOMPARE(SharedState::EditBuffer->byteAt(91), 1);
    }

    void showingAnotherProgramReloadsTheSteps()
    {
        ArpEditorWindow *window = openEditor();
        setSteps(70, 20);
        SharedState::EditBuffer->setByte(306 + 9, 50);
        // Display_Sound makes the open window reload every step. The offset follows the new lowest
        // note, 50 on step 9, and nothing is sent.
        SharedState::EditBuffer->Display_Sound();
        QCOMPARE(window->Arp_Surf->Value[0], 70);
        QCOMPARE(window->Arp_Vel->Value[0], 20);
        QCOMPARE(window->Arp_Cap->Cap[0], QStringLiteral("20"));
        QCOMPARE(window->Arp_Surf->Offset, 50);
        QVERIFY(state->sent.isEmpty());
    }

    void closingDestroysAndReopeningStartsAfresh()
    {
        ArpEditorWindow *window = openEditor();
        // The thumb is left held, so the previewed transposition is never committed.
        dragThumb(window->Adj_note, 55);
        window->close();
        QVERIFY(!SharedState::ArpEditorShown);
        QTRY_VERIFY(!ArpEditorWindow::existing());
        QVERIFY(state->sent.isEmpty());
        // Nothing the preview showed was stored.
        QCOMPARE(SharedState::EditBuffer->byteAt(306), 60);

        window = openEditor();
        // A reopened window starts with every slider at its neutral value: 50, 0 and 100.
        QCOMPARE(window->Adj_note->Value, 50);
        QCOMPARE(window->Adj_pos->Value, 0);
        QCOMPARE(window->Adj_Vel->Value, 100);
        QCOMPARE(window->Arp_Surf->Value[0], 60);
        // An arpeggiator change while closed reaches no window.
        window->close();
        QTRY_VERIFY(!ArpEditorWindow::existing());
        // A parameter change while the editor is closed must not create the window again.
        SharedState::EditBuffer->SetParamChange(91, 1);
        QVERIFY(!ArpEditorWindow::existing());
    }
};

ZV_WIDGET_TEST_MAIN(ArpWindowTest)
#include "tst_arp_window.moc"
