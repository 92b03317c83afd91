/*
 * Exercises the receive path. Raw blocks go into Midi::SysexFilter, either directly or through
 * MidiTestBench::receive. Complete NRPNs are queued as number/value pairs in
 * Midi::ReceivedParameters, and ParameterReceiver's PArMIDITimer drains the queue into EditBuffer.
 * Bank select and program change pick a stored program from BankPrograms and later trigger one
 * edit-buffer request. Each test starts with its own MidiTestBench, whose sent list records
 * outgoing messages, and most tests check that nothing is sent back.
 */
#include "app/core/SharedState.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/EditBufferRefresh.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/ParameterReceiver.h"
#include "midi/core/SequencerSwitch.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"
#include "model/ProgramEvents.h"
#include "support/MidiTestBench.h"

#include <QSignalSpy>
#include <QTest>

using namespace SharedState;

namespace {
// NRPN on the wire, as the instrument sends it: CC 99, 98, 6, 38 on channel 1.
QList<QByteArray> nrpnBlocks(int nrpn, int value)
{
    // One 3-byte controller message on channel 1, which is status B0.
    auto cc = [](int controller, int data) {
        const char message[] = {char(0xB0), char(controller), char(data)};
        return QByteArray(message, 3);
    };
    // 14-bit numbers are split into 7-bit halves. For example, NRPN 320 gives CC 99 = 2 and CC 98
    // = 64 (0x40), and value 1 gives CC 6 = 0 and CC 38 = 1.
    return {cc(99, nrpn >> 7), cc(98, nrpn & 0x7F), cc(6, value >> 7), cc(38, value & 0x7F)};
}
}

class MidiReceiveTest : public QObject {
    Q_OBJECT

private slots:
    void nrpnAsFourBlocksOrOneQueuesOnePair();
    void runningStatusNrpnsSetExactlyTheirBytes_data();
    void runningStatusNrpnsSetExactlyTheirBytes();
    void burstAppliesTheLastValueInOneRunAndSendsNothing();
    void receiveTimerFiresByItself();
    void nrpnNumbersReachTheirTargets_data();
    void nrpnNumbersReachTheirTargets();
    void globalParameterIsReportedUnderTheGuard();
    void programSelectionLoadsTheStoredProgram();
    void selectionsAndParametersApplyInArrivalOrder();
    void bankSelectInsideALongerBlock();
    void fullQueueDropsNewPairs();
    void notesOnThePianoChannelOnly();
};

void MidiReceiveTest::nrpnAsFourBlocksOrOneQueuesOnePair()
{
    MidiTestBench bench;
    const QList<QByteArray> blocks = nrpnBlocks(320, 1);
    for (const QByteArray &block : blocks)
        Midi::SysexFilter(block);
    // Four controller messages produce one queued pair, not one per controller. A is the NRPN and
    // B is the value.
    QCOMPARE(Midi::ReceivedParameters.Count(), 1);
    QCOMPARE(Midi::ReceivedParameters.A(0), 320);
    QCOMPARE(Midi::ReceivedParameters.B(0), 1);
    // Queuing starts the receive timer; the value is applied only when the timer runs.
    QVERIFY(ParameterReceiver::instance().PArMIDITimer.isActive());

    Midi::ReceivedParameters.Clear();
    // The same four messages joined into one block also give exactly one pair.
    Midi::SysexFilter(blocks.join());
    QCOMPARE(Midi::ReceivedParameters.Count(), 1);
    QCOMPARE(Midi::ReceivedParameters.A(0), 320);
    QCOMPARE(Midi::ReceivedParameters.B(0), 1);
}

