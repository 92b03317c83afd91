/*
 * Tests the editor's receive path, Midi::SysexFilter, fed from the emulated instrument through the
 * port layer's loopback, against difficult input. init wires a receiver that tracks how deep
 * inside SysexFilter the stack is. It also replaces the platform message box with a hook that
 * records the text and runs the event loop like a modal box, so tests can check that boxes are
 * never shown from inside dispatch and never stack. settle sends an NRPN to the OSC 1 byte and
 * waits for it as an in-order marker. Tests compare the bank store snapshot, edit buffer,
 * selection, offline flag and signals before and after.
 */
#include "app/core/SharedState.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/ParameterReceiver.h"
#include "midi/ports/LoopbackBackend.h"
#include "midi/ports/MidiPorts.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "model/ProgramEvents.h"
#include "support/LoopbackInstrument.h"
#include "support/MidiTestBench.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace SharedState;

namespace {

// Edit-buffer byte that NRPN 2 sets, as settle relies on.
constexpr int Osc1Byte = 7;
constexpr int Osc1Nrpn = 2;

// Builds the twelve bytes of a full NRPN, each controller with its own 0xB0 status and no running
// status.
QByteArray nrpnBytes(int nrpn, int value)
{
    const char message[] = {char(0xB0), 99, char(nrpn >> 7), char(0xB0), 98, char(nrpn & 0x7F),
                            char(0xB0), 6,  char(value >> 7), char(0xB0), 38, char(value & 0x7F)};
    return QByteArray(message, sizeof message);
}

// Wraps the bench's seeded program data in a program dump for the given bank and program.
QByteArray programDump(int seed, int bank, int program)
{
    return ProgramDumps::Format_Program(MidiTestBench::programData(seed), bank, program);
}

// The message with the byte put in before every step-th byte after F0.
QByteArray sprinkled(const QByteArray &message, char byte, int step)
{
    // With a step of 200 the byte goes before indices 200, 400, 600, 800 and 1000, so a 1178-byte
    // dump grows to 1183.
    QByteArray result(1, message.at(0));
    for (qsizetype i = 1; i < message.size(); ++i) {
        if (i % step == 0)
            result += byte;
        result += message.at(i);
    }
    return result;
}

}

// What the instrument's output may carry, delivered through the port layer's
// in-memory loopback into the editor's receive path: foreign and damaged
// system-exclusive messages, messages cut off, real-time bytes and running
// status, one message per event or several joined into one.
class InstrumentInputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment::TemporaryHome> home;
    std::unique_ptr<MidiTestBench> bench;
    std::unique_ptr<LoopbackBus> bus;
    std::unique_ptr<LoopbackInstrument> instrument;
    int dispatching = 0;       // depth of the receive path on the stack
    int shownInDispatch = 0;   // messages shown from inside it
    // Boxes open right now, nested ones included.
    int showing = 0;
    // Highest nesting of boxes seen.
    int mostAtOnce = 0;

    InstrumentEmulator &emulator() { return instrument->emulator; }

    // Sends an NRPN and waits until the edit buffer has it, so that
    // everything the instrument sent before has been handled too.
    void settle()
    {
        // Switches between 40 and 41, so the value always differs from the current one and the
        // wait ends only once this NRPN has been handled.
        const int value = EditBuffer->byteAt(Osc1Byte) == 40 ? 41 : 40;
        emulator().sendRaw(nrpnBytes(Osc1Nrpn, value));
        QTRY_COMPARE(EditBuffer->byteAt(Osc1Byte), value);
    }

