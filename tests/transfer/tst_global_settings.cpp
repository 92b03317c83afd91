/*
 * Tests the global-parameters window against a simulated instrument. Each activation of the window
 * sends a request, and the dump that comes back fills the controls without sending anything back.
 * Each control sends its own NRPN on the keyboard's current MIDI channel, and a channel change
 * goes out on the old channel. Values that arrive from a dump or a single NRPN are clamped to
 * their setting's range, and values arriving while the window is closed are stored only. Each test
 * starts from a new bench and zeroed values, and ends by closing the window.
 */
#include "app/core/SharedState.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/MidiWire.h"
#include "model/AppGlobals.h"
#include "support/TransferBench.h"
#include "support/WidgetTestMain.h"
#include "transfer/GlobalSettingsWindow.h"
#include "transfer/GlobalsHelpWindow.h"
#include "transfer/core/GlobalParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QPointer>
#include <QTest>

namespace {

// The request message the window is expected to send each time it is activated; tests compare the
// bench's sent list against it.
const QByteArray GlobalRequest = hexBytes("F0 01 2D 0E F7");

// Builds the four control-change messages of one NRPN, using the standard controllers 99 and 98
// for the number and 6 and 38 for the value, each split into 7-bit halves. For example, nrpn(3,
// 1037, 2) gives B3 63 08, B3 62 0D, B3 06 00 and B3 26 02, because 1037 is 8·128 + 13.
QList<QByteArray> nrpn(int channel, int number, int value)
{
    const auto cc = [channel](int controller, int data) {
        // Adding the channel to 0xB0 makes the control-change status byte, so the channel argument
        // runs from 0 to 15.
        const char bytes[] = {char(0xB0 + channel), char(controller), char(data)};
        return QByteArray(bytes, 3);
    };
    return {cc(99, number >> 7), cc(98, number & 0x7F), cc(6, value >> 7), cc(38, value & 0x7F)};
}

}

// The global parameters and their window: requests, display without echo,
// the NRPNs of the controls and the channel rule.
class GlobalSettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TransferBench> bench;