void MidiReceiveTest::runningStatusNrpnsSetExactlyTheirBytes_data()
{
    QTest::addColumn<QList<QByteArray>>("blocks");
    QTest::addColumn<int>("nrpn");
    QTest::addColumn<int>("value");

    // 02/2C gives NRPN 2*128+44 = 300, and 00/63 gives value 99.
    QTest::newRow("one block") << QList<QByteArray> {hexBytes("B0 63 02 62 2C 06 00 26 63")} << 300 << 99;
    QTest::newRow("across blocks")
        << QList<QByteArray> {hexBytes("B0 63 02 62"), hexBytes("2C 06 00"), hexBytes("26"), hexBytes("63")} << 300 << 99;
    // CC 98 carries 0x20, which is also bank select's controller number. It must be read as the
    // NRPN low half, giving 2*128+32 = 288, and the bank must stay 0.
    QTest::newRow("number with a bank select's controller")
        << QList<QByteArray> {hexBytes("B0 63 02 62 20 06 00 26 05")} << 288 << 5;
    QTest::newRow("clock between the bytes")
        << QList<QByteArray> {hexBytes("B0 63 02 F8 62 2C 06 F8 00 26 63 F8")} << 300 << 99;
}

void MidiReceiveTest::runningStatusNrpnsSetExactlyTheirBytes()
{
    QFETCH(QList<QByteArray>, blocks);
    QFETCH(int, nrpn);
    QFETCH(int, value);
    MidiTestBench bench;
    QByteArray expected = EditBuffer->Data;
    // PAMP maps the NRPN to its program byte. Only that byte is expected to change.
    const int byte = ParameterTable::PAMP(nrpn);
    QVERIFY(byte > 0);
    expected[byte] = char(value);

    MidiTestBench::receive(blocks);

    QCOMPARE(EditBuffer->Data, expected);
    QCOMPARE(CurrentProgram::SelectedBank, 0);
    QVERIFY(bench.sent.isEmpty());
}

void MidiReceiveTest::burstAppliesTheLastValueInOneRunAndSendsNothing()
{
    MidiTestBench bench;
    QSignalSpy changed(&ProgramEvents::instance(), &ProgramEvents::parameterChanged);
    const int nrpn = ParameterTable::ParV(59).NRPN;
    for (int value = 1; value <= 10; ++value)
        for (const QByteArray &block : nrpnBlocks(nrpn, value * 20))
            Midi::SysexFilter(block);
    // Ten complete NRPNs give ten queued pairs, and none is applied until the timer runs.
    QCOMPARE(Midi::ReceivedParameters.Count(), 10);

    // A single timer run drains all ten. The byte ends at the last value 10*20 = 200,
    // parameterChanged fires once per pair, the timer stops, and NoEcho is cleared again.
    MidiTestBench::runReceiveTimer();

    QCOMPARE(EditBuffer->byteAt(59), 200);
    QCOMPARE(changed.size(), 10);
    QCOMPARE(changed.last().at(1).toInt(), 200);
    QCOMPARE(Midi::ReceivedParameters.Count(), 0);
    QVERIFY(!ParameterReceiver::instance().PArMIDITimer.isActive());
    QVERIFY(bench.sent.isEmpty());
    QVERIFY(!AppGlobals::NoEcho);
}

void MidiReceiveTest::receiveTimerFiresByItself()
{
    MidiTestBench bench;
    for (const QByteArray &block : nrpnBlocks(ParameterTable::ParV(59).NRPN, 123))
        Midi::SysexFilter(block);
    // QTRY_COMPARE spins the event loop until the timer has applied the value by itself.
    QTRY_COMPARE(EditBuffer->byteAt(59), 123);
    QVERIFY(bench.sent.isEmpty());
}

