/*
 * Tests the port layer on a loopback bus: the rule that recognises instrument port names, opening
 * and reopening ports by name, the settings file written at shutdown, the periodic search and
 * reconnect passes, and how keyboard and virtual-input messages are passed on to the instrument.
 * Each test resets the shared state, then builds a bus with a keyboard and an instrument source
 * and another and an instrument destination, with lambdas recording what reaches the receive
 * filter, the poll hook and the user message prompt. start() hands the bus to Initialize_MIDI,
 * which creates the editor's own virtual ports, opens the named ports and fills the input and
 * output name lists. Most tests stop the search timer right after, so only explicit ReconnectPorts
 * or SearchForIF_Action calls change connections. Deliveries are checked with QTRY because they
 * only show up once events are processed.
 */
#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "midi/ports/LoopbackBackend.h"
#include "midi/ports/MidiPorts.h"
#include "midi/ports/PortNames.h"
#include "model/AppGlobals.h"
#include "support/ExpectedPrompts.h"

#include "support/ByteList.h"
#include "support/FreshState.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Midi;

namespace {

// Input and output of the instrument carry one name, so removing that name takes both, and both
// sit at index 1 of their lists after init.
const QString InstrumentOut = QStringLiteral("Zevivav 6:Zevivav 6 MIDI 1 20:0");
const QString InstrumentIn = QStringLiteral("Zevivav 6:Zevivav 6 MIDI 1 20:0");
// Added before the instrument's destination, which keeps the instrument's output at index 1.
const QString OtherOut = QStringLiteral("Midi Through:Midi Through Port-0 14:0");
const QString Keyboard = QStringLiteral("Keystation:Keystation MIDI 1 24:0");

}

class PortLayerTest : public QObject {
    Q_OBJECT

private:
    // A raw pointer so tests can delete it and build a bus with other ports; cleanup deletes
    // whatever is left.
    LoopbackBus *bus = nullptr;
    QList<QByteArray> atInstrument; // what reached the instrument's input
    QList<QByteArray> atOther;
    QList<QByteArray> received;     // what the editor's receive filter got
    QList<QByteArray> atVirtualListener;
    int polls = 0;
    // Its onTell is pointed at messages in init, so user messages are recorded instead of shown.
    ExpectedPrompts prompts;
    QStringList messages;
    std::unique_ptr<TestEnvironment::TemporaryHome> home;

    // The settings file lives in the temporary folder that init makes ApplicationFolder.
    QString settingsPath() const { return AppGlobals::ApplicationFolder + QStringLiteral("kwlvevp6.ini"); }

    void start() { MidiPorts::Initialize_MIDI(std::make_unique<LoopbackBackend>(*bus)); }

private slots:
    void init()
    {
        // Reset runs first so anything a previous test left open is closed before the globals are
        // set again.
        FreshState::reset();
        bus = new LoopbackBus;
        atInstrument.clear();
        atOther.clear();
        received.clear();
        atVirtualListener.clear();
        polls = 0;
        messages.clear();
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        AppGlobals::ApplicationFolder = home->path() + QLatin1Char('/');
        // Source order makes the keyboard input 0 and the instrument input 1.
        bus->addSource(Keyboard);
        bus->addDestination(OtherOut, [this](const QByteArray &m) { atOther.append(m); });
        bus->addSource(InstrumentIn);
        bus->addDestination(InstrumentOut, [this](const QByteArray &m) { atInstrument.append(m); });
        InstrumentInName.clear();
        InstrumentOutName.clear();
        KeyboardInName.clear();
        ClockThru = false;
        VirtualInputSysex = false;
        SharedState::offline = false;
        // Registered after the reset so each test's lambdas refer to this test's lists.
        MidiPorts::setReceiver([this](const QByteArray &m) { received.append(m); });
        MidiPorts::setPoll([this] { ++polls; });
        prompts.onTell = [this](const QString &t) { messages.append(t); };
    }

    void cleanup()
    {
        MidiPorts::KillMIDI();
        delete bus;
        bus = nullptr;
        home.reset();
    }

