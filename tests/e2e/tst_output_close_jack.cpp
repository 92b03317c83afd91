// The last messages before the output closes reach the instrument: the
// sequencer-off sent at quit, and what was sent just before MIDI Setup
// switches the output to another unit. The editor runs whole, started and
// quit as the user does, against test instruments on a JACK server.
#include "editor/MainWindow.h"
#include "midi/MidiSetupWindow.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "midi/core/SequencerSwitch.h"
#include "midi/ports/MidiPorts.h"
#include "midi/ports/PortNames.h"
#include "support/EndToEndSession.h"
#include "support/ExpectedPrompts.h"
#include "support/FreshState.h"
#include "support/TestEnvironment.h"
#include "support/UserRun.h"

#include <QTest>
#include <QTreeWidget>

#include <array>

namespace {

constexpr int Quits = 5;
constexpr int Switches = 10;

bool startInstrument(EmulatorProcess &instrument)
{
    return instrument.start() && QTest::qWaitFor([&instrument] { return instrument.logged("ready"); }, 10000);
}

// The lines the test instrument logs for an NRPN on the editor's channel.
QByteArray nrpnLog(int nrpn, int value)
{
    const int status = 0xB0 + KeyboardPlaying::MidiChannel;
    const int controls[][2] = {{0x63, nrpn >> 7}, {0x62, nrpn & 0x7F}, {0x06, value >> 7}, {0x26, value & 0x7F}};
    QByteArray lines;
    for (const auto &[controller, data] : controls)
        lines += QString::asprintf("recv %02X %02X %02X\n", status, controller, data).toLatin1();
    return lines;
}

bool outputOnInstrument()
{
    MidiPortBackend *client = MidiPorts::client();
    return client && PortNames::isInstrumentPort(Midi::InstrumentOutName) && client->outputConnected();
}

// Starts the editor, waits until its output is connected to an instrument,
// does `use` and quits with Ctrl+Q answered Yes; the exit code.
int startConnectAndQuit(const std::function<void()> &use = {})
{
    return UserRun::startUseAndQuit([&use](MainWindow &) {
        QTRY_VERIFY_WITH_TIMEOUT(outputOnInstrument(), 10000);
        if (use)
            use();
    });
}

// A message no instrument answers, told apart by its number.
QByteArray marker(int number)
{
    return QByteArray("\xF0\x7D", 2) + char(number) + char(0xF7);
}

bool heard(EmulatorProcess &unit, int number, qsizetype from)
{
    return unit.log().indexOf("recv " + marker(number).toHex(' ').toUpper() + '\n', from) >= 0;
}

}

class OutputCloseOnJackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZV_REQUIRE_JACK(); }

    void init() { FreshState::reset(); }

    // Ctrl+Q, Yes, right after the editor reached the instrument, again and
    // again: each time the instrument hears its sequencer switched off.
    void everyQuitSwitchesTheInstrumentsSequencerOff()
    {
        TestEnvironment::TemporaryHome home;
        EmulatorProcess instrument;
        QVERIFY(startInstrument(instrument));
        ExpectedPrompts prompts;
        prompts.onYesNo = [](const QString &text) { return text == QLatin1String("Are you sure you want to exit?"); };

        int switchedOff = 0;
        for (int run = 0; run < Quits; ++run) {
            FreshState::reset();
            const qsizetype from = instrument.log().size();
            QCOMPARE(startConnectAndQuit(), 0);
            const QByteArray sequencerOff = nrpnLog(SequencerSwitch::SequencerRunNrpn, 0);
            if (QTest::qWaitFor([&] { return instrument.log().indexOf(sequencerOff, from) >= 0; }, 3000))
                ++switchedOff;
        }
        QCOMPARE(switchedOff, Quits);
    }

    // Two units: a message sent just before the other unit's row is clicked
    // in MIDI Setup reaches the unit it was sent to, every time.
    void messageSentJustBeforeMidiSetupSwitchesTheOutputArrives()
    {
        TestEnvironment::TemporaryHome home;
        std::array<EmulatorProcess, 2> units;
        for (EmulatorProcess &unit : units)
            QVERIFY(startInstrument(unit));
        ExpectedPrompts prompts;
        prompts.onYesNo = [](const QString &text) { return text == QLatin1String("Are you sure you want to exit?"); };

        int arrived = 0;
        const int code = startConnectAndQuit([&] {
            // No port was saved: the search has run, and from here on only the user switches.
            UserRun::chooseMenuItem(*MainWindow::instance(), QStringLiteral("meuMIDISet"));
            MidiSetupWindow *setup = MidiSetupWindow::get();
            QVERIFY(QTest::qWaitForWindowExposed(setup));
            QList<int> rows; // the units' rows in the output list
            for (int i = 0; i < Midi::OutputPortNames.size(); ++i)
                if (PortNames::isInstrumentPort(Midi::OutputPortNames.at(i)))
                    rows << i;
            QCOMPARE(rows.size(), 2);

            // Which unit listens now.
            QVERIFY(MidiWire::send(marker(0x7F)));
            QTRY_VERIFY_WITH_TIMEOUT(heard(units[0], 0x7F, 0) || heard(units[1], 0x7F, 0), 5000);
            int listening = heard(units[0], 0x7F, 0) ? 0 : 1;

            for (int n = 0; n < Switches; ++n) {
                const int other = Midi::InstrumentOutPort == rows[0] ? rows[1] : rows[0];
                QTreeWidgetItem *row = setup->Cbo->topLevelItem(other);
                QVERIFY(row);
                const qsizetype from = units[listening].log().size();
                QVERIFY(MidiWire::send(marker(n)));
                QTest::mouseClick(setup->Cbo->viewport(), Qt::LeftButton, {},
                                  setup->Cbo->visualItemRect(row).center());
                QCOMPARE(Midi::InstrumentOutPort, other);
                if (QTest::qWaitFor([&] { return heard(units[listening], n, from); }, 3000))
                    ++arrived;
                listening = 1 - listening;
            }
        });
        QCOMPARE(code, 0);
        QCOMPARE(arrived, Switches);
    }
};

ZV_APP_TEST_MAIN(OutputCloseOnJackTest)

#include "tst_output_close_jack.moc"