void MidiReceiveTest::nrpnNumbersReachTheirTargets_data()
{
    QTest::addColumn<QList<QByteArray>>("blocks");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("stored");

    // The byte column is the expected program byte, and -1 means no byte may change.
    QTest::newRow("NRPN 0 reaches byte 0") << nrpnBlocks(0, 33) << 0 << 33;
    // 300 maps to byte 172, and 343 goes to the velocity byte 215.
    QTest::newRow("sequencer step") << nrpnBlocks(300, 64) << 172 << 64;
    QTest::newRow("shared name/velocity number goes to the velocity") << nrpnBlocks(343, 9) << 215 << 9;
    // NRPN 88 maps to byte 59.
    QTest::newRow("highest byte value") << nrpnBlocks(88, 255) << 59 << 255;
    // The wire carries values up to 16383; a program byte holds 0-255.
    QTest::newRow("value above a byte is clamped") << nrpnBlocks(88, 300) << 59 << 255;
    QTest::newRow("largest wire value is clamped") << nrpnBlocks(88, 16383) << 59 << 255;
    // Unused numbers leave the program data untouched.
    QTest::newRow("unused program number") << nrpnBlocks(12, 9) << -1 << 0;
    QTest::newRow("unused 1050") << nrpnBlocks(1050, 5) << -1 << 0;
    QTest::newRow("unused 2000") << nrpnBlocks(2000, 1) << -1 << 0;
    // Drops the CC 99/98 blocks, so only a value arrives and nothing changes.
    QTest::newRow("before any number was received") << nrpnBlocks(0, 1).mid(2) << -1 << 0;
}

void MidiReceiveTest::nrpnNumbersReachTheirTargets()
{
    QFETCH(QList<QByteArray>, blocks);
    QFETCH(int, byte);
    QFETCH(int, stored);
    MidiTestBench bench;
    const QByteArray before = EditBuffer->Data;

    MidiTestBench::receive(blocks);

    QByteArray expected = before;
    // Rows with byte -1 expect the data unchanged.
    if (byte >= 0)
        expected[byte] = char(stored);
    QCOMPARE(EditBuffer->Data, expected);
    QVERIFY(bench.sent.isEmpty());
}

void MidiReceiveTest::globalParameterIsReportedUnderTheGuard()
{
    MidiTestBench bench;
    bool guardSeen = false;
    QObject context;
    connect(&MidiEvents::instance(), &MidiEvents::globalParameterReceived, &context, [&](int nrpn, int value) {
        // True only if the global pair 1026 = 3 is reported while NoEcho is set.
        guardSeen = AppGlobals::NoEcho && nrpn == 1026 && value == 3;
    });
    bool guardAfterGlobal = false;
    // Checks that NoEcho is still set when the program parameter after the global one is applied.
    connect(&ProgramEvents::instance(), &ProgramEvents::parameterChanged, &context,
            [&] { guardAfterGlobal = AppGlobals::NoEcho; });

    QList<QByteArray> blocks = nrpnBlocks(1026, 3);
    blocks += nrpnBlocks(ParameterTable::ParV(59).NRPN, 5);
    MidiTestBench::receive(blocks);

    QVERIFY(guardSeen);
    QVERIFY(guardAfterGlobal);
    // The guard is cleared once the run is over.
    QVERIFY(!AppGlobals::NoEcho);
    QVERIFY(bench.sent.isEmpty());
}

void MidiReceiveTest::programSelectionLoadsTheStoredProgram()
{
    MidiTestBench bench;
    QSignalSpy shown(&ProgramEvents::instance(), &ProgramEvents::programShown);

    // Bank select 3, then program change 0x2A = 42.
    MidiTestBench::receive({hexBytes("B0 20 03"), hexBytes("C0 2A")});

    QCOMPARE(CurrentProgram::SelectedBank, 3);
    QCOMPARE(CurrentProgram::SelectedProgram, 42);
    QCOMPARE(EditBuffer->Data, BankPrograms[3][42]->Data);
    // The edit buffer is a separate object holding the stored program's data.
    QVERIFY(EditBuffer != BankPrograms[3][42]);
    QCOMPARE(shown.size(), 1);
    // Then, once the changes have settled, the instrument's own edit buffer
    // is asked for, once.
    QVERIFY(bench.sent.isEmpty());
    // Two settle periods pass, and exactly one request F0 01 2D 06 F7 goes out, so it is not
    // repeated.
    bench.passTime(EditBufferRefresh::SettleMs);
    bench.passTime(EditBufferRefresh::SettleMs);
    QCOMPARE(bench.sent, QList<QByteArray>{hexBytes("F0 01 2D 06 F7")});

    // A bank that names no stored row leaves the edit buffer alone.
    const QByteArray before = EditBuffer->Data;
    // Bank 0x0C = 12.
    MidiTestBench::receive({hexBytes("B0 20 0C")});
    QCOMPARE(EditBuffer->Data, before);
}

