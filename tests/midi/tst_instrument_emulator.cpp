/*
 * Tests the emulated instrument behind an in-memory bus, reached through the editor's real port
 * layer. init makes a temporary home, a LoopbackBus with the LoopbackInstrument on it, a receiver
 * that appends every incoming message to received, and a poll that sends a global request. It then
 * runs the port search, which finds the instrument and polls it, waits for that first reply and
 * clears it. Tests send with MidiWire, wait for answers with QTRY and use settle to make sure
 * earlier messages were handled. cleanup tears everything down in reverse order.
 */
#include "EmulatorCommands.h"
#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "midi/ports/LoopbackBackend.h"
#include "midi/ports/MidiPorts.h"
#include "midi/protocol/ProgramDumps.h"
#include "midi/protocol/SysexMessages.h"
#include "midi/protocol/SysexPacking.h"
#include "model/AppGlobals.h"
#include "support/ByteList.h"
#include "support/FactoryDumps.h"
#include "support/LoopbackInstrument.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Makes a 1024-byte program where byte i is (i * 7 + seed) & 0xFF, so different seeds are easy to
// tell apart: seed 3 gives 3, 10, 17 and so on.
QByteArray patternProgram(int seed)
{
    QByteArray data(1024, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 7 + seed) & 0xFF);
    return data;
}

}

// The editor's port layer on an in-memory bus with the test instrument
// plugged in: requests go out through MidiWire and the answers come back
// through the instrument input.
class InstrumentEmulatorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LoopbackBus> bus;
    std::unique_ptr<LoopbackInstrument> instrument;
    QList<QByteArray> received;
    std::unique_ptr<TestEnvironment::TemporaryHome> home;

    InstrumentEmulator &emulator() { return instrument->emulator; }

    void send(const QByteArray &message) { QVERIFY(MidiWire::send(message)); }

    // Sends a message the instrument does not answer and waits until it has
    // arrived, so that everything sent before it has been handled too.
    void settle()
    {
        // A one-byte active-sensing message serves as the marker.
        const QByteArray mark = bytes({0xFE});
        // The marks already in the log are counted first, so that a mark from an earlier settle is
        // not taken for this one.
        const qsizetype marks = emulator().receivedLog().count(mark);
        send(mark);
        // Waits both for one more mark and for the mark to be the last thing logged.
        QTRY_VERIFY(emulator().receivedLog().count(mark) == marks + 1 && emulator().receivedLog().last() == mark);
    }