private slots:
    void init()
    {
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        AppGlobals::ApplicationFolder = home->path() + QLatin1Char('/');
        bench = std::make_unique<MidiTestBench>();
        bus = std::make_unique<LoopbackBus>();
        instrument = std::make_unique<LoopbackInstrument>(*bus);
        MidiPorts::setReceiver([this](const QByteArray &message) {
            // The depth is raised before dispatch and lowered after it, so the hook can tell
            // whether a box was opened from inside SysexFilter.
            ++dispatching;
            Midi::SysexFilter(message);
            --dispatching;
        });
        // No poll, so the only traffic is what the tests send.
        MidiPorts::setPoll({});
        // Like a modal box: the event loop runs, and input arrives, while it is shown.
        dispatching = shownInDispatch = showing = mostAtOnce = 0;
        bench->prompts.onTellPlatform = [this](const QString &text) {
            shownInDispatch += dispatching > 0;
            mostAtOnce = qMax(mostAtOnce, ++showing);
            bench->messages << text;
            // Input may arrive and be dispatched while the box is open, as with a real modal box.
            QCoreApplication::processEvents();
            --showing;
        };
        MidiPorts::Initialize_MIDI(std::make_unique<LoopbackBackend>(*bus));
        MidiPorts::SearchForIF()->stop();
        MidiPorts::SearchForIF_Action(); // finds the instrument by name
        // The search must have connected the input to the instrument's port.
        QVERIFY(Midi::InstrumentInName == LoopbackInstrument::PortName);
    }

    void cleanup()
    {
        MidiPorts::KillMIDI();
        instrument.reset();
        bus.reset();
        bench.reset();
        home.reset();
    }

    // Three thousand short messages with other makers' headers, plus identity replies for another
    // device, must show nothing, store nothing and leave the editor online.
    void burstOfForeignShortSysexShowsNothing()
    {
        const QByteArray store = MidiTestBench::bankStoreSnapshot();
        for (int i = 0; i < 1000; ++i) {
            emulator().sendRaw(hexBytes("F0 41 10 02 F7"));
            emulator().sendRaw(hexBytes("F0 43 10 03 00 F7"));
            emulator().sendRaw(InstrumentEmulator::identityReply(0x10, 0x23, 5, 1));
        }
        settle();
        QCoreApplication::processEvents();
        QCOMPARE(bench->messages, QStringList());
        QCOMPARE(MidiTestBench::bankStoreSnapshot(), store);
        QVERIFY(!SharedState::offline);
    }

    // Three thousand five-byte messages with the editor's own header and command 02 lead to
    // exactly one box. It is shown after dispatch returns and never nested. A different short
    // message afterwards shows a second box.
    void floodOfOwnShortDumpsShowsOneMessageAtATimeAfterDispatch()
    {
        for (int i = 0; i < 3000; ++i)
            emulator().sendRaw(hexBytes("F0 01 2D 02 F7"));
        settle();
        QTRY_COMPARE(bench->messages.size(), 1);
        // The text gives the length in parentheses and the bytes in hex without leading zeros.
        QCOMPARE(bench->messages.first(), QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 5) F0 1 2D 2 F7"));
        QCOMPARE(shownInDispatch, 0);
        QCOMPARE(mostAtOnce, 1);

        // Once that one has been seen, the next is shown.
        emulator().sendRaw(hexBytes("F0 01 2D 03 01 F7"));
        QTRY_COMPARE(bench->messages.size(), 2);
        QCOMPARE(shownInDispatch, 0);
    }

    void afterAnUnterminatedSysexTheNextNrpnAndDumpAreTaken_data()
    {
        QTest::addColumn<bool>("joined");
        QTest::newRow("one event each") << false;
        // As a port that joins everything to an open sysex delivers it.
        QTest::newRow("joined into one event") << true;
    }

    // Sends a 600-byte program dump with no F7, then an NRPN, then a full dump for bank 2, program
    // 17, either as three events or joined into one. The full dump and the NRPN must both be
    // taken. Bank 1, program 1 keeps the seed-101 data it held, not the cut-off seed-4 dump, and
    // no partial sysex is left buffered.
    void afterAnUnterminatedSysexTheNextNrpnAndDumpAreTaken()
    {
        QFETCH(bool, joined);
        QSignalSpy changed(&ProgramEvents::instance(), &ProgramEvents::parameterChanged);
        const QByteArray cutOff = programDump(4, 1, 1).left(600);
        const QByteArray nrpn = nrpnBytes(Osc1Nrpn, 77);
        const QByteArray dump = programDump(5, 2, 17);
        if (joined) {
            emulator().sendRaw(cutOff + nrpn + dump);
        } else {
            emulator().sendRaw(cutOff);
            emulator().sendRaw(nrpn);
            emulator().sendRaw(dump);
        }
        QTRY_COMPARE(BankPrograms[2][17]->Data, MidiTestBench::programData(5));
        // The NRPN may reach the edit buffer before or after the dump replaced it.
        QTRY_VERIFY(changed.contains(QVariantList {Osc1Byte, 77}));
        QCOMPARE(BankPrograms[1][1]->Data, MidiTestBench::programData(101));
        QCOMPARE(Midi::pendingSysexSize(), 0);
    }

    void dumpWithRealTimeBytesInsideArrivesWhole_data()
    {
        QTest::addColumn<char>("byte");
        QTest::newRow("timing clock") << char(0xF8);
        QTest::newRow("active sensing") << char(0xFE);
    }

    void dumpWithRealTimeBytesInsideArrivesWhole()
    {
        QFETCH(char, byte);
        // The runner is started, so timing clocks inside the dump can be counted.
        Midi::Runner_START();
        const int position = Midi::FollowerClock;
        const QByteArray dump = programDump(6, 3, 42);
        // Real-time bytes go every 200 bytes into the dump and once more after a volume
        // controller. Sysex data bytes stay below 0x80, so count finds only these six.
        const QByteArray event = sprinkled(dump, byte, 200) + hexBytes("B0 07 64") + char(byte);
        const int inserted = int(event.count(byte));

        emulator().sendRaw(event);

        QTRY_COMPARE(BankPrograms[3][42]->Data, MidiTestBench::programData(6));
        // A received program dump also lands in the edit buffer.
        QCOMPARE(EditBuffer->Data, MidiTestBench::programData(6));
        // The clock is still followed.
        QCOMPARE(Midi::FollowerClock - position, byte == char(0xF8) ? inserted : 0);
        // Stops the runner started above.
        Midi::Runner_STOP();
    }

    void programChangeBurstAsksForTheEditBufferOnceSettled()
    {
        // Puts 50 seeded programs in bank 1, then selects each one from the instrument 20 ms of
        // bench time apart. Each change must be taken in, with no parameters pending and the
        // parameter timer idle, before time moves on. After a further 1000 ms the edit buffer must
        // equal program 49 (seed 549), fetched with one to three edit-buffer requests.
        const ParameterReceiver &receiver = ParameterReceiver::instance();
        for (int p = 0; p < 50; ++p)
            emulator().setProgram(1, p, MidiTestBench::programData(500 + p));
        const QByteArray request = hexBytes("F0 01 2D 06 F7");

        // Fifty changes in a second, one every 20 ms, each one taken in.
        for (int p = 0; p < 50; ++p) {
            emulator().sendProgramChange(1, p);
            QTRY_VERIFY(CurrentProgram::SelectedProgram == p && Midi::ReceivedParameters.Count() == 0
                        && !receiver.PArMIDITimer.isActive());
            bench->passTime(20);
        }
        bench->passTime(1000);

        QTRY_COMPARE(EditBuffer->Data, emulator().editBuffer());
        QCOMPARE(emulator().editBuffer(), MidiTestBench::programData(549));
        const qsizetype requests = emulator().receivedLog().count(request);
        QVERIFY2(requests >= 1 && requests <= 3, QByteArray::number(requests));
    }

    void dumpWhoseLengthDoesNotFitItsCommandChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("message");
        const QByteArray edit = ProgramDumps::Format_Program_Edit(MidiTestBench::programData(7));
        const QByteArray program = programDump(7, 3, 42);
        // The stray bytes sit where a program dump names its slot (bank 2, program 5).
        QTest::newRow("edit-buffer dump with two stray bytes") << QByteArray(edit.left(4) + hexBytes("02 05") + edit.mid(4));
        // 1175 bytes plus F7 give 1176 bytes, the length of an edit dump, but the command is still
        // a program dump's.
        QTest::newRow("program dump cut to an edit dump's length") << QByteArray(program.left(1175) + char(0xF7));
        QTest::newRow("program dump of bank 10") << programDump(7, 10, 5);
        QTest::newRow("program dump of program 100") << programDump(7, 3, 100);
        QTest::newRow("global dump without values") << hexBytes("F0 01 2D 0F F7");
        // 43 values is one more than a global dump carries.
        QTest::newRow("global dump with a value too many")
            << QByteArray(hexBytes("F0 01 2D 0F") + QByteArray(43, 1) + char(0xF7));
    }

    // Each bad dump must show exactly one box naming its length, from outside dispatch. The bank
    // store, edit buffer, selection, global signal and offline flag must all stay unchanged. A
    // later event pass must show no second box.
    void dumpWhoseLengthDoesNotFitItsCommandChangesNothing()
    {
        QFETCH(QByteArray, message);
        settle();
        const QByteArray store = MidiTestBench::bankStoreSnapshot();
        const QByteArray edit = EditBuffer->Data;
        // Holds the offline flag before sending, to compare with afterwards.
        const bool online = SharedState::offline;
        QSignalSpy globals(&MidiEvents::instance(), &MidiEvents::globalDumpReceived);

        emulator().sendRaw(message);
        settle();

        QTRY_COMPARE(bench->messages.size(), 1);
        QVERIFY(bench->messages.first().startsWith(
            QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( %1) F0 1 2D").arg(message.size())));
        QCOMPARE(shownInDispatch, 0);
        QCOMPARE(MidiTestBench::bankStoreSnapshot(), store);
        // The edit buffer is checked around Osc1Byte only, because the second settle changes that
        // byte.
        QCOMPARE(EditBuffer->Data.size(), edit.size());
        QCOMPARE(EditBuffer->Data.left(Osc1Byte), edit.left(Osc1Byte));
        QCOMPARE(EditBuffer->Data.mid(Osc1Byte + 1), edit.mid(Osc1Byte + 1));
        QCOMPARE(CurrentProgram::SelectedBank, 0);
        QCOMPARE(CurrentProgram::SelectedProgram, 0);
        QVERIFY(globals.isEmpty());
        QCOMPARE(SharedState::offline, online);
        QCoreApplication::processEvents();
        QCOMPARE(bench->messages.size(), 1);
    }

    void receivedNrpnIsKeptInItsParameterRange_data()
    {
        // -1 stands for one past the parameter's top, -2 for its bottom.
        QTest::addColumn<int>("nrpn");
        QTest::addColumn<int>("value");
        QTest::newRow("OSC 1 FREQUENCY, highest value on the wire") << 0 << 16383;
        QTest::newRow("one past the top") << Osc1Nrpn << -1;
        QTest::newRow("the bottom") << Osc1Nrpn << -2;
    }

    // PAMP maps the NRPN to its edit-buffer byte, and ParV gives that parameter's range. A value
    // of -1 becomes Max + 1 and -2 becomes Min, and the clamped value is what must arrive, be
    // stored and be captioned. 16383 is the largest 14-bit value an NRPN can carry.
    void receivedNrpnIsKeptInItsParameterRange()
    {
        QFETCH(int, nrpn);
        QFETCH(int, value);
        const int byte = ParameterTable::PAMP(nrpn);
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
        if (value < 0)
            value = value == -1 ? entry.Max + 1 : entry.Min;
        const int expected = std::clamp(value, entry.Min, entry.Max);
        QSignalSpy changed(&ProgramEvents::instance(), &ProgramEvents::parameterChanged);

        emulator().sendRaw(nrpnBytes(nrpn, value));

        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(changed.last(), (QVariantList {byte, expected}));
        QCOMPARE(EditBuffer->byteAt(byte), expected);
        QCOMPARE(ParameterTable::ParameterObject(byte).xCaption,
                 ParameterTable::SndValDes(entry.Param, expected));
    }

    // The first event sets NRPN 300 (2 * 128 + 44) to 99, which the test expects in byte 172. The
    // second event sets NRPN 288 with only the value's high byte, and the third event brings its
    // low byte 5 under the running status of the event before. The closing OSC 1 NRPN marks the
    // end, and the buffer must match with no other byte touched.
    void runningStatusNrpnsSetExactlyTheirBytes()
    {
        settle();
        QByteArray expected = EditBuffer->Data;
        expected[172] = char(99);
        expected[ParameterTable::PAMP(288)] = char(5);
        expected[Osc1Byte] = char(90);

        emulator().sendRaw(hexBytes("B0 63 02 62 2C 06 00 26 63"));
        emulator().sendRaw(hexBytes("B0 63 02 62 20 06 00"));
        emulator().sendRaw(hexBytes("26 05"));
        emulator().sendRaw(nrpnBytes(Osc1Nrpn, 90));

        QTRY_COMPARE(EditBuffer->byteAt(Osc1Byte), 90);
        QCOMPARE(EditBuffer->Data, expected);
        QCOMPARE(CurrentProgram::SelectedBank, 0);
    }
};

QTEST_GUILESS_MAIN(InstrumentInputTest)
#include "tst_instrument_input.moc"