void MidiReceiveTest::selectionsAndParametersApplyInArrivalOrder()
{
    MidiTestBench bench;
    const int nrpn = ParameterTable::ParV(59).NRPN;

    // A knob move, then a program change: the move applies first, not later to the new program.
    QList<QByteArray> blocks = nrpnBlocks(nrpn, 77);
    // The knob move comes before the program change. Afterwards the data equals stored program 5
    // and the queue is empty, so the pending pair did not carry over onto the new program.
    blocks << hexBytes("C0 05");
    MidiTestBench::receive(blocks);
    QCOMPARE(EditBuffer->Data, BankPrograms[0][5]->Data);
    QCOMPARE(Midi::ReceivedParameters.Count(), 0);

    // A program change, then a knob move: the move applies to the new program.
    blocks = {hexBytes("C0 06")};
    blocks += nrpnBlocks(nrpn, 78);
    MidiTestBench::receive(blocks);
    QByteArray expected = BankPrograms[0][6]->Data;
    expected[59] = char(78);
    QCOMPARE(EditBuffer->Data, expected);
    // Stored program 6 keeps its own byte 59; only the edit-buffer copy took 78.
    QCOMPARE(BankPrograms[0][6]->byteAt(59), int(static_cast<unsigned char>(MidiTestBench::programData(6)[59])));
    // One edit-buffer request once the selections have settled.
    bench.passTime(EditBufferRefresh::SettleMs);
    QCOMPARE(bench.sent, QList<QByteArray>(1, hexBytes("F0 01 2D 06 F7")));
}

void MidiReceiveTest::bankSelectInsideALongerBlock()
{
    MidiTestBench bench;
    // The bank select follows another controller in the same block and is still found.
    Midi::SysexFilter(hexBytes("B0 07 64 B0 20 03"));
    QCOMPARE(CurrentProgram::SelectedBank, 3);
}

void MidiReceiveTest::fullQueueDropsNewPairs()
{
    MidiTestBench bench;
    for (int i = 0; i < ReceivedParameterQueue::Capacity + 1; ++i)
        Midi::SysexFilter(hexBytes("B0 26 01"));
    QCOMPARE(Midi::ReceivedParameters.Count(), ReceivedParameterQueue::Capacity);
    // Removing one entry frees a slot, and the next pair takes the last index with value 2.
    Midi::ReceivedParameters.Remove();
    Midi::SysexFilter(hexBytes("B0 26 02"));
    QCOMPARE(Midi::ReceivedParameters.Count(), ReceivedParameterQueue::Capacity);
    QCOMPARE(Midi::ReceivedParameters.B(ReceivedParameterQueue::Capacity - 1), 2);
}

void MidiReceiveTest::notesOnThePianoChannelOnly()
{
    MidiTestBench bench;
    QSignalSpy on(&MidiEvents::instance(), &MidiEvents::noteOn);
    QSignalSpy off(&MidiEvents::instance(), &MidiEvents::noteOff);
    // A velocity-0 note-on for 60 is still reported as noteOn. The channel-2 message 91 is
    // ignored, and a lone 90 status byte reports nothing.
    Midi::SysexFilter(hexBytes("90 3C 00"));
    Midi::SysexFilter(hexBytes("91 3D 40"));
    Midi::SysexFilter(hexBytes("80 3C 00"));
    Midi::SysexFilter(hexBytes("90"));
    QCOMPARE(on.size(), 1);
    QCOMPARE(on.at(0).at(0).toInt(), 60);
    QCOMPARE(off.size(), 1);
}

QTEST_GUILESS_MAIN(MidiReceiveTest)
#include "tst_midi_receive.moc"
