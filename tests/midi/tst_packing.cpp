/*
 * Checks the conversion between 1024 bytes of program data and the 1171 seven-bit bytes carried
 * inside a dump message, in both directions. Worked examples fix the exact byte layout, random
 * programs check that packing then unpacking returns the input, and length tests check that other
 * sizes give an empty result. Unpacking is always fed whole messages, framed here with a
 * program-dump or edit-buffer header and a closing F7, and the factory dump file checks real
 * programs and their names.
 */
#include "midi/protocol/SysexPacking.h"
#include "support/FactoryDumps.h"
#include "support/TestEnvironment.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Size of one program's data before packing.
constexpr int DataLength = 1024;
// 1024 = 146 groups of 7 plus 2 bytes; each full group packs to 8 bytes and the short one to 3, so
// 146 × 8 + 3 = 1171.
constexpr int PackedLength = 1171;

// Wraps packed bytes in a message the way the instrument frames them.
QByteArray programDump(const QByteArray &packed, int bank = 0, int program = 0)
{
    // Gives 4 + 2 + 1171 + 1 = 1178 bytes; bank and program are each cast to a single byte.
    return QByteArray::fromHex("F0012D02") + char(bank) + char(program) + packed + '\xF7';
}

QByteArray editBufferDump(const QByteArray &packed)
{
    // Gives 4 + 1171 + 1 = 1176 bytes, with no bank or program bytes.
    return QByteArray::fromHex("F0012D03") + packed + '\xF7';
}

QByteArray withBytes(QByteArray bytes, int at, const char *hex)
{
    // Overwrites in place, so the result keeps the input's length and the rest stays as it was.
    const QByteArray part = QByteArray::fromHex(hex);
    bytes.replace(at, part.size(), part);
    return bytes;
}

QByteArray nameField(const QByteArray &data)
{
    // The 20 bytes from offset 107 of unpacked data, read by the tests as the program name.
    return data.mid(107, 20);
}

}

