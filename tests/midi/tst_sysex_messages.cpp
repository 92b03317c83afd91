/*
 * Checks the bytes of the messages built by ProgramDumps and SysexMessages: program and
 * edit-buffer dumps, dump requests, 16-character names and the hex text from Display_Excl. It also
 * checks that SysexPacking::UnPackData gives back the data that was packed. Most tests run from
 * QTest data tables. The last one rebuilds every dump of a factory file and compares byte for
 * byte.
 */
#include "midi/protocol/ProgramDumps.h"
#include "midi/protocol/SysexMessages.h"
#include "midi/protocol/SysexPacking.h"
#include "model/Program.h"
#include "support/FactoryDumps.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

QByteArray sampleData()
{
    // i * 37 wraps when cast to char, so many bytes have the top bit set, which packing must
    // clear; i = 4 gives 148, 0x94.
    QByteArray data(1024, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 37);
    return data;
}

// Every byte between F0 and F7 must be a 7-bit data byte.
bool onlyDataBytesInside(const QByteArray &message)
{
    // Skips the first and last byte, F0 and F7.
    for (qsizetype i = 1; i + 1 < message.size(); ++i) {
        if (message[i] & 0x80)
            return false;
    }
    return true;
}

}

class SysexMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void programDump_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("program");
        QTest::addColumn<QByteArray>("start");
        // Header F0 01 2D 02, then bank and program: bank 3, program 42 give 03 2A.
        QTest::newRow("bank 3 program 42") << 3 << 42 << QByteArray::fromHex("F0012D02032A");
        QTest::newRow("first slot") << 0 << 0 << QByteArray::fromHex("F0012D020000");
        QTest::newRow("last slot") << 9 << 99 << QByteArray::fromHex("F0012D020963");
    }

    void programDump()
    {
        QFETCH(int, bank);
        QFETCH(int, program);
        QFETCH(QByteArray, start);
        Program source;
        source.Data = sampleData();

        const QByteArray dump = ProgramDumps::Format_Program(source, bank, program);
        // 6 header bytes, 1171 packed bytes for the 1024 data bytes, and F7 make 1178.
        QCOMPARE(dump.size(), 1178);
        QCOMPARE(dump.left(6), start);
        QCOMPARE(dump.mid(6, 1171), SysexPacking::PackData(source.Data));
        QCOMPARE(dump.back(), '\xF7');
        QVERIFY(onlyDataBytesInside(dump));
        // UnPackData is given the whole dump, header and F7 included, and must return the 1024
        // bytes.
        QCOMPARE(SysexPacking::UnPackData(dump), source.Data);
    }

    void editBufferDump()
    {
        Program source;
        source.Data = sampleData();

        const QByteArray dump = ProgramDumps::Format_Program_Edit(source);
        // The edit form has a 4-byte header with no slot, so 4 + 1171 + 1 = 1176.
        QCOMPARE(dump.size(), 1176);
        QCOMPARE(dump.left(4), QByteArray::fromHex("F0012D03"));
        QCOMPARE(dump.mid(4, 1171), SysexPacking::PackData(source.Data));
        QCOMPARE(dump.back(), '\xF7');
        QVERIFY(onlyDataBytesInside(dump));
        QCOMPARE(SysexPacking::UnPackData(dump), source.Data);
    }

    void dataOfWrongLengthGivesDumpWithoutDataPart()
    {
        // 1000 bytes is not the 1024 a program takes, so only the header and F7 are built: 7 bytes
        // for a program dump, 5 for the edit buffer.
        const QByteArray shortData(1000, '\x01');
        QCOMPARE(ProgramDumps::Format_Program(shortData, 2, 5), QByteArray::fromHex("F0012D020205F7"));
        QCOMPARE(ProgramDumps::Format_Program_Edit(shortData), QByteArray::fromHex("F0012D03F7"));
    }

    void requests_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("program");
        QTest::addColumn<QByteArray>("message");
        // Type 5 carries bank and program, types 6 and 14 carry neither, and the unknown type 7
        // gives an empty message.
        QTest::newRow("program 542") << 5 << 5 << 42 << QByteArray::fromHex("F0012D05052AF7");
        QTest::newRow("program 000") << 5 << 0 << 0 << QByteArray::fromHex("F0012D050000F7");
        QTest::newRow("edit buffer") << 6 << 3 << 7 << QByteArray::fromHex("F0012D06F7");
        QTest::newRow("global") << 14 << 9 << 99 << QByteArray::fromHex("F0012D0EF7");
        QTest::newRow("unknown type") << 7 << 1 << 1 << QByteArray();
    }

    void requests()
    {
        QFETCH(int, type);
        QFETCH(int, bank);
        QFETCH(int, program);
        QFETCH(QByteArray, message);
        QCOMPARE(SysexMessages::RequestMessage(type, bank, program), message);
    }

    void formatName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // Names are padded with spaces to 16 characters; a longer name keeps its last 16, so the
        // 20-character row loses "Thic".
        QTest::newRow("short") << "Pad" << "Pad             ";
        QTest::newRow("empty") << "" << QString(16, QLatin1Char(' '));
        QTest::newRow("exactly 16") << "Sixteen chars ok" << "Sixteen chars ok";
        QTest::newRow("program name of 20") << "Thick Low Brass Pad!" << "k Low Brass Pad!";
    }

    void formatName()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(SysexMessages::Format_Name(text), name);
    }

    void displayExcl_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Bytes appear in uppercase hex without leading zeros, separated by single spaces: 0x0A
        // shows as A.
        QTest::newRow("short dump") << QByteArray::fromHex("F0012D030AF7") << "F0 1 2D 3 A F7";
        QTest::newRow("request") << QByteArray::fromHex("F0012D06F7") << "F0 1 2D 6 F7";
        QTest::newRow("single zero") << QByteArray(1, '\0') << "0";
        QTest::newRow("top values") << QByteArray::fromHex("7F80FF10") << "7F 80 FF 10";
        QTest::newRow("nothing") << QByteArray() << "";
    }

    void displayExcl()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(SysexMessages::Display_Excl(bytes), text);
    }

    void factoryDumpsRebuildExactly()
    {
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QList<QByteArray> dumps = FactoryDumps::read(path);
        // The file must yield exactly FactoryDumps::Count dumps.
        QCOMPARE(dumps.size(), FactoryDumps::Count);
        for (qsizetype i = 0; i < dumps.size(); ++i) {
            const QByteArray &dump = dumps[i];
            const int bank = dump[4];
            const int program = dump[5];
            // Dumps come in slot order: dump i belongs to bank i / 100 and program i % 100, so
            // dump 342 is bank 3, program 42.
            QCOMPARE(bank, int(i / 100));
            QCOMPARE(program, int(i % 100));
            const QByteArray data = SysexPacking::UnPackData(dump);
            QCOMPARE(ProgramDumps::Format_Program(data, bank, program), dump);
            // The edit-buffer form is the edit header followed by the program dump from byte 6 on,
            // that is, the same packed data and F7.
            QCOMPARE(ProgramDumps::Format_Program_Edit(data),
                     QByteArray::fromHex("F0012D03") + dump.mid(6));
        }
    }
};

QTEST_GUILESS_MAIN(SysexMessagesTest)
#include "tst_sysex_messages.moc"
