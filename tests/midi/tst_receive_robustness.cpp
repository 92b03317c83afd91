/*
 * Feeds the MIDI receive path with broken, oversized, noisy and back-to-back input, then checks
 * that the program stores and edit buffer still hold what they should. Each test builds a
 * MidiTestBench first. Bytes go in through MidiTestBench::receive or straight through
 * Midi::SysexFilter. The test then inspects the shared state: EditBuffer, BankPrograms, the echo
 * flag, the pending sysex buffer and the bench's list of sent messages. The last test replays a
 * file of the instrument's program dumps and rebuilds each dump from the stores.
 */
#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"
#include "support/MidiTestBench.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <QRandomGenerator>
#include <QTest>

using namespace SharedState;

namespace {
// Cuts bytes into consecutive pieces of size bytes, with the last piece shorter when size does not
// divide the length; 10 bytes in blocks of 4 give 4, 4 and 2.
QList<QByteArray> blocksOf(const QByteArray &bytes, int size)
{
    QList<QByteArray> blocks;
    for (qsizetype offset = 0; offset < bytes.size(); offset += size)
        blocks << bytes.mid(offset, size);
    return blocks;
}

QByteArray programDump(int bank, int program)
{
    // A complete program dump of the seed-3 data for the given slot; rows also use it to build
    // dumps for slots out of range.
    return ProgramDumps::Format_Program(MidiTestBench::programData(3), bank, program);
}
}

class ReceiveRobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void malformedInputLeavesTheStoresAlone_data();
    void malformedInputLeavesTheStoresAlone();
    void oversizedMessageIsDroppedWhole();
    void messageAfterTheEndOfAnotherInOneBlock();
    void bankStoreFromTheInstrumentRoundTrips();
};

void ReceiveRobustnessTest::malformedInputLeavesTheStoresAlone_data()
{
    QTest::addColumn<QList<QByteArray>>("blocks");
    QTest::addColumn<bool>("editBufferKept");

    const QByteArray dump = programDump(1, 1);
    // The seed is fixed, so the noise and any failure repeat from run to run.
    QRandomGenerator random(6);
    QByteArray noise(100 * 1024, 0);
    for (char &byte : noise)
        byte = char(random.bounded(256));

    QTest::newRow("short control changes") << QList<QByteArray> {hexBytes("B0"), hexBytes("B0 26"), hexBytes("C0"),
                                                                 hexBytes("B0 63 01 62")} << true;
    // Every row but the two noise rows expects both stores unchanged; here the final F7 is cut
    // off, so the message never ends.
    QTest::newRow("sysex without F7") << QList<QByteArray> {dump.left(dump.size() - 1)} << true;
    // One byte short of the 1178 a program dump takes: 1176 bytes of dump plus F7 make 1177.
    QTest::newRow("1177-byte dump") << QList<QByteArray> {dump.left(1176) + char(0xF7)} << true;
    // One byte too long: 1177 bytes of dump plus 00 F7 make 1179.
    QTest::newRow("1179-byte dump") << QList<QByteArray> {dump.left(1177) + hexBytes("00 F7")} << true;
    QTest::newRow("foreign header, unknown command") << QList<QByteArray> {hexBytes("F0 43 10 4C 00 00 7E 00 F7")} << true;
    // Banks 10 and 12 lie past the ten banks the test checks (0 to 9), and program 100 lies past
    // the last slot, 99; such dumps must be dropped.
    QTest::newRow("bank 12 dump") << QList<QByteArray> {programDump(12, 3)} << true;
    QTest::newRow("bank 10 dump") << QList<QByteArray> {programDump(10, 3)} << true;
    QTest::newRow("program 100 dump") << QList<QByteArray> {programDump(2, 100)} << true;
    // Starts after F0, so the bytes arrive with no message open.
    QTest::newRow("orphan continuation") << QList<QByteArray> {dump.mid(1)} << true;
    // A dump cut off at 600 bytes, then a new message with an out-of-range bank; neither may land
    // in a store.
    QTest::newRow("truncated then restarted")
        << QList<QByteArray> {dump.left(600), programDump(12, 0)} << true;
    QTest::newRow("lone header bytes") << QList<QByteArray> {hexBytes("F0"), hexBytes("F7"), hexBytes("F0 F7"),
                                                             hexBytes("F0 7E F7"), hexBytes("F0 7E 00 06 F7")} << true;
    // Random bytes can form messages the receiver acts on, so for noise only sizes and outgoing
    // traffic are checked, not contents.
    QTest::newRow("100 KB of noise") << QList<QByteArray> {noise} << false;
    // Blocks of 7 bytes split messages at other points than a single 100 KB block does.
    QTest::newRow("100 KB of noise in small blocks") << blocksOf(noise, 7) << false;
}