class PackingTest : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("packed");
        const QByteArray zeroData(DataLength, '\0');
        const QByteArray zeroPacked(PackedLength, '\0');

        QTest::newRow("all zero") << zeroData << zeroPacked;
        // Every top bit set: each of the 146 groups becomes a 7F flag byte and seven 7F bytes
        // (1168 bytes), and the two-byte tail becomes 03, for its two flag bits, then 7F 7F.
        QTest::newRow("all FF") << QByteArray(DataLength, '\xFF')
                                << QByteArray(1168, '\x7F') + QByteArray::fromHex("037F7F");
        // 80 01 FF 00 7F 40 C3 has top bits at positions 0, 2 and 6, so the flag byte is 1 + 4 +
        // 64 = 0x45, followed by each byte's low seven bits 00 01 7F 00 7F 40 43.
        QTest::newRow("first group") << withBytes(zeroData, 0, "8001FF007F40C3")
                                     << withBytes(zeroPacked, 0, "4500017F007F4043");
        // Data offset 7 starts group 1, which lands at packed offset 8.
        QTest::newRow("second group") << withBytes(zeroData, 7, "8001FF007F40C3")
                                      << withBytes(zeroPacked, 8, "4500017F007F4043");
        // 1015 = 145 × 7 maps to 1160 = 145 × 8.
        QTest::newRow("last full group") << withBytes(zeroData, 1015, "8001FF007F40C3")
                                         << withBytes(zeroPacked, 1160, "4500017F007F4043");
        // The tail at 1022 = 146 × 7 packs at 1168; only 81 has a top bit, giving flag 01, then 01
        // 7F.
        QTest::newRow("short group 81 7F") << withBytes(zeroData, 1022, "817F")
                                           << withBytes(zeroPacked, 1168, "01017F");
        // Here the second byte carries the top bit, so the flag is 02, followed by 7F 00.
        QTest::newRow("short group 7F 80") << withBytes(zeroData, 1022, "7F80")
                                           << withBytes(zeroPacked, 1168, "027F00");
    }

    void workedExamples()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, packed);
        QCOMPARE(SysexPacking::PackData(data), packed);
        // Both framings must yield the same data, since only the header differs.
        QCOMPARE(SysexPacking::UnPackData(programDump(packed)), data);
        QCOMPARE(SysexPacking::UnPackData(editBufferDump(packed)), data);
    }

    void randomProgramsComeBackWhole()
    {
        // A fixed seed makes every run draw the same 200 programs, so a failure repeats.
        QRandomGenerator random(20240611);
        for (int n = 0; n < 200; ++n) {
            QByteArray data(DataLength, '\0');
            for (char &byte : data)
                byte = static_cast<char>(random.bounded(256));
            const QByteArray packed = SysexPacking::PackData(data);
            QCOMPARE(packed.size(), PackedLength);
            // No packed byte may have its top bit set, as the tests require of data inside a dump.
            for (const char byte : packed)
                QVERIFY(!(byte & 0x80));
            // Non-zero bank and program bytes must not change the unpacked data.
            QCOMPARE(SysexPacking::UnPackData(programDump(packed, 9, 99)), data);
            QCOMPARE(SysexPacking::UnPackData(editBufferDump(packed)), data);
        }
    }

    void packingRefusesWrongLengths_data()
    {
        QTest::addColumn<int>("length");
        // 1171, the packed size, is among the refused inputs.
        for (const int length : {0, 1, 1023, 1025, 1171, 2048})
            QTest::addRow("%d bytes", length) << length;
    }

    void packingRefusesWrongLengths()
    {
        QFETCH(int, length);
        QVERIFY(SysexPacking::PackData(QByteArray(length, '\x11')).isEmpty());
    }

    void unpackingRefusesWrongLengths_data()
    {
        QTest::addColumn<int>("length");
        // These sizes sit around the two dump sizes built above, 1176 and 1178, which are not in
        // the list.
        for (const int length : {0, 5, 1024, 1171, 1175, 1177, 1179})
            QTest::addRow("%d bytes", length) << length;
    }

    void unpackingRefusesWrongLengths()
    {
        QFETCH(int, length);
        QVERIFY(SysexPacking::UnPackData(QByteArray(length, '\x11')).isEmpty());
    }

    void onlyTheLengthDecidesWhereDataStarts()
    {
        const QByteArray packed = SysexPacking::PackData(QByteArray(DataLength, '\xA5'));
        const QByteArray expected = SysexPacking::UnPackData(programDump(packed, 0, 0));
        QCOMPARE(SysexPacking::UnPackData(programDump(packed, 7, 63)), expected);
        QByteArray foreignHeader = programDump(packed);
        // Clearing the four header bytes and the closing byte at 1177, the last of 1178, leaves
        // the result unchanged.
        foreignHeader.replace(0, 4, QByteArray::fromHex("00000000"));
        foreignHeader[1177] = 0;
        QCOMPARE(SysexPacking::UnPackData(foreignHeader), expected);
    }

    void strayTopBitsInDamagedDataAreIgnored()
    {
        QRandomGenerator random(7);
        QByteArray clean(PackedLength, '\0');
        for (char &byte : clean)
            byte = static_cast<char>(random.bounded(128));
        QByteArray damaged = clean;
        // Every third byte from 0 gains a top bit, which hits flag bytes and data bytes alike.
        for (qsizetype i = 0; i < damaged.size(); i += 3)
            damaged[i] = static_cast<char>(damaged[i] | 0x80);

        // Same result as the clean bytes, so top bits in packed bytes play no part in unpacking.
        const QByteArray data = SysexPacking::UnPackData(editBufferDump(damaged));
        QCOMPARE(data.size(), DataLength);
        QCOMPARE(data, SysexPacking::UnPackData(editBufferDump(clean)));
    }

    void factoryDumpsUnpackAndPackBack()
    {
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QList<QByteArray> dumps = FactoryDumps::read(path);
        QCOMPARE(dumps.size(), FactoryDumps::Count);
        for (qsizetype i = 0; i < dumps.size(); ++i) {
            const QByteArray data = SysexPacking::UnPackData(dumps[i]);
            QCOMPARE(data.size(), DataLength);
            // Every name byte must be printable ASCII, from space up to but not including 0x7F.
            for (const char c : nameField(data))
                QVERIFY2(c >= 0x20 && c < 0x7F, qPrintable(QStringLiteral("dump %1").arg(i)));
            // Repacking must give back the dump's bytes from offset 6, after the four header bytes
            // and the bank and program bytes.
            QCOMPARE(SysexPacking::PackData(data), dumps[i].mid(6, PackedLength));
        }
    }

    void factoryProgramNames_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("program");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("000") << 0 << 0 << QByteArray("Brassed Off         ");
        QTest::newRow("002") << 0 << 2 << QByteArray("Thick Low Brass     ");
        QTest::newRow("499") << 4 << 99 << QByteArray("String Keez         ");
    }

    void factoryProgramNames()
    {
        QFETCH(int, bank);
        QFETCH(int, program);
        QFETCH(QByteArray, name);
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QList<QByteArray> dumps = FactoryDumps::read(path);
        QCOMPARE(dumps.size(), FactoryDumps::Count);
        // Dumps are indexed bank × 100 + program, so row "499" is 4 × 100 + 99 = 499.
        QCOMPARE(nameField(SysexPacking::UnPackData(dumps[bank * 100 + program])), name);
    }
};

QTEST_GUILESS_MAIN(PackingTest)
#include "tst_packing.moc"
