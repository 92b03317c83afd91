/*
 * Checks that MidiByteStream turns raw MIDI bytes, fed in blocks of any size, into whole messages
 * handed to a callback. parse feeds each block in order to one stream and collects what comes out
 * as text. hex builds input from spaced hexadecimal, and bytewise cuts input into one-byte blocks.
 * The rows cover running status, real-time bytes that interrupt other messages, the ways a sysex
 * ends or is dropped, results that must not depend on where blocks are cut, a sysex size limit,
 * and reset.
 */
#include "midi/protocol/MidiByteStream.h"

#include <QTest>

namespace {

// Sysex limit given to every stream: F0 plus 30 data bytes plus F7 makes exactly 32 bytes and is
// still taken, while one more data byte drops the whole sysex.
constexpr int Limit = 32;

QByteArray hex(const char *text)
{
    // Spaces are stripped first, so "B0 63 02" and "B06302" give the same three bytes.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The messages read from the blocks, each as upper-case hexadecimal.
QStringList parse(MidiByteStream &stream, const QList<QByteArray> &blocks)
{
    QStringList messages;
    for (const QByteArray &block : blocks)
        stream.feed(block, [&](const QByteArray &message) {
            messages << QString::fromLatin1(message.toHex(' ').toUpper());
        });
    return messages;
}

// One block per byte, so every message is split at every possible boundary.
QList<QByteArray> bytewise(const QByteArray &bytes)
{
    QList<QByteArray> blocks;
    for (const char byte : bytes)
        blocks << QByteArray(1, byte);
    return blocks;
}

}

class MidiByteStreamTest : public QObject {
    Q_OBJECT

private slots:
    void messagesAreReadAsMidiDefinesThem_data();
    void messagesAreReadAsMidiDefinesThem();
    void sameMessagesHoweverTheBlocksAreCut_data();
    void sameMessagesHoweverTheBlocksAreCut();
    void sysexUpToTheLimitIsTakenALongerOneDroppedWhole();
    void resetForgetsRunningStatusAndOpenSysex();
};

void MidiByteStreamTest::messagesAreReadAsMidiDefinesThem_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("messages");

    // After B0, each following pair of data bytes is a complete B0 message: 9 bytes give four
    // 3-byte messages.
    QTest::newRow("NRPN in running status")
        << hex("B0 63 02 62 2C 06 00 26 63")
        << QStringList {"B0 63 02", "B0 62 2C", "B0 06 00", "B0 26 63"};
    QTest::newRow("program change in running status") << hex("C0 05 06") << QStringList {"C0 05", "C0 06"};
    QTest::newRow("new status replaces the running one")
        << hex("90 3C 40 3E 40 80 3C 00 3E 00") << QStringList {"90 3C 40", "90 3E 40", "80 3C 00", "80 3E 00"};
    QTest::newRow("several messages and a dump in one block")
        << hex("B0 07 64 F0 01 2D 03 11 F7 F8 C0 02")
        << QStringList {"B0 07 64", "F0 01 2D 03 11 F7", "F8", "C0 02"};
    // Real-time bytes come out as soon as they are read, ahead of the sysex they interrupt, and
    // the finished sysex no longer contains them.
    QTest::newRow("real-time bytes inside a sysex")
        << hex("F0 01 F8 2D FE 03 FA 11 F7") << QStringList {"F8", "FE", "FA", "F0 01 2D 03 11 F7"};
    QTest::newRow("real-time byte between data bytes")
        << hex("B0 63 F8 02 62 F8 2C") << QStringList {"F8", "B0 63 02", "F8", "B0 62 2C"};
    // The first sysex never reaches F7, so B0 discards it without output and then starts its own
    // message.
    QTest::newRow("status byte ends an unfinished sysex")
        << hex("F0 01 2D 03 11 22 B0 63 02 F0 01 2D 06 F7")
        << QStringList {"B0 63 02", "F0 01 2D 06 F7"};
    QTest::newRow("F0 ends an unfinished sysex") << hex("F0 43 10 F0 01 2D 06 F7") << QStringList {"F0 01 2D 06 F7"};
    // F2 takes two data bytes and clears running status, so 30 is dropped. F6 takes none, and the
    // 11 22 after it are dropped.
    QTest::newRow("system common ends a sysex and running status")
        << hex("F0 43 10 F2 10 20 30 B0 07 10 F6 11 22")
        << QStringList {"F2 10 20", "B0 07 10", "F6"};
    QTest::newRow("sysex ends running status") << hex("B0 07 10 F0 7E F7 11 22") << QStringList {"B0 07 10", "F0 7E F7"};
    // F4 and F5 are undefined. Their data bytes are dropped rather than read under B0's running
    // status.
    QTest::newRow("undefined system common is skipped with its data") << hex("B0 07 10 F4 11 22 F5 33")
                                                                     << QStringList {"B0 07 10"};
    QTest::newRow("data before any status") << hex("01 02 03 B0 07 10") << QStringList {"B0 07 10"};
    QTest::newRow("stray F7") << hex("F7 B0 07 10 F7 11 22") << QStringList {"B0 07 10"};
    // B0 63 is missing its second data byte, and the C0 status discards it.
    QTest::newRow("unfinished message is cut by the next")
        << hex("B0 63 C0 05") << QStringList {"C0 05"};
    QTest::newRow("empty sysex") << hex("F0 F7") << QStringList {"F0 F7"};
    QTest::newRow("nothing") << QByteArray() << QStringList();
}