void ReceiveRobustnessTest::malformedInputLeavesTheStoresAlone()
{
    QFETCH(QList<QByteArray>, blocks);
    QFETCH(bool, editBufferKept);
    MidiTestBench bench;
    const QByteArray store = MidiTestBench::bankStoreSnapshot();
    const QByteArray edit = EditBuffer->Data;

    MidiTestBench::receive(blocks);

    QCOMPARE(MidiTestBench::bankStoreSnapshot().size(), store.size());
    // Every slot must still hold exactly Program::Size bytes, even after noise.
    for (int bank = 0; bank < 10; ++bank)
        for (int program = 0; program < ProgramsPerBank; ++program)
            QCOMPARE(BankPrograms[bank][program]->Data.size(), Program::Size);
    QCOMPARE(EditBuffer->Data.size(), Program::Size);
    if (editBufferKept) {
        QCOMPARE(MidiTestBench::bankStoreSnapshot(), store);
        QCOMPARE(EditBuffer->Data, edit);
    }
    // Nothing goes out but the edit-buffer request that follows a program change.
    for (const QByteArray &sent : std::as_const(bench.sent))
        QCOMPARE(sent, hexBytes("F0 01 2D 06 F7"));
    // Receiving must not leave the echo flag set.
    QVERIFY(!AppGlobals::NoEcho);
    // Whatever stays buffered must not exceed the receiver's maximum.
    QVERIFY(Midi::pendingSysexSize() <= Midi::MaxSysexLength);
}

void ReceiveRobustnessTest::oversizedMessageIsDroppedWhole()
{
    MidiTestBench bench;
    // Opens an edit-buffer dump (header F0 01 2D 03) and then sends 80 blocks of 1024 data bytes,
    // far more than the 1176 bytes such a dump takes.
    Midi::SysexFilter(hexBytes("F0 01 2D 03"));
    for (int i = 0; i < 80; ++i)
        Midi::SysexFilter(QByteArray(1024, 0x11));
    // Taken after the oversized body and before F7, so the check isolates what the closing F7
    // does.
    const QByteArray edit = EditBuffer->Data;
    Midi::SysexFilter(hexBytes("F7"));
    QCOMPARE(EditBuffer->Data, edit);
    QVERIFY(Midi::pendingSysexSize() <= Midi::MaxSysexLength);

    // The next message is taken normally.
    const QByteArray data = MidiTestBench::programData(12);
    Midi::SysexFilter(ProgramDumps::Format_Program_Edit(data));
    QCOMPARE(EditBuffer->Data, data);
}

void ReceiveRobustnessTest::messageAfterTheEndOfAnotherInOneBlock()
{
    MidiTestBench bench;
    // F0 01 2D 06 F7 is the edit-buffer request; C0 05 follows in the same block as a program
    // change to 5, which must not be lost once the request ends.
    Midi::SysexFilter(hexBytes("F0 01 2D 06 F7 C0 05"));
    // The program change takes effect on the receive timer, so the timer is run before checking.
    MidiTestBench::runReceiveTimer();
    QCOMPARE(EditBuffer->Data, BankPrograms[0][5]->Data);
}

void ReceiveRobustnessTest::bankStoreFromTheInstrumentRoundTrips()
{
    ZV_REQUIRE_FIXTURE(path, QStringLiteral("factory-programs.syx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    MidiTestBench bench;

    // The whole file as a port would deliver it, in uneven blocks.
    for (const QByteArray &block : blocksOf(all, 1000))
        Midi::SysexFilter(block);

    // 1000-byte blocks cut across the 1178-byte dump boundaries. Here the file is walked in
    // 1178-byte steps: byte 4 of each dump is its bank and byte 5 its program, and formatting the
    // stored slot must give the same bytes back.
    for (qsizetype offset = 0; offset + 1178 <= all.size(); offset += 1178) {
        const QByteArray dump = all.mid(offset, 1178);
        const int bank = static_cast<unsigned char>(dump.at(4));
        const int program = static_cast<unsigned char>(dump.at(5));
        QCOMPARE(ProgramDumps::Format_Program(*BankPrograms[bank][program], bank, program), dump);
    }
    // Loading program dumps sends no request to the instrument.
    QVERIFY(bench.sent.isEmpty());
}

QTEST_GUILESS_MAIN(ReceiveRobustnessTest)
#include "tst_receive_robustness.moc"
