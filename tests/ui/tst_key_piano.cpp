// Playing from the computer keyboard: notes, octave and velocity keys, the
// silence key, the arpeggiator and sequencer keys and the status pop-up.
#include "app/core/SharedState.h"
#include "midi/core/KeyboardPlaying.h"
#include "support/MenusTestState.h"
#include "support/WidgetTestMain.h"
#include "ui/KeyPianoInput.h"
#include "ui/KeyPianoStatusPopup.h"

#include <QLabel>
#include <QtTest>

// Each test builds a MenusTestState and then reads back the MIDI messages in state.sent, which the
// keys below are checked against.
class KeyPianoTest : public QObject {
    Q_OBJECT

private:
    // Hands each character to KeyboardPlaying::isShortcut separately with the flag set, so a
    // string plays one key press after another.
    static void type(const QString &keys)
    {
        for (const QChar key : keys)
            KeyboardPlaying::isShortcut(QString(key), true);
    }

    // A real key release as the window layer sees it.
    static void release(Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
        // Sent to the application object rather than a window, so no widget needs focus for the
        // key-up path installed in initTestCase.
        QCoreApplication::sendEvent(qApp, &event);
    }

private slots:
    void initTestCase() { KeyPianoInput::install(); }

    void noteOnAndOffOnRelease()
    {
        MenusTestState state;
        type(QStringLiteral("z"));
        // The z key at the starting octave plays note 0x24 (36) at velocity 0x64 (100) as a
        // note-on on channel 1.
        QCOMPARE(state.sent, QList<QByteArray>{hexBytes("90 24 64")});
        // A second press while the note is held sends nothing, and the second release below sends
        // nothing either, since the note is already off.
        type(QStringLiteral("z")); // the platform's key repeat plays nothing
        QCOMPARE(state.sent.size(), 1);
        release(Qt::Key_Z);
        QCOMPARE(state.sent, (QList<QByteArray>{hexBytes("90 24 64"), hexBytes("80 24 64")}));
        release(Qt::Key_Z);
        QCOMPARE(state.sent.size(), 2);
    }

