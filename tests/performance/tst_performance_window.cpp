// The performance windows' wiring, offscreen: the XY pad control and its
// "X-Y Pad" window with "soundPad.prfn", the Z-Evedi with its keyboard,
// wheels, labels and transparency pop-up, and the split-point window.
#include "app/core/AppSteps.h"
#include "app/core/PreferenceFiles.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "midi/core/KeyboardPlaying.h"
#include "model/AppGlobals.h"
#include "performance/LargeKeyboard.h"
#include "performance/PerformanceSetup.h"
#include "performance/PerformanceWheel.h"
#include "performance/SmallKeyboard.h"
#include "performance/SplitPointWindow.h"
#include "performance/TransparencyPopup.h"
#include "performance/XYPad.h"
#include "performance/XYPadWindow.h"
#include "performance/ZEvediWindow.h"
#include "performance/core/XYPadFile.h"
#include "support/ControlsFixture.h"
#include "support/MidiTestBench.h"
#include "support/MouseInput.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QWheelEvent>

#include <algorithm>

#include <memory>

namespace {

using ControlsFixture::nrpn;

// Every helper below funnels into MouseInput::send; the button set defaults to the left button,
// and the release and hover helpers pass Qt::NoButton so those events carry no held button.
void mouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton)
{
    MouseInput::send(widget, type, at, buttons);
}

void press(QWidget *widget, QPoint at)
{
    mouse(widget, QEvent::MouseButtonPress, at);
}

// A move with the left button still held, which the pad, wheels and keyboards take as a drag.
void drag(QWidget *widget, QPoint at)
{
    mouse(widget, QEvent::MouseMove, at);
}