private slots:
    void init()
    {
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        // The folder is given with a trailing slash.
        AppGlobals::ApplicationFolder = home->path() + QLatin1Char('/');
        bus = std::make_unique<LoopbackBus>();
        instrument = std::make_unique<LoopbackInstrument>(*bus);
        received.clear();
        Midi::InstrumentInName.clear();
        // The remembered port names are cleared, so the search has to find the instrument again.
        Midi::InstrumentOutName.clear();
        SharedState::offline = false;
        MidiPorts::setReceiver([this](const QByteArray &m) { received.append(m); });
        // The poll sends a global request for bank 0, program 0; its answer is what init waits for
        // below.
        MidiPorts::setPoll([] { MidiWire::send(SysexMessages::RequestMessage(SysexMessages::GlobalRequest, 0, 0)); });
        MidiPorts::Initialize_MIDI(std::make_unique<LoopbackBackend>(*bus));
        // The search timer is stopped, so the search only runs when called explicitly on the next
        // line.
        MidiPorts::SearchForIF()->stop();
        MidiPorts::SearchForIF_Action(); // finds the instrument by name and polls it
        QTRY_COMPARE(received.size(), 1);
        // Cleared, so every test starts with nothing received.
        received.clear();
    }

    void cleanup()
    {
        // The ports are closed first, while the instrument and bus they use still exist; the home
        // folder goes last.
        MidiPorts::KillMIDI();
        instrument.reset();
        bus.reset();
        home.reset();
    }

    // A global request (command 0x0E) is answered with a 47-byte global dump (command 0x0F): four
    // header bytes, 42 values and F7. Global 0 is the first value after the header and global 41
    // the last before F7.
    void pollIsAnsweredWithTheGlobalDump()
    {
        emulator().setGlobal(0, 5);
        emulator().setGlobal(41, 0x7F);
        send(bytes({0xF0, 0x01, 0x2D, 0x0E, 0xF7}));
        QTRY_COMPARE(received.size(), 1);
        const QByteArray dump = received.first();
        QCOMPARE(dump.size(), 47);
        QVERIFY(dump.startsWith(bytes({0xF0, 0x01, 0x2D, 0x0F, 0x05})));
        QCOMPARE(dump.right(2), bytes({0x7F, 0xF7}));
    }

    void programRequestsAreAnsweredByteExactlyFromTheFactoryFile()
    {
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QList<QByteArray> dumps = FactoryDumps::read(path);
        QCOMPARE(dumps.size(), FactoryDumps::Count);
        // loadSyx reports how many programs it read, which must be every dump in the file.
        QCOMPARE(emulator().loadSyx(path), FactoryDumps::Count);
        for (const int slot : {0, 307, 499}) {
            received.clear();
            // Slots map to bank slot / 100 and program slot % 100, so 307 asks for bank 3, program
            // 7, and 499 for bank 4, program 99.
            send(SysexMessages::RequestMessage(SysexMessages::ProgramRequest, slot / 100, slot % 100));
            QTRY_COMPARE(received.size(), 1);
            QCOMPARE(received.first(), dumps.at(slot));
        }
    }

    // Bank select LSB 4 followed by program change 2 makes the stored program the edit buffer. The
    // edit-buffer request (command 0x06) is answered with an edit dump of it, and the instrument
    // reports that selection.
    void editBufferRequestAnswersTheEditBuffer()
    {
        emulator().setProgram(4, 2, patternProgram(3));
        send(bytes({0xB0, 0x20, 0x04}));
        send(bytes({0xC0, 0x02}));
        send(bytes({0xF0, 0x01, 0x2D, 0x06, 0xF7}));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first(), ProgramDumps::Format_Program_Edit(patternProgram(3)));
        QCOMPARE(emulator().currentBank(), 4);
        QCOMPARE(emulator().currentProgram(), 2);
    }

    void dumpsAreStored()
    {
        send(ProgramDumps::Format_Program(patternProgram(9), 7, 55));
        send(ProgramDumps::Format_Program_Edit(patternProgram(11)));
        // The dumps are handled asynchronously, so settle runs before the stored data is read.
        settle();
        QCOMPARE(emulator().program(7, 55), patternProgram(9));
        QCOMPARE(emulator().editBuffer(), patternProgram(11));
    }

    void malformedMessagesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("message");
        const QByteArray dump = ProgramDumps::Format_Program(patternProgram(9), 2, 3);
        // The dump is one byte short: it keeps 1176 bytes and ends with F7, giving 1177 instead of
        // 1178.
        QTest::newRow("1177-byte dump") << dump.left(1176) + bytes({0xF7});
        QTest::newRow("dump without F7") << dump.left(1177);
        // Byte 4, where the dump names its bank, is set to 12.
        QTest::newRow("bank 12") << QByteArray(dump).replace(4, 1, bytes({12}));
        QTest::newRow("foreign header") << QByteArray(dump).replace(1, 1, bytes({0x41}));
        // A program number of 100 is outside 0 to 99; the short request has no program byte at
        // all.
        QTest::newRow("request for program 100") << bytes({0xF0, 0x01, 0x2D, 0x05, 0x00, 100, 0xF7});
        QTest::newRow("short request") << bytes({0xF0, 0x01, 0x2D, 0x05, 0x00, 0xF7});
    }

    // The message must change nothing and bring no reply. The log entry just before the settle
    // mark must be this message, which shows it did reach the instrument whole.
    void malformedMessagesChangeNothing()
    {
        QFETCH(QByteArray, message);
        const QByteArray before = emulator().program(2, 3);
        send(message);
        settle();
        QCOMPARE(emulator().program(2, 3), before);
        QVERIFY(received.isEmpty());
        QCOMPARE(emulator().receivedLog().at(emulator().receivedLog().size() - 2), message);
    }

    void nrpnChangesTheEditBufferByte_data()
    {
        QTest::addColumn<int>("nrpn");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("stored");
        QTest::newRow("lfo frequency") << 88 << 200 << 59 << 200;
        // A value of 300 does not fit in a byte and is stored as 255.
        QTest::newRow("above a byte") << 88 << 300 << 59 << 255;
        // NRPN 256 sets edit-buffer byte 128.
        QTest::newRow("sequencer note, track 0 step 0") << 256 << 60 << 128 << 60;
    }

    // Sends the NRPN as the four controller messages 99, 98, 6 and 38 (number high and low, value
    // high and low). NRPN 256 is sent as 2 and 0, and value 300 as 2 and 44.
    void nrpnChangesTheEditBufferByte()
    {
        QFETCH(int, nrpn);
        QFETCH(int, value);
        QFETCH(int, byte);
        QFETCH(int, stored);
        send(bytes({0xB0, 99, nrpn >> 7}));
        send(bytes({0xB0, 98, nrpn & 0x7F}));
        send(bytes({0xB0, 6, value >> 7}));
        send(bytes({0xB0, 38, value & 0x7F}));
        settle();
        QCOMPARE(quint8(emulator().editBuffer().at(byte)), quint8(stored));
        QVERIFY(received.isEmpty());
    }

    // The first request's reply is dropped, so nothing arrives. The second reply waits 50 ms, so
    // it has not arrived when settle's mark is handled, and only the QTRY sees it.
    void droppedAndDelayedReplies()
    {
        emulator().dropReplies(1);
        send(bytes({0xF0, 0x01, 0x2D, 0x0E, 0xF7}));
        settle();
        QVERIFY(received.isEmpty());
        emulator().setReplyDelay(50);
        send(bytes({0xF0, 0x01, 0x2D, 0x0E, 0xF7}));
        settle();
        QVERIFY(received.isEmpty());
        QTRY_COMPARE(received.size(), 1);
    }

    // "lose 2 40" loses only the next reply for bank 2, program 40 (0x28). Of the requests for 40,
    // 39 and 40, the first is lost and the other two are answered. Byte 5 of each reply names the
    // program.
    void lostReplyIsOnlyThatProgramsNextOne()
    {
        QString error;
        QVERIFY(EmulatorCommands::run(emulator(), QStringLiteral("lose 2 40"), &error));
        send(bytes({0xF0, 0x01, 0x2D, 0x05, 0x02, 0x28, 0xF7}));
        send(bytes({0xF0, 0x01, 0x2D, 0x05, 0x02, 0x27, 0xF7}));
        send(bytes({0xF0, 0x01, 0x2D, 0x05, 0x02, 0x28, 0xF7}));
        settle();
        QTRY_COMPARE(received.size(), 2);
        QCOMPARE(quint8(received.at(0).at(5)), quint8(39));
        QCOMPARE(quint8(received.at(1).at(5)), quint8(40));
    }

    void commandsSendWhatTheInstrumentSends_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<QByteArray>>("sent");
        using L = QList<QByteArray>;
        // NRPN 320 is 2 * 128 + 64, so each value is sent in full as number 0x02, 0x40 and then
        // values 0x00, 0x01 and 0x00, 0x02.
        QTest::newRow("nrpn burst") << "nrpn 320 1 2" << L{bytes({0xB0, 0x63, 0x02}), bytes({0xB0, 0x62, 0x40}),
                                                         bytes({0xB0, 0x06, 0x00}), bytes({0xB0, 0x26, 0x01}),
                                                         bytes({0xB0, 0x63, 0x02}), bytes({0xB0, 0x62, 0x40}),
                                                         bytes({0xB0, 0x06, 0x00}), bytes({0xB0, 0x26, 0x02})};
        QTest::newRow("program") << "program 3 7" << L{bytes({0xB0, 0x20, 0x03}), bytes({0xC0, 0x07})};
        QTest::newRow("identity")
            << "identity 0x2D 0x21 3 1"
            << L{bytes({0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x01, 0x2D, 0x00, 0x00, 0x00, 0x21, 0x03, 0x01, 0x00, 0xF7})};
        // "clock 2" sends two timing-clock bytes; "edit 6" sends only the first six bytes of an
        // edit dump, with no F7.
        QTest::newRow("clock") << "clock 2" << L{bytes({0xF8}), bytes({0xF8})};
        QTest::newRow("truncated edit dump") << "edit 6" << L{bytes({0xF0, 0x01, 0x2D, 0x03, 0x00, 0x00})};
        QTest::newRow("raw") << "raw f0 01 2d" << L{bytes({0xF0, 0x01, 0x2D})};
    }

    void commandsSendWhatTheInstrumentSends()
    {
        QFETCH(QString, command);
        QFETCH(QList<QByteArray>, sent);
        QString error;
        QVERIFY2(EmulatorCommands::run(emulator(), command, &error), qPrintable(error));
        // Waits until as many messages as expected have arrived, then checks them byte for byte
        // and in order.
        QTRY_COMPARE(received.size(), sent.size());
        QCOMPARE(received, sent);
    }

    void badCommandsAreRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("unknown") << "explode";
        QTest::newRow("missing value") << "nrpn 320";
        QTest::newRow("not a number") << "program three 7";
        QTest::newRow("raw beyond a byte") << "raw f0 100";
    }

    // Each bad command must fail and leave an error text to show.
    void badCommandsAreRefused()
    {
        QFETCH(QString, command);
        QString error;
        QVERIFY(!EmulatorCommands::run(emulator(), command, &error));
        QVERIFY(!error.isEmpty());
    }

    // Selecting on the instrument loads the program into its edit buffer before this returns,
    // since it is checked without waiting. The instrument also sends two messages, bank select and
    // program change, as the "program" command does.
    void programSelectedOnTheInstrumentIsItsEditBuffer()
    {
        emulator().setProgram(9, 99, patternProgram(5));
        emulator().sendProgramChange(9, 99);
        QCOMPARE(emulator().editBuffer(), patternProgram(5));
        QTRY_COMPARE(received.size(), 2);
    }
};

QTEST_GUILESS_MAIN(InstrumentEmulatorTest)
#include "tst_instrument_emulator.moc"