void MidiByteStreamTest::messagesAreReadAsMidiDefinesThem()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, messages);
    MidiByteStream stream(Limit);
    QCOMPARE(parse(stream, {input}), messages);
    // Every row must leave no sysex open, including rows whose sysex was cut short.
    QCOMPARE(stream.pendingSysexSize(), 0);
}

void MidiByteStreamTest::sameMessagesHoweverTheBlocksAreCut_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("running status") << hex("B0 63 02 62 2C 06 00 26 63 C0 05 06");
    QTest::newRow("dump with clock and a controller") << hex("F0 01 2D 03 F8 11 22 F7 B0 07 64 F8");
    QTest::newRow("unfinished sysex then a dump") << hex("F0 01 2D 03 11 B0 63 02 F0 01 2D 03 22 F7");
}

void MidiByteStreamTest::sameMessagesHoweverTheBlocksAreCut()
{
    QFETCH(QByteArray, input);
    MidiByteStream whole(Limit);
    const QStringList expected = parse(whole, {input});
    // Guards against a row that would pass trivially by producing nothing in every split.
    QVERIFY(!expected.isEmpty());

    MidiByteStream single(Limit);
    QCOMPARE(parse(single, bytewise(input)), expected);
    // Tries every two-block split point, from 1 byte + rest to rest + 1 byte.
    for (qsizetype cut = 1; cut < input.size(); ++cut) {
        MidiByteStream split(Limit);
        QCOMPARE(parse(split, {input.left(cut), input.mid(cut)}), expected);
    }
}

void MidiByteStreamTest::sysexUpToTheLimitIsTakenALongerOneDroppedWhole()
{
    MidiByteStream stream(Limit);
    const QByteArray longest = char(0xF0) + QByteArray(Limit - 2, 0x11) + char(0xF7);
    QCOMPARE(parse(stream, {longest}).size(), 1);

    // 33 bytes, one more than Limit.
    const QByteArray tooLong = char(0xF0) + QByteArray(Limit - 1, 0x11) + char(0xF7);
    QList<QByteArray> blocks = bytewise(tooLong);
    // 1000 further data bytes are placed just before the closing F7. The loop feeds everything
    // except that F7 and checks that the buffered size never passes Limit.
    blocks.insert(blocks.size() - 1, QByteArray(1000, 0x22));
    for (const QByteArray &block : blocks.first(blocks.size() - 1)) {
        parse(stream, {block});
        QVERIFY(stream.pendingSysexSize() <= Limit);
    }
    // Its end and its left-over bytes make no message; the next one is taken.
    QCOMPARE(parse(stream, {hex("F7 33 44 F0 01 F7")}), QStringList {"F0 01 F7"});
}

void MidiByteStreamTest::resetForgetsRunningStatusAndOpenSysex()
{
    MidiByteStream stream(Limit);
    // Leaves B0 as running status and the sysex F0 01 02 open.
    parse(stream, {hex("B0 07 10 F0 01 02")});
    stream.reset();
    QCOMPARE(stream.pendingSysexSize(), 0);
    // Neither survives reset: 07 20 are not read as a B0 message, and 03 F7 do not close a sysex.
    QCOMPARE(parse(stream, {hex("07 20 03 F7")}), QStringList());
}

QTEST_GUILESS_MAIN(MidiByteStreamTest)
#include "tst_midi_byte_stream.moc"