// The release carries no buttons, as a real mouse-up does once the button is let go.
void release(QWidget *widget, QPoint at)
{
    mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// A move with no button held, used to see what a control shows under the pointer without pressing
// it.
void hover(QWidget *widget, QPoint at)
{
    mouse(widget, QEvent::MouseMove, at, Qt::NoButton);
}

// Press and release at the same point with no move between them.
void click(QWidget *widget, QPoint at)
{
    press(widget, at);
    release(widget, at);
}

void wheel(QWidget *widget, int angle)
{
    // Builds a vertical wheel event at local point (5, 5) whose angle delta is (0, angle);
    // positive angles are wheel-up, and 120 is one notch in Qt.
    QWheelEvent event(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously, so the control has handled the wheel by the time this
    // returns.
    QApplication::sendEvent(widget, &event);
}

// Where key k of the large keyboard takes a press in its white rows.
QPoint keyPoint(int key)
{
    // key % 12 gives the pitch class: key 24 is a C and is pressed at y 80, while key 1, a black
    // key, is pressed at y 30; x sits 5 pixels inside the key's left edge.
    return {PianoKeys::keyLeft(key) + 5, PianoKeys::isBlack(key % 12) ? 30 : 80};
}

QString padFile(const TestEnvironment::TemporaryHome &)
{
    // The preferences folder path with the pad file's name appended; the argument is not read.
    return PreferenceFiles::path_Preferences() + XYPadFile::fileName();
}

// Ends a run of the "X-Y Pad" window as quitting does.
void quitPadWindow()
{
    // The quit work is what writes the pad file and removes the window, as the checks after each
    // call show.
    AppSteps::runQuitWork();
    // QVERIFY returns from this helper only, so a failure here still lets the calling test
    // continue.
    QVERIFY(!XYPadWindow::existing());
    // The flag is reset by hand so the next install or open starts from a closed pad window.
    SharedState::XYPadShown = false;
}

// Clicks the button with a temporary menu handler that copies the offered rows and chooses none,
// then returns the copy.
QStringList menuRows(ExpectedPrompts &prompts, QWidget *button)
{
    QStringList rows;
    prompts.onMenu = [&rows](const UserInteraction::MenuRequest &request) {
        rows = request.rows;
        // Returning -1 chooses no row, so the click leaves the button's selection unchanged.
        return -1;
    };
    click(button, QPoint(5, 5));
    // The handler captures the local rows by reference, so it must not outlive this function.
    prompts.onMenu = nullptr;
    return rows;
}

}

class PerformanceWindowTest : public QObject {
    Q_OBJECT

private:
    // A fresh bench for each test: made in init and destroyed last in cleanup.
    std::unique_ptr<MidiTestBench> bench;

private slots:
    void init()
    {
        bench = std::make_unique<MidiTestBench>();
        // These starting values fix the expected bytes: velocity 100 is 0x64 in note-ons, and
        // octave 36 plus key 24 gives note 60, 0x3C.
        AppGlobals::IsMac = true;
        KeyboardPlaying::NoteVelocity = 100;
        KeyboardPlaying::octave = 36;
        // Every stored transparency starts at 0, which the pop-up shows as 100 %.
        SharedState::WindowTransparency.fill(0);
        PerformanceSetup::install();
    }

    void cleanup()
    {
        // Quit work runs before the registry is cleared, so open windows go through their quit
        // steps first.
        AppSteps::runQuitWork();
        // The pop-up is a single shared instance, so it is hidden rather than left open for the
        // next test.
        if (TransparencyPopup *popUp = TransparencyPopup::instance())
            popUp->hide();
        SharedState::XYPadShown = false;
        SharedState::SplitPointOpen = 0;
        KeyboardPlaying::ZEvediOpened = false;
        WindowRegistry::clear();
        // The bench goes last, after every window that could send through it has been shut down.
        bench.reset();
    }

    // --- the XY pad control ---

    void padDragSendsTheChangedAxis()
    {
        XYPad pad;
        pad.Set_Preset(2); // X: bytes 7 and 8, Y: byte 9
        QCOMPARE(pad.presetsButton()->Caption, QStringLiteral("Oscillator Mix"));
        QCOMPARE(pad.assignButton(PadModel::XA)->Caption, QStringLiteral("Osc 1 Level"));
        QCOMPARE(pad.assignButton(PadModel::YB)->Caption, QStringLiteral("NONE"));
        QCOMPARE(pad.pad()->geometry(), QRect(7, 4, 170, 170));
        // Press at the pad's bottom-left corner, then drag halfway across: x 85 of 170 gives 85 *
        // 127 / 170 = 63.5, sent as 63 for both X parameters.
        press(pad.pad(), QPoint(0, 170));
        drag(pad.pad(), QPoint(85, 170));
        QCOMPARE(bench->sent, nrpn(2, 63) + nrpn(7, 63));
        QCOMPARE(SharedState::EditBuffer->Data.at(7), char(63));
        bench->sent.clear();
        // Only Y changes on this drag, so only the Y parameter goes out, at 127 for the top edge.
        drag(pad.pad(), QPoint(85, 0));
        QCOMPARE(bench->sent, nrpn(27, 127));
        // The spy must exist before the release to catch the mouse-up signal.
        QSignalSpy up(&pad, &XYPad::Event_Pad_Mouse_Up);
        release(pad.pad(), QPoint(85, 0));
        QCOMPARE(up.size(), 1);
        // The model keeps the last pixel position, not the MIDI value.
        QCOMPARE(pad.model().Pad_X, 85);
        QCOMPARE(pad.model().Pad_Y, 0);
    }

    void timedResetRunsTheTimerForTheGesture()
    {
        XYPad pad;
        qint64 now = 0;
        // The injected clock lets the test decide when the timed reset may fire.
        pad.setClock([&now] { return now; });
        pad.resetButton()->Value = true;
        pad.Set_Preset(2);
        press(pad.pad(), QPoint(0, 170));
        drag(pad.pad(), QPoint(85, 170));
        // With reset on, the drag starts the timer instead of sending straight away.
        QVERIFY(pad.timer().isActive());
        QVERIFY(bench->sent.isEmpty());
        now = 100;
        // QTRY_COMPARE spins the event loop, so the timer fires once the clock reads 100 and sends
        // the held values.
        QTRY_COMPARE(bench->sent, nrpn(2, 63) + nrpn(7, 63));
        drag(pad.pad(), QPoint(170, 170));
        release(pad.pad(), QPoint(170, 170));
        QVERIFY(!pad.timer().isActive());
        // The entries before index 8 are the first send's; what remains is the drag to the right
        // edge, x 170, sent as 127 for both X parameters.
        QCOMPARE(bench->sent.mid(8), nrpn(2, 127) + nrpn(7, 127));
    }

    void assignmentsFromTheMenuAndTheWheel()
    {
        XYPad pad;
        PanelButton *button = pad.assignButton(PadModel::XA);
        bench->prompts.expectMenu(QString());
        click(button, QPoint(5, 5));
        QCOMPARE(button->Tag, 3);
        // Choosing "NONE" unassigns the slot: tag -1, and the model row follows.
        bench->prompts.expectMenu(QStringLiteral("NONE"));
        click(button, QPoint(5, 5));
        QCOMPARE(button->Tag, -1);
        QCOMPARE(button->Caption, QStringLiteral("NONE"));
        QCOMPARE(pad.model().row(PadModel::XA), -1);
        wheel(button, 120); // up: one row back, held at none
        QCOMPARE(button->Tag, -1);
        // Each wheel event moves one row whatever its size: -1 becomes 0 here and 1 after the
        // three-notch event.
        wheel(button, -120);
        wheel(button, -360);
        QCOMPARE(button->Tag, 1);
        QCOMPARE(button->Caption, pad.model().PadPC.rowDescription(1));

        // The presets menu offers 10 rows, the last being "Arp".
        const QStringList rows = menuRows(bench->prompts, pad.presetsButton());
        QCOMPARE(rows.size(), 10);
        QCOMPARE(rows.last(), QStringLiteral("Arp"));
        bench->prompts.expectMenu(QStringLiteral("FX Mix"));
        click(pad.presetsButton(), QPoint(5, 5));
        QCOMPARE(pad.presetsButton()->Caption, QStringLiteral("FX Mix"));
        // One notch down moves to the next preset row.
        wheel(pad.presetsButton(), -120);
        QCOMPARE(pad.presetsButton()->Caption, QStringLiteral("FX Parameters"));
        pad.Set_Preset(0);
        QCOMPARE(pad.assignButton(PadModel::XA)->Tag, 1); // the change lasts in preset 0
        wheel(pad.presetsButton(), 120); // below preset 0 nothing is selected
        QCOMPARE(pad.presetsButton()->Tag, 0);
        // Menu choices and wheel turns change assignments only; no MIDI goes out.
        QVERIFY(bench->sent.isEmpty());
    }

    // --- the "X-Y Pad" window ---

    void padWindowKeepsItsPresetBetweenRuns()
    {
        // A temporary home keeps the pad file written here out of the real preferences.
        TestEnvironment::TemporaryHome home;
        // The opener's argument 1 opens and shows the window, which sets the shared shown flag.
        QVERIFY(WindowRegistry::open(QStringLiteral("XYPadWindow"), 1));
        XYPadWindow *window = XYPadWindow::existing();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(SharedState::XYPadShown);
        QCOMPARE(window->windowTitle(), QStringLiteral("X-Y Pad"));
        QCOMPARE(window->size(), QSize(204, 368));
        XYPad *pad = window->PadC;
        QCOMPARE(pad->presetsButton()->Caption, QStringLiteral("Osc 1 Shaping"));
        QCOMPARE(menuRows(bench->prompts, pad->presetsButton()).size(), 10);
        pad->Set_Preset(3);
        // Slot YB is set to 40 so its place in the saved file can be checked.
        pad->setSlot(PadModel::YB, 40);

        // Closing hides; the opener shows the same window again.
        window->close();
        QVERIFY(window->isHidden());
        QVERIFY(WindowRegistry::open(QStringLiteral("XYPadWindow"), 0));
        QCOMPARE(XYPadWindow::existing(), window);
        QVERIFY(window->isVisible());
        // Closing and reopening writes nothing; the file appears only at quit.
        QVERIFY(!QFile::exists(padFile(home)));

        quitPadWindow();
        const QByteArray saved = TestEnvironment::fileBytes(padFile(home));
        QCOMPARE(saved.size(), 100);
        // The file starts with the preset's name: 21 characters for preset 3.
        QCOMPARE(saved.left(21), QByteArray("LP Cutoff / Resonance"));
        // Bytes 90 and 91 hold the YB slot as a big-endian 16-bit value: 0x0028 is 40.
        QCOMPARE(saved.mid(90, 2), QByteArray("\x00\x28", 2));

        PerformanceSetup::install();
        window = XYPadWindow::instance();
        pad = window->PadC;
        // After reinstalling, the saved preset comes back as an eleventh row at tag 10, which is
        // why the menu now has 11 rows.
        QCOMPARE(pad->presetsButton()->Tag, 10);
        QCOMPARE(pad->presetsButton()->Caption, QStringLiteral("LP Cutoff / Resonance"));
        QCOMPARE(pad->assignButton(PadModel::XA)->Tag, 26);
        QCOMPARE(pad->assignButton(PadModel::YB)->Tag, 40);
        QCOMPARE(menuRows(bench->prompts, pad->presetsButton()).size(), 11);
        quitPadWindow();
        // A second quit with nothing changed writes the same 100 bytes.
        QCOMPARE(TestEnvironment::fileBytes(padFile(home)), saved);
    }

    void padFilesOfOtherLengths_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("shown");
        // A file one byte short is ignored and the default preset caption shows.
        QTest::newRow("99 bytes: as missing") << 99 << "Osc 1 Shaping";
        // A longer file is read by its first 100 bytes, so its leading "Kept" becomes the caption.
        QTest::newRow("150 bytes: the first 100") << 150 << "Kept";
    }

    void padFilesOfOtherLengths()
    {
        QFETCH(int, size);
        QFETCH(QString, shown);
        TestEnvironment::TemporaryHome home;
        QByteArray content(size, '\0');
        content.replace(0, 4, "Kept");
        PreferenceFiles::Preference_File_Save_Bin(XYPadFile::fileName(), content);
        XYPad *pad = XYPadWindow::instance()->PadC;
        QCOMPARE(pad->presetsButton()->Caption, shown);
        quitPadWindow();
        // Either way, quitting rewrites the file at exactly 100 bytes.
        QCOMPARE(TestEnvironment::fileBytes(padFile(home)).size(), 100);
    }

    void quittingWithoutThePadWindowLeavesItsFile()
    {
        TestEnvironment::TemporaryHome home;
        PreferenceFiles::Preference_File_Save_Bin(XYPadFile::fileName(), QByteArray("short"));
        AppSteps::runQuitWork();
        // Without the pad window, quitting leaves even a 5-byte file as it was.
        QCOMPARE(TestEnvironment::fileBytes(padFile(home)), QByteArray("short"));
    }

    // --- the Z-Evedi ---

    void zEvediPlaysItsKeys()
    {
        QVERIFY(WindowRegistry::open(QStringLiteral("ZEvediWindow"), 1));
        ZEvediWindow *piano = ZEvediWindow::existing();
        QVERIFY(piano);
        QVERIFY(KeyboardPlaying::ZEvediOpened);
        QCOMPARE(piano->windowTitle(), QStringLiteral("Z-Evedi"));
        // Octave 36 shows as "Oct + 3", 36 / 12.
        QCOMPARE(piano->LabOct->text(), QStringLiteral(" Oct + 3"));
        QCOMPARE(piano->MIDIbox->text(), QStringLiteral("Chn. 1"));
        QCOMPARE(piano->LabVol->text(), QStringLiteral("Vel.100"));
        LargeKeyboard *keys = piano->GrandP;
        QCOMPARE(keys->width(), 744);
        press(keys, keyPoint(24));
        // Key 24 plus octave 36 is note 60 (0x3C), sent on channel 1 (status 0x90) at velocity 100
        // (0x64).
        QCOMPARE(bench->sent, QList<QByteArray>{hexBytes("90 3C 64")});
        QCOMPARE(keys->statusText(), QStringLiteral("Play Chn: 1 Key: C5 Vel: 100"));
        release(keys, keyPoint(24));
        // Note-off with velocity 0.
        QCOMPARE(bench->sent.last(), hexBytes("80 3C 00"));

        // A slide over C, D and E; the mouse-up releases all three.
        bench->sent.clear();
        press(keys, keyPoint(0));
        drag(keys, keyPoint(2));
        drag(keys, keyPoint(4));
        release(keys, keyPoint(4));
        // Each key the drag enters gets its note-on right away: keys 0, 2 and 4 plus 36 are 0x24,
        // 0x26 and 0x28; all note-offs wait for the mouse-up and follow in the same order.
        QCOMPARE(bench->sent, (QList<QByteArray>{hexBytes("90 24 64"), hexBytes("90 26 64"), hexBytes("90 28 64"),
                                                 hexBytes("80 24 00"), hexBytes("80 26 00"), hexBytes("80 28 00")}));
    }

    void zEvediWheels()
    {
        ZEvediWindow *piano = ZEvediWindow::instance();
        PerformanceWheel *pitch = piano->WheelC11;
        // The pitch wheel rests at its centre, 64.
        QCOMPARE(pitch->Value(), 64);
        press(pitch, QPoint(5, 40));
        drag(pitch, QPoint(5, 0));
        release(pitch, QPoint(5, 0));
        // The drag to the top sends full bend, LSB 0 and MSB 127; the release springs back to 64,
        // MSB 0x40. The press itself sends nothing.
        QCOMPARE(bench->sent, (QList<QByteArray>{hexBytes("E0 00 7F"), hexBytes("E0 00 40")}));
        QCOMPARE(pitch->Value(), 64);
        QCOMPARE(pitch->wheel().mValue, 64);
        // The status line keeps the last value reached, not the spring-back.
        QCOMPARE(piano->GrandP->statusText(), QStringLiteral("Pitch: 127"));

        bench->sent.clear();
        PerformanceWheel *modulation = piano->ModC11;
        press(modulation, QPoint(5, 40));
        drag(modulation, QPoint(5, 10));
        release(modulation, QPoint(5, 10));
        // The modulation wheel sends one message at 127 and stays there on release.
        QCOMPARE(bench->sent, QList<QByteArray>{hexBytes("B0 01 7F")});
        QCOMPARE(modulation->Value(), 127);
        QCOMPARE(piano->GrandP->statusText(), QStringLiteral("Modul: 127"));
    }

    void zEvediLabelsEditThroughTheSlider()
    {
        ZEvediWindow *piano = ZEvediWindow::instance();
        // The window must be shown for the slider's visibility to be checked.
        piano->show();
        KeyboardPlaying::MidiChannel = 4;
        click(piano->MIDIbox, QPoint(3, 3));
        QVERIFY(piano->Slid->isVisible());
        // For the channel the slider runs 0 to 15 and starts at the stored channel.
        QCOMPARE(piano->Slid->maximum(), 15);
        QCOMPARE(piano->Slid->value(), 4);
        click(piano->LabVol, QPoint(3, 3)); // rebinding leaves the channel alone
        QCOMPARE(KeyboardPlaying::MidiChannel, 4);
        QCOMPARE(piano->Slid->maximum(), 127);
        QCOMPARE(piano->Slid->value(), 100);
        piano->Slid->setValue(80);
        QCOMPARE(KeyboardPlaying::NoteVelocity, 80);
        QCOMPARE(piano->LabVol->text(), QStringLiteral("Vel.80"));
        click(piano->LabOct, QPoint(3, 3));
        // Octave 6 gives a transposition of 6 * 12 = 72.
        piano->Slid->setValue(6);
        QCOMPARE(piano->piano.Transp, 72);
        QCOMPARE(piano->LabOct->text(), QStringLiteral(" Oct + 6"));
        QEvent leave(QEvent::Leave);
        // Leaving the slider hides it.
        QApplication::sendEvent(piano->Slid, &leave);
        QVERIFY(piano->Slid->isHidden());

        KeyboardPlaying::MidiChannel = 0;
        // Key 56 plus 72 is 128, beyond MIDI's 127, so this press and release send nothing; the
        // only message below is key 55's.
        press(piano->GrandP, keyPoint(56));
        release(piano->GrandP, keyPoint(56));
        press(piano->GrandP, keyPoint(55));
        // Key 55 plus 72 is 127 (0x7F), at the new velocity 80 (0x50).
        QCOMPARE(bench->sent, QList<QByteArray>{hexBytes("90 7F 50")});
        release(piano->GrandP, keyPoint(55));
    }

    void notesPlayedElsewhereLightKeys()
    {
        // Before the Z-Evedi exists nothing makes it.
        MidiTestBench::receive({hexBytes("90 3C 64")});
        QVERIFY(!ZEvediWindow::existing());

        ZEvediWindow *piano = ZEvediWindow::instance();
        LargeKeyboardKeys &keys = piano->GrandP->keys();
        MidiTestBench::receive({hexBytes("90 3C 64")});
        // Incoming note 60 lights key 60 - 36 = 24.
        QVERIFY(keys.KON[24]);
        MidiTestBench::receive({hexBytes("91 3E 64")}); // another channel
        QVERIFY(!keys.KON[26]);
        MidiTestBench::receive({hexBytes("80 3C 00")});
        QVERIFY(!keys.KON[24]);
        // 0x1E is 30; 30 - 36 is below the first key, so no key lights.
        MidiTestBench::receive({hexBytes("90 1E 64")}); // note 30 lies below key 0
        QVERIFY(std::none_of(keys.KON.begin(), keys.KON.end(), [](bool on) { return on; }));

        KeyboardPlaying::isShortcut(QStringLiteral("x"), true); // note 38 from the computer keyboard
        QVERIFY(keys.KON[2]);

        // The mouse-up releases every lit key, the computer keyboard's too.
        bench->sent.clear();
        press(piano->GrandP, keyPoint(50));
        release(piano->GrandP, keyPoint(50));
        // Key 50 sounds note 86 (0x56); the mouse-up then releases the lit keys in key order, key
        // 2 (note 38, 0x26) before key 50.
        QCOMPARE(bench->sent, (QList<QByteArray>{hexBytes("90 56 64"), hexBytes("80 26 00"), hexBytes("80 56 00")}));
        // Releases the computer-keyboard note so no note stays held into later tests.
        KeyboardPlaying::ReleaseAll();
    }

    void transparencyIsKeptPerCaller()
    {
        ZEvediWindow *piano = ZEvediWindow::instance();
        QVERIFY(piano->CTrans->isVisibleTo(piano));
        press(piano->CTrans, QPoint(5, 5));
        TransparencyPopup *popUp = TransparencyPopup::instance();
        QVERIFY(popUp->isVisible());
        // With the stored value 0 from init, the pop-up opens at 100 % and the window stays fully
        // opaque.
        QCOMPARE(popUp->slider()->value(), 100);
        QCOMPARE(popUp->label()->text(), QStringLiteral("100 %"));
        QCOMPARE(piano->windowOpacity(), 1.0);
        popUp->slider()->setValue(40);
        // The Z-Evedi's transparency is kept at index 9, the caller number later passed to ShowMe.
        QCOMPARE(SharedState::WindowTransparency[9], 40);
        popUp->hide();
        popUp->ShowMe(piano, 9);
        QCOMPARE(popUp->slider()->value(), 40);
        QCOMPARE(popUp->label()->text(), QStringLiteral("40 %"));
        // Reopening for caller 9 restores 40, and the opacity follows as 0.40.
        QVERIFY(qAbs(piano->windowOpacity() - 0.40) < 0.01);
        popUp->slider()->setValue(popUp->slider()->minimum());
        // The slider stops at 10, so opacity can go no lower than 0.10.
        QCOMPARE(popUp->slider()->value(), 10);
        QVERIFY(qAbs(piano->windowOpacity() - 0.10) < 0.01);
        // Restores full opacity so later tests see an opaque window.
        piano->setWindowOpacity(1.0);
    }

    // --- the split-point window ---

    void splitPointSendsAndClosesOnTheSecondRelease()
    {
        SplitPointWindow *window = SplitPointWindow::instance();
        // Making the window sets the shared open flag to 1.
        QCOMPARE(SharedState::SplitPointOpen, 1);
        window->ShowMe(3);
        SmallKeyboard *keys = window->GrandPiano_Cl1;
        // The pointer sits 5 * 63 + 8 pixels in on the upper row, where the keyboard shows C#5.
        hover(keys, QPoint(5 * 63 + 8, 10));
        QCOMPARE(keys->shownName(), QStringLiteral("C#5"));
        const QPoint key60(5 * 63 + 3, 40);
        click(keys, key60);
        QVERIFY(window->isVisible());
        QCOMPARE(window->split.mValue, 60);
        // Only the entries from index 16 on are compared: the split parameter, 287, set to note
        // 60.
        QCOMPARE(bench->sent.mid(16), nrpn(287, 60));
        bench->sent.clear();
        // A second click on the same key, one pixel right, sends the value again and closes the
        // window.
        click(keys, key60 + QPoint(1, 0));
        QCOMPARE(bench->sent.mid(16), nrpn(287, 60));
        QCOMPARE(SharedState::SplitPointOpen, 0);
        // QTRY waits through the event loop, as the window is not gone the moment the flag clears.
        QTRY_VERIFY(!SplitPointWindow::existing());
    }

    void splitPointClosesWhenTheEditorAsks()
    {
        SplitPointWindow::instance()->ShowMe(0);
        // The registry's Close opener shuts the split-point window and clears its flag.
        QVERIFY(WindowRegistry::open(QStringLiteral("SplitPointWindow.Close")));
        QCOMPARE(SharedState::SplitPointOpen, 0);
        QTRY_VERIFY(!SplitPointWindow::existing());
    }
};

ZV_WIDGET_TEST_MAIN(PerformanceWindowTest)
#include "tst_performance_window.moc"