    void instrumentNameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("instrument");
        QTest::newRow("alsa") << "Zevivav 6:Zevivav 6 MIDI 1 20:0" << true;
        // A lowercase client name with a "-01" suffix still counts as the instrument.
        QTest::newRow("jack repeated client") << "zevivav 6-01" << true;
        QTest::newRow("jack port") << "Zevivav 6-01:Zevivav 6 MIDI 1" << true;
        // Letter case is ignored.
        QTest::newRow("windows capitals") << "ZEVIVAV 6" << true;
        QTest::newRow("mac model and name") << "Zevivav 6:Zevivav 6" << true;
        QTest::newRow("alsa numbers without port") << "Zevivav 6 20:0" << true;
        // The editor's own virtual ports carry the model name but are refused, so the editor never
        // offers or opens its own ports.
        QTest::newRow("own virtual output") << "Zevivav 6 V-Output Port" << false;
        QTest::newRow("own virtual input, jack") << "Zevivav 6 V-Input Port:Zevivav 6 V-Input Port" << false;
        QTest::newRow("editor's own client") << "Zevivav 6 Editor:Instrument In" << false;
        // Names that only begin with the model name, with a longer number or an added word, are
        // refused.
        QTest::newRow("longer model number") << "Zevivav 60:Zevivav 60 MIDI 1 20:0" << false;
        QTest::newRow("something after the name") << "Zevivav 6 Module" << false;
        QTest::newRow("another device") << "Midi Through:Midi Through Port-0 14:0" << false;
        QTest::newRow("empty") << "" << false;
    }

    void instrumentNameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, instrument);
        QCOMPARE(PortNames::isInstrumentPort(name), instrument);
    }

    void ownPortsAreNeverOffered()
    {
        start();
        // Start creates the virtual ports on the bus, yet the name lists below hold only the bus's
        // other ports.
        QVERIFY(bus->sources().contains(PortNames::VirtualOutput));
        QVERIFY(bus->destinations().contains(PortNames::VirtualInput));
        QCOMPARE(InputPortNames, QStringList({Keyboard, InstrumentIn}));
        QCOMPARE(OutputPortNames, QStringList({OtherOut, InstrumentOut}));
    }

    void savedPortsReopenByNameAfterTheirIndexesMoved()
    {
        InstrumentInPort = 0; // stale numbers from the file are not used
        InstrumentOutPort = 0;
        InstrumentInName = InstrumentIn;
        InstrumentOutName = InstrumentOut;
        KeyboardInName = QStringLiteral("Gone:Gone 1 30:0");
        start();
        // Both reopen by name at index 1, not at the stale 0.
        QCOMPARE(InstrumentInPort, 1);
        QCOMPARE(InstrumentOutPort, 1);
        QCOMPARE(KeyboardInPort, -1);
        QCOMPARE(KeyboardInName, QStringLiteral("Gone:Gone 1 30:0")); // written back unchanged

        // A message sent now reaches only the instrument's input, not the other destination.
        QVERIFY(MidiWire::send(bytes({0xB0, 0x63, 0x02})));
        QTRY_COMPARE(atInstrument.size(), 1);
        QVERIFY(atOther.isEmpty());

        // A message from the instrument source arrives unchanged at the receive filter.
        bus->emitFrom(InstrumentIn, bytes({0xF0, 0x01, 0x2D, 0x06, 0xF7}));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first(), bytes({0xF0, 0x01, 0x2D, 0x06, 0xF7}));
    }

    void activationOpensTheChosenIndexAndRemembersItsName()
    {
        start();
        InstrumentOutPort = 1;
        MidiPorts::MIDI_OUT_ACTIVATE();
        QCOMPARE(InstrumentOutName, InstrumentOut);
        // 1178 bytes, the size of a program dump message, must arrive as one message.
        const QByteArray dump(1178, '\x10');
        QVERIFY(MidiWire::send(dump));
        QTRY_COMPARE(atInstrument.size(), 1);
        QCOMPARE(atInstrument.first(), dump); // a whole message, never in pieces

        InstrumentOutPort = 5; // beyond the list: nothing changes
        MidiPorts::MIDI_OUT_ACTIVATE();
        QCOMPARE(InstrumentOutName, InstrumentOut);

        // -1 closes the output, so sending fails, while the remembered name stays.
        InstrumentOutPort = -1;
        MidiPorts::MIDI_OUT_ACTIVATE();
        QVERIFY(!MidiWire::send(bytes({0xC0, 0x01})));
        QCOMPARE(InstrumentOutName, InstrumentOut);
    }

    void aPortThatVanishedKeepsTheSavedName()
    {
        start();
        // The name lists are not refreshed, so index 1 still names a port the bus no longer has;
        // the name, cleared in init, stays empty.
        bus->removePort(InstrumentIn);
        InstrumentInPort = 1;
        MidiPorts::MIDI_IN_ACTIVATE();
        QVERIFY(InstrumentInName.isEmpty());
    }

    void noClientShowsTheMessageOnceAndStaysOffline()
    {
        // A null backend means no client: the message is shown once, even across KillMIDI and a
        // second start.
        MidiPorts::Initialize_MIDI(nullptr);
        MidiPorts::KillMIDI();
        MidiPorts::Initialize_MIDI(nullptr);
        QCOMPARE(messages, QStringList({"Couldn't create a MIDI Client..."}));
        // Without a client there is no output and no search timer.
        QVERIFY(!MidiWire::hasOutput());
        QVERIFY(!MidiPorts::SearchForIF());
    }

    void freshStateClosesEveryPortWithoutWritingTheSettings()
    {
        start();
        // One search pass opens the instrument by name.
        MidiPorts::SearchForIF_Action();
        QCOMPARE(InstrumentOutName, InstrumentOut);
        QVERIFY(MidiPorts::SearchForIF());

        // Reset closes the client, timer, output and virtual ports, and unlike KillMIDI writes no
        // settings file.
        FreshState::reset();
        QVERIFY(!MidiPorts::client());
        QVERIFY(!MidiPorts::SearchForIF());
        QVERIFY(!MidiWire::hasOutput());
        QVERIFY(!bus->sources().contains(PortNames::VirtualOutput));
        QVERIFY(!QFile::exists(settingsPath()));

        // A run after the reset is told again that there is no client.
        MidiPorts::Initialize_MIDI(nullptr);
        FreshState::reset();
        MidiPorts::Initialize_MIDI(nullptr);
        QCOMPARE(messages, QStringList({"Couldn't create a MIDI Client...", "Couldn't create a MIDI Client..."}));
    }

    void restartReopensThePortsByNameFromTheSettingsFile()
    {
        start();
        // Opens by index: instrument input 1, instrument output 1, keyboard 0.
        InstrumentInPort = 1;
        MidiPorts::MIDI_IN_ACTIVATE();
        InstrumentOutPort = 1;
        MidiPorts::MIDI_OUT_ACTIVATE();
        KeyboardInPort = 0;
        MidiPorts::MIDI_KBD_ACTIVATE();
        // KillMIDI closes everything and writes the settings file checked below.
        MidiPorts::KillMIDI();
        QVERIFY(!MidiWire::hasOutput());
        QVERIFY(!bus->sources().contains(PortNames::VirtualOutput));

        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splits on an optional carriage return so either line ending reads the same.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression("\\r?\\n"));
        QVERIFY(lines.size() >= 10);
        // Three index lines, 1, 1 and 0, then the names of instrument input, keyboard and
        // instrument output.
        QCOMPARE(lines.mid(0, 6), QStringList({"1", "1", "0", InstrumentIn, Keyboard, InstrumentOut}));

        // Next run: other ports came first and the numbers in the file are stale.
        InstrumentInName.clear();
        InstrumentOutName.clear();
        KeyboardInName.clear();
        // The keyboard comes back after the instrument, so inputs become instrument 0 and keyboard
        // 1; the new destination goes after the instrument's output, which stays at 1.
        bus->removePort(Keyboard);
        bus->addDestination(QStringLiteral("New:New 1 40:0"), [](const QByteArray &) {});
        bus->addSource(Keyboard);
        start();
        QCOMPARE(InstrumentInName, InstrumentIn);
        QCOMPARE(InstrumentOutName, InstrumentOut);
        // The names read back from the file give new indexes 1, 0 and 1, not the stale numbers
        // written beside them.
        QCOMPARE(KeyboardInPort, 1);
        QCOMPARE(InstrumentInPort, 0);
        QCOMPARE(InstrumentOutPort, 1);
        QVERIFY(MidiWire::send(bytes({0xF0, 0x01, 0x2D, 0x0E, 0xF7})));
        QTRY_COMPARE(atInstrument.size(), 1);
    }

    void searchRunsEverySecondAndPollsOnlyWhenItOpensSomething()
    {
        start();
        // The timer exists only after start and repeats every 1000 ms.
        QTimer *timer = MidiPorts::SearchForIF();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());
        QCOMPARE(timer->interval(), 1000);
        // The first run opens the instrument and polls once.
        QTRY_COMPARE(polls, 1);
        QCOMPARE(InstrumentInName, InstrumentIn);
        QCOMPARE(InstrumentOutName, InstrumentOut);
        // Later runs leave standing connections alone.
        timer->stop();
        // A pass with the instrument still connected does not poll again and does not mark it
        // gone.
        MidiPorts::ReconnectPorts();
        QCOMPARE(polls, 1);
        QVERIFY(!MidiPorts::InstrumentGone());
    }

    void instrumentThatLeftIsReconnectedByNameWhenItReturns_data()
    {
        QTest::addColumn<bool>("backBeforeTheNextRun");
        QTest::addColumn<int>("polls");
        // Gone for a while: one poll when it goes and one when it returns; back between runs: a
        // single poll, on reconnection.
        QTest::newRow("gone for a while") << false << 2;
        QTest::newRow("back between two runs") << true << 1;
    }

    void instrumentThatLeftIsReconnectedByNameWhenItReturns()
    {
        QFETCH(bool, backBeforeTheNextRun);
        QFETCH(int, polls);
        InstrumentInName = InstrumentIn;
        InstrumentOutName = InstrumentOut;
        KeyboardInName = Keyboard;
        start();
        MidiPorts::SearchForIF()->stop();
        SharedState::offline = true; // it had answered
        QCOMPARE(InstrumentInPort, 1);

        // Removing the instrument's name takes its input and output; the keyboard goes too.
        for (const QString &port : {InstrumentIn, Keyboard})
            bus->removePort(port);
        if (!backBeforeTheNextRun) {
            MidiPorts::ReconnectPorts();
            QCOMPARE(this->polls, 1); // "Not Connected", off-line
            QVERIFY(MidiPorts::InstrumentGone());
            QVERIFY(!MidiWire::send(bytes({0xB0, 0x63, 0x02})));
            QCOMPARE(InstrumentInName, InstrumentIn); // still looked for
            QCOMPARE(InstrumentInPort, -1);           // nothing to highlight
            MidiPorts::ReconnectPorts();
            QCOMPARE(this->polls, 1); // nothing new
        }

        // It comes back after another port.
        bus->addSource(QStringLiteral("Other:Other 1 40:0"));
        bus->addSource(InstrumentIn);
        bus->addDestination(InstrumentOut, [this](const QByteArray &m) { atInstrument.append(m); });
        bus->addSource(Keyboard);
        MidiPorts::ReconnectPorts();
        // The member counter is compared with this row's expected count, which the local of the
        // same name holds.
        QCOMPARE(this->polls, polls);
        QVERIFY(!MidiPorts::InstrumentGone());
        QCOMPARE(InstrumentInPort, 1);
        QCOMPARE(KeyboardInPort, 2);

        QVERIFY(MidiWire::send(bytes({0xB0, 0x63, 0x02})));
        QTRY_COMPARE(atInstrument.size(), 1);
        bus->emitFrom(InstrumentIn, bytes({0xF0, 0x01, 0x2D, 0x06, 0xF7}));
        QTRY_COMPARE(received.size(), 1);
        // A keyboard note is passed on to the instrument as its second message.
        bus->emitFrom(Keyboard, bytes({0x90, 0x3C, 0x40}));
        QTRY_COMPARE(atInstrument.size(), 2);
    }

    void instrumentBackUnderAnotherNameIsTakenOnlyWhileItHasNotAnswered()
    {
        InstrumentInName = InstrumentIn;
        InstrumentOutName = InstrumentOut;
        start();
        MidiPorts::SearchForIF()->stop();
        SharedState::offline = true;
        bus->removePort(InstrumentIn);
        bus->removePort(InstrumentOut);
        // This pass finds the instrument gone and polls once.
        MidiPorts::ReconnectPorts();
        // A JACK-style name that passes the instrument name rule but differs from the saved names.
        const QString renamed = QStringLiteral("Zevivav 6-01:Zevivav 6 MIDI 1");
        bus->addSource(renamed);
        bus->addDestination(renamed, [this](const QByteArray &m) { atInstrument.append(m); });

        SharedState::offline = true; // something else answered meanwhile
        // While offline is true the new name is not taken: no poll, and the instrument stays gone.
        MidiPorts::ReconnectPorts();
        QCOMPARE(polls, 1);
        QVERIFY(MidiPorts::InstrumentGone());

        // With offline false, the next pass takes the renamed ports for both directions and polls.
        SharedState::offline = false;
        MidiPorts::ReconnectPorts();
        QCOMPARE(polls, 2);
        QCOMPARE(InstrumentInName, renamed);
        QCOMPARE(InstrumentOutName, renamed);
        QVERIFY(!MidiPorts::InstrumentGone());
        QVERIFY(MidiWire::send(bytes({0xF0, 0x01, 0x2D, 0x0E, 0xF7})));
        QTRY_COMPARE(atInstrument.size(), 1);
    }

    void portTablesFollowTheSystemAndTellWhenTheyChange()
    {
        int changes = 0;
        // Counts each change of the name lists; cleared at the end because the lambda refers to a
        // local.
        MidiPorts::setPortsChanged([&changes] { ++changes; });
        start();
        MidiPorts::SearchForIF()->stop();
        const int atStart = changes;
        // A pass over an unchanged bus reports no change.
        MidiPorts::ReconnectPorts();
        QCOMPARE(changes, atStart);
        bus->addSource(QStringLiteral("New:New 1 40:0"));
        MidiPorts::ReconnectPorts();
        QCOMPARE(changes, atStart + 1);
        // A new port is appended at the end of the input name list.
        QCOMPARE(InputPortNames.last(), QStringLiteral("New:New 1 40:0"));
        MidiPorts::setPortsChanged({});
    }

    void autoSearchFindsTheInstrumentByName_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("destinations");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("polls");
        const QString jackIn = "Zevivav 6-01:Zevivav 6 MIDI 1";
        const QString jackOut = "Zevivav 6:Zevivav 6 MIDI 1";
        QTest::newRow("jack") << QStringList{jackIn} << QStringList{jackOut} << jackIn << jackOut << 1;
        // Two qualifying names in each list: the last input and the first output are expected.
        QTest::newRow("last input, first output")
            << QStringList{"Zevivav 6:A 20:0", "Zevivav 6:B 20:1"} << QStringList{"Zevivav 6:A 20:0", "Zevivav 6:B 20:1"}
            << "Zevivav 6:B 20:1" << "Zevivav 6:A 20:0" << 1;
        QTest::newRow("no instrument") << QStringList{"Synth:Synth 1 30:0"} << QStringList{"Synth:Synth 1 30:0"}
                                       << QString() << QString() << 0;
        // An input without an output is taken, but no poll follows.
        QTest::newRow("input only") << QStringList{jackIn} << QStringList{} << jackIn << QString() << 0;
    }

    void autoSearchFindsTheInstrumentByName()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, destinations);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(int, polls);
        // The bus from init is replaced by one with only this row's ports.
        delete bus;
        bus = new LoopbackBus;
        for (const QString &s : sources)
            bus->addSource(s);
        for (const QString &d : destinations)
            bus->addDestination(d, [](const QByteArray &) {});
        start();
        MidiPorts::SearchForIF()->stop();
        MidiPorts::SearchForIF_Action();
        QCOMPARE(InstrumentInName, input);
        QCOMPARE(InstrumentOutName, output);
        QCOMPARE(this->polls, polls);
    }

    void searchPairsTheInputAndOutputOfOneUnit_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("destinations");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("noted");
        const QString alsaA = "Zevivav 6:Zevivav 6 MIDI 1 20:0";
        const QString alsaB = "Zevivav 6:Zevivav 6 MIDI 1 24:0";
        const QString jackA = "Zevivav 6:Zevivav 6 MIDI 1";
        const QString jackB = "Zevivav 6-01:Zevivav 6 MIDI 1";
        QTest::newRow("two units on ALSA") << QStringList{alsaA, alsaB} << QStringList{alsaA, alsaB} << alsaA << true;
        // Listing inputs the other way round still picks the unit with name alsaA.
        QTest::newRow("inputs listed the other way")
            << QStringList{alsaB, alsaA} << QStringList{alsaA, alsaB} << alsaA << true;
        QTest::newRow("two units on JACK") << QStringList{jackA, jackB} << QStringList{jackA, jackB} << jackA << true;
        // Only one unit has an output, so that unit is taken and no note is made.
        QTest::newRow("only one unit has an output")
            << QStringList{alsaA, alsaB} << QStringList{alsaB} << alsaB << false;
    }

    void searchPairsTheInputAndOutputOfOneUnit()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, destinations);
        QFETCH(QString, unit);
        QFETCH(bool, noted);
        delete bus;
        bus = new LoopbackBus;
        QMap<QString, QList<QByteArray>> arrived;
        for (const QString &s : sources)
            bus->addSource(s);
        for (const QString &d : destinations)
            bus->addDestination(d, [&arrived, d](const QByteArray &m) { arrived[d].append(m); });
        start();
        MidiPorts::SearchForIF()->stop();

        MidiPorts::SearchForIF_Action();

        QCOMPARE(InstrumentInName, unit);
        QCOMPARE(InstrumentOutName, unit);
        QCOMPARE(polls, 1);
        // What is sent reaches that unit, and that unit is the one heard.
        const QByteArray request = bytes({0xF0, 0x01, 0x2D, 0x0E, 0xF7});
        QVERIFY(MidiWire::send(request));
        QTRY_COMPARE(arrived.value(unit), QList<QByteArray> {request});
        QCOMPARE(arrived.size(), 1);
        for (const QString &s : sources)
            bus->emitFrom(s, s.toLatin1());
        QTRY_VERIFY(!received.isEmpty());
        // One more event pass after the first arrival lets a message from any other input show up.
        QCoreApplication::processEvents();
        QCOMPARE(received, QList<QByteArray> {unit.toLatin1()});
        // A note is made only when two units were found.
        QCOMPARE(!MidiPorts::UnitsNote().isEmpty(), noted);
        if (noted)
            QCOMPARE(MidiPorts::UnitsNote(),
                     QStringLiteral("2 Zevivav 6 units found, in use:\n%1").arg(unit));
    }

    void reconnectTakesTheOutputOfTheUnitItHears()
    {
        // A second unit beside the one from init; only its input name is preset, and the output
        // name starts empty.
        const QString other = QStringLiteral("Zevivav 6:Zevivav 6 MIDI 1 24:0");
        bus->addSource(other);
        bus->addDestination(other, [](const QByteArray &) {});
        InstrumentInName = other;
        start();
        MidiPorts::SearchForIF()->stop();
        QVERIFY(InstrumentOutName.isEmpty());

        // The pass pairs the output with the heard unit rather than the other unit listed before
        // it.
        MidiPorts::ReconnectPorts();

        QCOMPARE(InstrumentInName, other);
        QCOMPARE(InstrumentOutName, other);
    }

    void autoSearchLeavesAnAnsweringInstrumentAlone()
    {
        // The output name is not an instrument name; with offline true, the search leaves it alone
        // and does not poll.
        InstrumentOutName = OtherOut;
        start();
        MidiPorts::SearchForIF()->stop();
        SharedState::offline = true; // on-line, despite the name
        MidiPorts::SearchForIF_Action();
        QCOMPARE(InstrumentOutName, OtherOut);
        QCOMPARE(polls, 0);
    }

    void thruFromKeyboardAndVirtualInput_data()
    {
        QTest::addColumn<bool>("fromKeyboard");
        QTest::addColumn<bool>("clockOn");
        QTest::addColumn<bool>("sysexOn");
        QTest::addColumn<QList<QByteArray>>("in");
        QTest::addColumn<QList<QByteArray>>("out");
        const QByteArray note = bytes({0x90, 0x3C, 0x00});
        const QByteArray program = bytes({0xC0, 0x2A});
        const QByteArray clock = bytes({0xF8});
        const QByteArray sysex = bytes({0xF0, 0x01, 0x2D, 0x06, 0xF7});
        const QByteArray head = bytes({0xF0, 0x01});
        const QByteArray tail = bytes({0x2D, 0x06, 0xF7});
        using L = QList<QByteArray>;
        QTest::newRow("keyboard note") << true << false << false << L{note} << L{note};
        // A program change is passed on at its two-byte length.
        QTest::newRow("keyboard program change at its length") << true << false << false << L{program} << L{program};
        QTest::newRow("keyboard clock, thru off") << true << false << false << L{clock} << L{};
        QTest::newRow("keyboard clock, thru on") << true << true << false << L{clock} << L{clock};
        // Sysex from the keyboard is dropped even with both switches on.
        QTest::newRow("keyboard sysex never") << true << true << true << L{sysex} << L{};
        QTest::newRow("virtual program change") << false << false << false << L{program} << L{program};
        QTest::newRow("virtual clock, thru off") << false << false << false << L{clock} << L{};
        QTest::newRow("virtual sysex, switch off") << false << false << false << L{sysex} << L{};
        QTest::newRow("virtual sysex, switch on") << false << false << true << L{sysex} << L{sysex};
        // A sysex split in two pieces reaches the instrument joined as one message.
        QTest::newRow("virtual sysex in two pieces") << false << false << true << L{head, tail} << L{sysex};
        QTest::newRow("virtual data after a complete sysex")
            << false << false << true << L{sysex, tail} << L{sysex};
        QTest::newRow("virtual two notes in order") << false << false << false << L{note, program} << L{note, program};
    }

    void thruFromKeyboardAndVirtualInput()
    {
        QFETCH(bool, fromKeyboard);
        QFETCH(bool, clockOn);
        QFETCH(bool, sysexOn);
        QFETCH(QList<QByteArray>, in);
        QFETCH(QList<QByteArray>, out);
        InstrumentOutName = InstrumentOut;
        KeyboardInName = Keyboard;
        start();
        // The switches are set after start and still decide what passes.
        ClockThru = clockOn;
        VirtualInputSysex = sysexOn;
        const QByteArray end = bytes({0x80, 0x7F, 0x7F}); // always passed on, after the others
        in.append(end);
        for (const QByteArray &m : in) {
            if (fromKeyboard)
                bus->emitFrom(Keyboard, m);
            else
                bus->sendTo(PortNames::VirtualInput, m);
        }
        // The end marker arriving last shows that every earlier message has been handled; it is
        // then removed before comparing.
        QTRY_VERIFY(!atInstrument.isEmpty() && atInstrument.last() == end);
        atInstrument.removeLast();
        QCOMPARE(atInstrument, out);
        QVERIFY(received.isEmpty()); // nothing reaches the receive filter
    }

    void echoGoesOutOfTheVirtualOutput()
    {
        start();
        // Listens on the editor's virtual output port, where SendVirtual writes.
        bus->listen(PortNames::VirtualOutput, [this](const QByteArray &m) { atVirtualListener.append(m); });
        QVERIFY(MidiPorts::SendVirtual(bytes({0xC0, 0x07})));
        QTRY_COMPARE(atVirtualListener, QList<QByteArray>{bytes({0xC0, 0x07})});
    }
};

QTEST_GUILESS_MAIN(PortLayerTest)
#include "tst_port_layer.moc"
