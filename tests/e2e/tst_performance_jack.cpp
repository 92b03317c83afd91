/*
 * Drives the XY pad and the Z-Evedi keyboard against the test instrument over JACK and checks the
 * exact channel messages the instrument logs. Each test takes a snapshot of the filtered log first
 * and compares only what comes after it, so earlier traffic never counts. The session is started
 * and connected once in initTestCase and stopped last in cleanupTestCase.
 */
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "model/ParameterTable.h"
#include "performance/LargeKeyboard.h"
#include "performance/PerformanceSetup.h"
#include "performance/XYPad.h"
#include "performance/ZEvediWindow.h"
#include "support/EndToEndSession.h"
#include "support/ExpectedPrompts.h"
#include "support/MouseInput.h"
#include "support/WidgetTestMain.h"

#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace {

// The test instrument's lines for the channel messages it received.
QByteArray channelLines(const QByteArray &log)
{
    QByteArray lines;
    // Keeps only note-off (8n), note-on (9n) and control-change (Bn) lines, on any channel. Sysex
    // and poll lines in between are dropped, so the part after a snapshot holds only what the pad
    // and keys sent.
    for (const QByteArray &line : log.split('\n'))
        if (line.startsWith("recv 8") || line.startsWith("recv 9") || line.startsWith("recv B"))
            lines += line + '\n';
    return lines;
}

}

// The XY pad and the Z-Evedi against the test instrument on a JACK server:
// a pad drag arrives as the parameter's NRPN, a key as its note, and a note
// the instrument plays lights the Z-Evedi's key.
class PerformanceOnJackTest : public QObject {
    Q_OBJECT

    ExpectedPrompts prompts;

private:
    EndToEndSession session;
    EmulatorProcess &emulator = session.emulator;

private slots:
    void initTestCase()
    {
        ZV_REQUIRE_JACK();
        QVERIFY2(session.start(), session.failure());
        // Sets the velocity the key test expects: 100 is the 64 in its note-on line.
        KeyboardPlaying::NoteVelocity = 100;
        prompts.onYesNo = [](const QString &) { return false; };
        QVERIFY2(session.connect(Midi::SysexFilter), session.failure());
        PerformanceSetup::install();
    }

    void cleanupTestCase()
    {
        delete ZEvediWindow::existing();
        KeyboardPlaying::ZEvediOpened = false;
        session.stop();
    }

    void padDragArrivesAsTheParameterNrpn()
    {
        XYPad pad;
        pad.Set_Preset(2); // A-X: "Osc 1 Level", byte 7, NRPN 2
        const QByteArray before = channelLines(emulator.log());
        MouseInput::send(pad.pad(), QEvent::MouseButtonPress, QPoint(0, 170), Qt::LeftButton);
        MouseInput::send(pad.pad(), QEvent::MouseMove, QPoint(85, 170), Qt::LeftButton);
        MouseInput::send(pad.pad(), QEvent::MouseButtonRelease, QPoint(85, 170), Qt::NoButton);
        // After the 85-pixel move along x at a fixed y of 170, both parameters come out at 63 (MSB
        // 00, LSB 3F): first NRPN 2, then NRPN 7.
        const QByteArray expected = "recv B0 63 00\nrecv B0 62 02\nrecv B0 06 00\nrecv B0 26 3F\n"
                                    "recv B0 63 00\nrecv B0 62 07\nrecv B0 06 00\nrecv B0 26 3F\n";
        QTRY_COMPARE_WITH_TIMEOUT(channelLines(emulator.log()).mid(before.size()), expected, 5000);
    }

    void zEvediKeysPlayAndLight()
    {
        ZEvediWindow *piano = ZEvediWindow::instance();
        const QByteArray before = channelLines(emulator.log());
        // Key 24 should play note 3C (60) at velocity 100 and release as a note-off with velocity
        // 0. By the same offset, the incoming note 3E (62) lights key 26.
        const QPoint key24(PianoKeys::keyLeft(24) + 5, 80);
        MouseInput::send(piano->GrandP, QEvent::MouseButtonPress, key24, Qt::LeftButton);
        MouseInput::send(piano->GrandP, QEvent::MouseButtonRelease, key24, Qt::NoButton);
        QTRY_COMPARE_WITH_TIMEOUT(channelLines(emulator.log()).mid(before.size()),
                                  QByteArray("recv 90 3C 64\nrecv 80 3C 00\n"), 5000);

        emulator.command("raw 90 3e 64");
        QTRY_VERIFY_WITH_TIMEOUT(piano->GrandP->keys().KON[26], 5000);
    }
};

ZV_WIDGET_TEST_MAIN(PerformanceOnJackTest)
#include "tst_performance_jack.moc"