private slots:
    void init()
    {
        bench = std::make_unique<TransferBench>();
        // Values are zeroed so that no test sees values left over from the one before it;
        // mainParameterByGuard relies on this when it compares the whole array against zeros.
        GlobalParameters::GlobalValues.fill(0);
    }

    void cleanup()
    {
        // The window counts itself in SharedState::MainWindowOpened, and the count must fall back
        // to 0 before the bench goes. Otherwise the next test's check that one window is open
        // would fail.
        if (GlobalSettingsWindow *window = GlobalSettingsWindow::openWindow())
            window->close();
        QTRY_COMPARE(SharedState::MainWindowOpened, 0);
        bench.reset();
    }

    void everyActivationAsksAndTheDumpFillsTheWindowWithoutEcho()
    {
        // The i % 3 pattern gives every dump byte a known value, so that an entry far down the
        // dump, such as index 41, can be checked after it passes through.
        for (int i = 0; i < GlobalParameters::DumpValues; ++i)
            bench->globals[i] = char(i % 3);
        bench->globals[0] = 24;
        bench->globals[1] = 100;
        bench->globals[2] = 10;
        bench->globals[7] = 0;
        bench->globals[10] = 1;
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        QCOMPARE(SharedState::MainWindowOpened, 1);
        // The transpose caption shows the stored value minus 12, so the dump's 24 reads "12". In
        // the same way, the fine-tune caption shows the value minus 50, so 100 reads "50".
        QTRY_COMPARE(window->gTranspose_cap->text(), QStringLiteral("12"));
        QCOMPARE(bench->sent, QList<QByteArray> {GlobalRequest});
        QCOMPARE(window->gFineTune_Cap->text(), QStringLiteral("50"));
        QCOMPARE(window->gMIDIchannel->currentText(), QStringLiteral("Channel 10"));
        // A stored channel of 10 shows as "Channel 10" and sets the keyboard's zero-based channel
        // to 9.
        QCOMPARE(KeyboardPlaying::MidiChannel, 9);
        QVERIFY(!window->gMIDIContEnable->isChecked());
        QVERIFY(window->gLocalControl->isChecked());
        QCOMPARE(window->gPotMode->currentIndex(), 0);
        QCOMPARE(GlobalParameters::GlobalValues[41], 41 % 3);
        // Only the request was sent, even though every control changed, and the no-echo flag is
        // off again afterwards. Filling the window therefore sends nothing and leaves no lasting
        // change behind.
        QVERIFY(!AppGlobals::NoEcho);

        // Another activation asks again.
        QWidget other;
        // Another widget takes the focus so that the window's next activation is a real change of
        // state that triggers a second request.
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!window->isActiveWindow());
        window->activateWindow();
        QTRY_COMPARE(bench->sent.count(GlobalRequest), 2);
        // The open window is not opened twice.
        QCOMPARE(GlobalSettingsWindow::instance(), window);
    }

    void openingBeforeAnyDumpShowsTheStartValues()
    {
        bench->dropReplies = 0;
        // The output accepts every message and delivers it nowhere, so no dump comes back and the
        // window keeps the values from init.
        MidiWire::setOutput([](const QByteArray &) { return true; });
        KeyboardPlaying::MidiChannel = 5;
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        QCOMPARE(window->gTranspose_cap->text(), QStringLiteral("-12"));
        QCOMPARE(window->gFineTune_Cap->text(), QStringLiteral("-50"));
        QCOMPARE(window->gMIDIchannel->currentText(), QStringLiteral("All Channels"));
        QCOMPARE(window->gAltTuning->currentText(), QStringLiteral("Value 0"));
        // The stored channel 0 means All Channels, and it overrides the 5 set above with 0.
        QCOMPARE(KeyboardPlaying::MidiChannel, 0);
    }

    // Every caption at the window's own size, whole in its place and clear of its pop-up.
    void captionsFitAtTheWindowsSize()
    {
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        const QList<QComboBox *> popUps = window->findChildren<QComboBox *>();
        for (const QLabel *caption : window->findChildren<QLabel *>()) {
            const QString name = caption->text();
            QCOMPARE(caption->font().pixelSize(), window->font().pixelSize());
            // Each caption's text must fit inside the label's own width at the window's font size;
            // the caption's text is passed as the failure message.
            QVERIFY2(caption->fontMetrics().horizontalAdvance(name) <= caption->width(), qPrintable(name));
            for (const QComboBox *popUp : popUps)
                QVERIFY2(!caption->geometry().intersects(popUp->geometry()), qPrintable(name));
        }
    }

    void jumpInPotModeSendsItsNrpn()
    {
        KeyboardPlaying::MidiChannel = 3;
        bench->globals[2] = 4;
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        // The test waits until the dump has set the channel, then clears the request, so that only
        // the control's NRPN is compared.
        QTRY_COMPARE(window->gMIDIchannel->currentIndex(), 4);
        bench->sent.clear();
        window->gPotMode->setCurrentIndex(2);
        QCOMPARE(bench->sent, nrpn(3, 1037, 2));
        // The first message carries the keyboard channel 3 in its status byte and the high half of
        // 1037.
        QCOMPARE(bench->sent.first(), hexBytes("B3 63 08"));
    }

    void controlsSendTheirNrpns()
    {
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        // The test waits for the activation request to go out and then discards it, so that only
        // the controls' own messages remain.
        QTRY_COMPARE(bench->sent.size(), 1);
        bench->sent.clear();
        window->gTranspose->setValue(13);
        window->gFineTune->setValue(60);
        window->gLocalControl->click();
        window->gMIDIContEnable->click();
        window->gAltTuning->setCurrentIndex(16);
        // The numbers used are transpose 1025, fine tune 1024, local control 1035, controller
        // enable 1031 and alternate tuning 1044. Each control sends its raw value, and each click
        // sends 1.
        QCOMPARE(bench->sent, nrpn(0, 1025, 13) + nrpn(0, 1024, 60) + nrpn(0, 1035, 1) + nrpn(0, 1031, 1)
                                  + nrpn(0, 1044, 16));
        QCOMPARE(window->gTranspose_cap->text(), QStringLiteral("1"));
        QCOMPARE(window->gFineTune_Cap->text(), QStringLiteral("10"));
        // A change is sent, not stored: the next dump brings it back.
        QCOMPARE(GlobalParameters::GlobalValues[0], 0);
    }

    void channelChangeGoesOutOnTheOldChannel()
    {
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        QTRY_COMPARE(bench->sent.size(), 1);
        bench->sent.clear();
        window->gMIDIchannel->setCurrentIndex(10);
        // The NRPN that changes the channel still goes out on the old channel 0; only afterwards
        // does the keyboard channel become 9.
        QCOMPARE(bench->sent, nrpn(0, 1026, 10));
        QCOMPARE(KeyboardPlaying::MidiChannel, 9);
        bench->sent.clear();
        window->gMonoStereo->setCurrentIndex(1);
        QCOMPARE(bench->sent, nrpn(9, 1043, 1));
        bench->sent.clear();
        window->gMIDIchannel->setCurrentIndex(0);
        // Switching back to All Channels goes out on channel 9 and sets the keyboard channel to 0.
        QCOMPARE(bench->sent, nrpn(9, 1026, 0));
        QCOMPARE(KeyboardPlaying::MidiChannel, 0);
    }

    void receivedValuesWhileOpenAndWhileClosed()
    {
        // Closed: a dump is stored only, a single value dropped.
        bench->globals[17] = 3;
        // With the window closed, the dump is still stored, so index 17, the alternate tuning,
        // becomes 3.
        MidiTestBench::receive({bench->globalDump()});
        QCOMPARE(GlobalParameters::GlobalValues[17], 3);
        QVERIFY(!GlobalSettingsWindow::openWindow());
        MidiTestBench::receive(nrpn(0, 1044, 5));
        QCOMPARE(GlobalParameters::GlobalValues[17], 3);

        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        // Opening the window asks for a new dump, and the bench still holds 3 there, which the
        // pop-up then shows.
        QTRY_COMPARE(window->gAltTuning->currentIndex(), 3);
        bench->sent.clear();
        MidiTestBench::receive(nrpn(0, 1044, 7));
        QCOMPARE(GlobalParameters::GlobalValues[17], 7);
        QCOMPARE(window->gAltTuning->currentIndex(), 7);
        MidiTestBench::receive(nrpn(0, 1026, 16));
        QCOMPARE(window->gMIDIchannel->currentText(), QStringLiteral("Channel 16"));
        QCOMPARE(KeyboardPlaying::MidiChannel, 15);
        // None of the received values, not even the channel, caused a message to be sent back.
        QVERIFY(bench->sent.isEmpty());
    }

    void mainParameterByGuard()
    {
        // Outside the guard, the parameter is sent as an NRPN on the current channel 0.
        GlobalParameters::MAIN_Parameter(1034, 5);
        QCOMPARE(bench->sent, nrpn(0, 1034, 5));
        bench->sent.clear();
        {
            // While the guard is alive, the calls neither send anything nor store into the values.
            const AppGlobals::NoEchoGuard guard;
            GlobalParameters::MAIN_Parameter(1034, 5);
            GlobalParameters::MAIN_Parameter(2, 9);
        }
        QVERIFY(bench->sent.isEmpty());
        QCOMPARE(GlobalParameters::GlobalValues, (std::array<int, 51> {}));
    }

    void shortDumpFillsWhatItReaches()
    {
        GlobalParameters::GlobalValues.fill(9);
        // The three value bytes before F7 fill indices 0 to 2, and every later index keeps the 9
        // set above.
        GlobalParameters::Main_Dump(hexBytes("F0 01 2D 0F 05 06 7F F7"));
        QCOMPARE(GlobalParameters::GlobalValues[0], 5);
        QCOMPARE(GlobalParameters::GlobalValues[1], 6);
        // A channel past 16 is kept at 16.
        QCOMPARE(GlobalParameters::GlobalValues[2], 16);
        // The closing F7 is no value.
        QCOMPARE(GlobalParameters::GlobalValues[3], 9);
    }

    // A dump whose values pass their settings' ends, from the instrument to
    // the open window: each value is kept at its setting's end.
    void dumpValuesAreKeptInTheirSettingsRanges()
    {
        // 0x7F is past the end of every setting's range.
        bench->globals.fill(char(0x7F));
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        // The values past the settings have no range to keep.
        QTRY_COMPARE(GlobalParameters::GlobalValues[GlobalParameters::DumpValues - 1], 0x7F);
        // Each of the first ParameterCount values is clamped to the last value of its own
        // setting's range.
        for (int index = 0; index < GlobalParameters::ParameterCount; ++index)
            QCOMPARE(GlobalParameters::GlobalValues[index], GlobalParameters::parameter(index).last());
        QCOMPARE(window->gTranspose_cap->text(), QStringLiteral("12"));
        QCOMPARE(window->gFineTune_Cap->text(), QStringLiteral("50"));
        for (const QSlider *slider : window->findChildren<QSlider *>())
            QCOMPARE(slider->value(), slider->maximum());
        for (const QComboBox *popUp : window->findChildren<QComboBox *>())
            QCOMPARE(popUp->currentIndex(), popUp->count() - 1);
        for (const QCheckBox *box : window->findChildren<QCheckBox *>())
            QVERIFY(box->isChecked());
        // The channel is clamped to 16, which makes the zero-based keyboard channel 15.
        QCOMPARE(KeyboardPlaying::MidiChannel, 15);
    }

    void dumpCutShortFromTheInstrumentChangesNoSetting()
    {
        bench->globals[0] = 24;
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        QTRY_COMPARE(window->gTranspose_cap->text(), QStringLiteral("12"));
        const std::array<int, 51> before = GlobalParameters::GlobalValues;

        MidiTestBench::receive({hexBytes("F0 01 2D 0F F7")});
        // Any queued handling of the short dump runs before the values are compared.
        QCoreApplication::processEvents();

        QCOMPARE(GlobalParameters::GlobalValues, before);
        QCOMPARE(window->gTranspose_cap->text(), QStringLiteral("12"));
    }

    void receivedValueIsKeptInItsSettingsRange_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored");
        // 16333 arrives as the data bytes 127 and 77 and is clamped to the fine-tune maximum of
        // 100. In the same way, 200 is clamped to 24, a check box to 1 and the pop-up to its last
        // row, 16.
        QTest::newRow("fine tune above its slider") << 1024 << 16333 << 1 << 100;
        QTest::newRow("transpose above its slider") << 1025 << 200 << 0 << 24;
        QTest::newRow("check box") << 1031 << 5 << 7 << 1;
        QTest::newRow("pop-up past its last row") << 1044 << 99 << 17 << 16;
        QTest::newRow("value in range") << 1024 << 60 << 1 << 60;
    }

    void receivedValueIsKeptInItsSettingsRange()
    {
        QFETCH(int, number);
        QFETCH(int, value);
        QFETCH(int, index);
        QFETCH(int, stored);
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        QTRY_COMPARE(bench->sent.size(), 1);
        bench->sent.clear();

        MidiTestBench::receive(nrpn(0, number, value));

        QCOMPARE(GlobalParameters::GlobalValues[index], stored);
        // Only the fine-tune row also checks that the caption followed the clamped value.
        if (index == 1)
            QCOMPARE(window->gFineTune_Cap->text(), QString::number(stored - 50));
        // A received value is never echoed back to the instrument.
        QVERIFY(bench->sent.isEmpty());
    }

    void helpWindowIsOneWindowAndForgetsEdits()
    {
        GlobalsHelpWindow *help = GlobalsHelpWindow::instance();
        help->show();
        QCOMPARE(GlobalsHelpWindow::instance(), help);
        QVERIFY(help->EditField1->toPlainText().startsWith(QStringLiteral("To set a Global parameter:")));
        help->resize(800, 600);
        // The edit field fills the 800 × 600 window below a strip 27 pixels high, which leaves it
        // 573 pixels tall.
        QTRY_COMPARE(help->EditField1->geometry(), QRect(0, 27, 800, 573));
        help->EditField1->setPlainText(QStringLiteral("typed"));
        // The guarded pointer becomes null once the closed window is deleted, which shows that
        // closing destroys it.
        const QPointer<GlobalsHelpWindow> closed = help;
        help->close();
        QTRY_VERIFY(!closed);
        // A new instance shows the original help text again, not the text typed into the old one.
        QVERIFY(GlobalsHelpWindow::instance()->EditField1->toPlainText().startsWith(QStringLiteral("To set")));
        GlobalsHelpWindow::instance()->close();
    }
};

ZV_WIDGET_TEST_MAIN(GlobalSettingsTest)
#include "tst_global_settings.moc"