    void octaveKeysAndTheirBounds_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("noteOn");
        QTest::addColumn<QString>("status");
        // Starting octave 1 gives 36, each step adds 12, so octave 8 gives 36 + 7 × 12 = 120
        // (0x78); the eighth press is held at the top bound.
        QTest::newRow("p x8 then z") << QStringLiteral("ppppppppz") << hexBytes("90 78 64") << "Octave 8";
        // Three steps down from octave 1 reach -2 and note 36 − 36 = 0; the fourth press stays at
        // -2.
        QTest::newRow("o x4 then z") << QStringLiteral("ooooz") << hexBytes("90 00 64") << "Octave -2";
        // Each press of u lowers velocity by 5, so 20 presses take 100 to 0.
        QTest::newRow("u x20 then z") << QStringLiteral("uuuuuuuuuuuuuuuuuuuuz") << hexBytes("90 24 00")
                                      << "Note Velocity: 0";
        // Six presses of i would reach 130; velocity stops at 125 (0x7D).
        QTest::newRow("i x6 then z") << QStringLiteral("iiiiiiz") << hexBytes("90 24 7D") << "Note Velocity: 125";
    }

    void octaveKeysAndTheirBounds()
    {
        QFETCH(QString, keys);
        QFETCH(QByteArray, noteOn);
        QFETCH(QString, status);
        MenusTestState state;
        QStringList shown;
        KeyboardPlaying::setStatusHook([&](const QString &text) { shown << text; });
        type(keys);
        QCOMPARE(state.sent, QList<QByteArray>{noteOn});
        // Every key but the final z shows a status, including presses held at a bound.
        QCOMPARE(shown.size(), keys.size() - 1);
        QCOMPARE(shown.last(), status);
        // Releases the note this row played so the next row starts with none held.
        KeyboardPlaying::ReleaseAll();
    }

    void notesAbove127AreNotPlayed()
    {
        MenusTestState state;
        // With this set to 120, b lands on 127 and is played; h would be 128, so isShortcut
        // returns false and nothing is sent for it.
        KeyboardPlaying::octave = 120;
        QVERIFY(KeyboardPlaying::isShortcut(QStringLiteral("b"), true)); // 127
        QVERIFY(!KeyboardPlaying::isShortcut(QStringLiteral("h"), true)); // 128
        QCOMPARE(state.sent, QList<QByteArray>{hexBytes("90 7F 64")});
        KeyboardPlaying::ReleaseAll();
    }

    void releaseStopsTheNoteThatWasStarted()
    {
        MenusTestState state;
        type(QStringLiteral("zp"));
        release(Qt::Key_Z);
        // The note-off names 0x24, the note z started, not the higher note z plays after p raised
        // the octave.
        QCOMPARE(state.sent, (QList<QByteArray>{hexBytes("90 24 64"), hexBytes("80 24 64")}));
    }

    void spaceSilencesAll16Channels()
    {
        MenusTestState state;
        type(QStringLiteral(" "));
        QCOMPARE(state.sent.size(), 16);
        for (int channel = 0; channel < 16; ++channel)
            QCOMPARE(state.sent[channel], hexBytes("B0 7B 00").replace(0, 1, QByteArray(1, char(0xB0 + channel))));
    }

    void otherKeysAreLeftToTheWindow()
    {
        MenusTestState state;
        QVERIFY(KeyboardPlaying::isShortcut(QStringLiteral("t"), true));
        QVERIFY(KeyboardPlaying::isShortcut(QStringLiteral("y"), true));
        // Keys that return false here are left for the window to handle; t and y are claimed but
        // send nothing.
        QVERIFY(!KeyboardPlaying::isShortcut(QStringLiteral("Z"), true));
        QVERIFY(!KeyboardPlaying::isShortcut(QStringLiteral("a"), true));
        QVERIFY(state.sent.isEmpty());
    }

    void eightTogglesTheArpeggiator()
    {
        MenusTestState state;
        Program &edit = *SharedState::EditBuffer;
        edit.setByte(Program::ArpOnByte, 0);
        type(QStringLiteral("8"));
        QCOMPARE(edit.byteAt(Program::ArpOnByte), 1);
        type(QStringLiteral("8"));
        QCOMPARE(edit.byteAt(Program::ArpOnByte), 0);
        // Each toggle writes the parameter as an NRPN: controllers 99 and 98 select 1/0x20,
        // controller 6 sends 0, and controller 38 (0x26) carries the new value, 1 then 0.
        QCOMPARE(state.sent, (QList<QByteArray>{hexBytes("B0 63 01"), hexBytes("B0 62 20"), hexBytes("B0 06 00"),
                                                 hexBytes("B0 26 01"), hexBytes("B0 63 01"), hexBytes("B0 62 20"),
                                                 hexBytes("B0 06 00"), hexBytes("B0 26 00")}));
    }

    void nineTogglesTheSequencer()
    {
        MenusTestState state;
        SharedState::EditBuffer->SequencerState = 0;
        type(QStringLiteral("9"));
        QCOMPARE(SharedState::EditBuffer->SequencerState, 1);
        // The sequencer uses the same NRPN pattern with parameter 8/0x40.
        QCOMPARE(state.sent, (QList<QByteArray>{hexBytes("B0 63 08"), hexBytes("B0 62 40"), hexBytes("B0 06 00"),
                                                 hexBytes("B0 26 01")}));
        type(QStringLiteral("9"));
        QCOMPARE(SharedState::EditBuffer->SequencerState, 0);
        QCOMPARE(state.sent.last(), hexBytes("B0 26 00"));
    }

    void commandZUndoesWhereAllowed()
    {
        MenusTestState state;
        bool commandDown = true;
        // Replaces the real modifier query, so the test can press and release the command key.
        KeyboardPlaying::setCommandKeyQuery([&] { return commandDown; });
        Program &edit = *SharedState::EditBuffer;
        const int before = edit.byteAt(10);
        // Records an undo step for byte 10 before changing it, so undo has the old value to
        // restore.
        recordUndoStep();
        edit.setByte(10, edit.byteAt(10) + 1);
        // With the flag off, Z is not claimed and nothing is undone.
        QVERIFY(!KeyboardPlaying::isShortcut(QStringLiteral("Z"), false));
        QVERIFY(KeyboardPlaying::isShortcut(QStringLiteral("Z"), true));
        QCOMPARE(edit.byteAt(10), before);
        commandDown = false;
        // Without the command key, Z is no longer claimed as undo.
        QVERIFY(!KeyboardPlaying::isShortcut(QStringLiteral("Z"), true));
    }

    void statusPopUpShowsTheTextAndClosesAfterASecond()
    {
        MenusTestState state;
        KeyPianoInput::install();
        type(QStringLiteral("o"));
        QVERIFY(KeyPianoStatusPopup::current());
        QCOMPARE(KeyPianoStatusPopup::current()->StatusText->text(), QStringLiteral("Octave 0"));
        QVERIFY(KeyPianoStatusPopup::current()->isVisible());
        // A one-second single-shot timer closes the pop-up.
        QCOMPARE(KeyPianoStatusPopup::current()->Timer1->interval(), 1000);
        QVERIFY(KeyPianoStatusPopup::current()->Timer1->isSingleShot());
        type(QStringLiteral("i"));
        // The second key reuses the same pop-up and replaces its text; velocity rose from 100 by
        // 5.
        QCOMPARE(KeyPianoStatusPopup::current()->StatusText->text(), QStringLiteral("Note Velocity: 105"));
        // Waits for the timer to close the pop-up, after which current() is null.
        QTRY_VERIFY_WITH_TIMEOUT(KeyPianoStatusPopup::current() == nullptr, 5000);
        type(QStringLiteral("p"));
        QVERIFY(KeyPianoStatusPopup::current());
        // The next key opens a new pop-up; the octave goes back from 0 to 1.
        QCOMPARE(KeyPianoStatusPopup::current()->StatusText->text(), QStringLiteral("Octave 1"));
    }

private:
    static void recordUndoStep();
};

#include "model/EditBufferUndo.h"

void KeyPianoTest::recordUndoStep()
{
    // Adds the step for parameter 10 to the shared edit-buffer history that Command-Z undoes.
    EditBufferUndo::History->Add_Param(10);
}

ZV_WIDGET_TEST_MAIN(KeyPianoTest)
#include "tst_key_piano.moc"
