/*
 * Checks Program, a fixed-size byte buffer with accessors that read and write named fields inside
 * it. The tests cover name padding and cutting, category reads and writes, the exact-size rule for
 * SetData and OK, copies that share no bytes, and the arpeggiator/sequencer switch. They also
 * cover the status texts, the clock-division table and its change callback, tolerance of a
 * too-short buffer, and INITIALIZE. initTestCase installs the core hooks, loads the parameter
 * table and fills category titles 0 and 12, which Category() then reads. The helpers build a
 * zero-filled full-size program, optionally with one byte set.
 */
#include "core/CoreHooks.h"
#include "files/core/ProgramLibrary.h"
#include "model/ParameterTable.h"
#include "model/Program.h"

#include <QTest>

namespace {

Program blankProgram()
{
    Program program;
    // A zero-filled buffer of exactly Program::Size is accepted, so every test starts from a
    // full-size program.
    program.SetData(QByteArray(Program::Size, '\0'));
    return program;
}

Program programWithByte(int byte, int value)
{
    Program program = blankProgram();
    program.setByte(byte, value);
    return program;
}

}

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CoreHooks::install();
        ParameterTable::Load_Parameters();
        // Only these two titles are filled in, so only categories 0 and 12 have known labels in
        // these tests.
        ProgramLibrary::CategoryTitles[0] = QStringLiteral("- Not Assigned -");
        ProgramLibrary::CategoryTitles[12] = QStringLiteral("Brass");
    }

    void nameIsTwentyBytesWithTrailingBlanks()
    {
        Program program = blankProgram();
        program.SetNameA(QStringLiteral("PAD"));
        // Three letters plus 17 blanks make the 20 stored characters, and byte 126, the last name
        // byte, holds a blank (32).
        QCOMPARE(program.Name(), QStringLiteral("PAD") + QString(17, QLatin1Char(' ')));
        QCOMPARE(program.byteAt(126), 32);
        QCOMPARE(program.byteAt(127), 0); // the byte after the name is left alone
    }

    void setNameAPadsAndCuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString() << QString(20, QLatin1Char(' '));
        QTest::newRow("exactly 20") << QStringLiteral("ABCDEFGHIJKLMNOPQRST") << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        QTest::newRow("25 characters") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")
                                       << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        // One byte per character: a long accented name never leaves half a character.
        QTest::newRow("accented") << QString::fromUtf8("Crème Brûlée Pad Élan Extra")
                                  << QString::fromUtf8("Crème Brûlée Pad Éla");
    }

    void setNameAPadsAndCuts()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        Program program = blankProgram();
        program.SetNameA(text);
        QCOMPARE(program.Name(), stored);
        // Writing a name of any length never grows or shrinks the buffer.
        QCOMPARE(program.Data.size(), Program::Size);
    }

    // Reading a category never changes the program: a byte that names no
    // category shows as not assigned and stays as stored.
    void categoryOutOfRangeReadsAsNotAssigned_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("name");
        QTest::newRow("12") << 12 << 12 << "Brass";
        // Stored values from 26 up read as category 0. SetCat accepts 25, so valid categories run
        // from 0 to 25.
        QTest::newRow("26") << 26 << 0 << "- Not Assigned -";
        QTest::newRow("30") << 30 << 0 << "- Not Assigned -";
        QTest::newRow("200") << 200 << 0 << "- Not Assigned -";
        QTest::newRow("255") << 255 << 0 << "- Not Assigned -";
    }

    void categoryOutOfRangeReadsAsNotAssigned()
    {
        QFETCH(int, stored);
        QFETCH(int, category);
        QFETCH(QString, name);
        const Program program = programWithByte(Program::CategoryByte, stored);
        QCOMPARE(program.Cat(), category);
        QCOMPARE(program.Category(), name);
        // The out-of-range byte is reported as 0 but stays as stored.
        QCOMPARE(program.byteAt(Program::CategoryByte), stored);
    }

    void setCatKeepsOnlyValidCategories_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("25") << 25 << 25;
        QTest::newRow("26") << 26 << 0;
        QTest::newRow("255") << 255 << 0;
        QTest::newRow("negative") << -1 << 0;
    }

    void setCatKeepsOnlyValidCategories()
    {
        QFETCH(int, given);
        QFETCH(int, stored);
        // Starting from 7 shows that an invalid category stores 0 rather than leaving the old
        // value in place.
        Program program = programWithByte(Program::CategoryByte, 7);
        program.SetCat(given);
        QCOMPARE(program.byteAt(Program::CategoryByte), stored);
    }

    void categoryNamesTheLabel()
    {
        Program program = blankProgram();
        program.SetCat(12);
        QCOMPARE(program.Category(), QStringLiteral("Brass"));
    }

    void okOnlyForWholePrograms()
    {
        Program fresh;
        // A default Program has an empty buffer, and OK needs exactly Program::Size bytes, so 1023
        // fails as well.
        QVERIFY(!fresh.OK());
        QVERIFY(fresh.Data.isEmpty());
        Program shortProgram;
        shortProgram.Data = QByteArray(1023, '\0');
        QVERIFY(!shortProgram.OK());
        QVERIFY(blankProgram().OK());
    }

    void setDataRefusesAnythingButAWholeProgram_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << 0;
        QTest::newRow("1023") << 1023;
        QTest::newRow("1025") << 1025;
        // 1178 is the size of the packed bank dump built in the section paste tests.
        QTest::newRow("a packed dump") << 1178;
    }

    void setDataRefusesAnythingButAWholeProgram()
    {
        QFETCH(int, length);
        Program program = programWithByte(5, 77);
        QVERIFY(!program.SetData(QByteArray(length, '\x11')));
        // A refused buffer leaves the previous data untouched, with byte 5 still 77.
        QCOMPARE(program.Data.size(), Program::Size);
        QCOMPARE(program.byteAt(5), 77);
    }

    void setDataTakesACopy()
    {
        QByteArray buffer(Program::Size, '\0');
        Program program;
        QVERIFY(program.SetData(buffer));
        buffer[3] = 9;
        // Changing the caller's buffer after SetData must not reach the program's bytes.
        QCOMPARE(program.byteAt(3), 0);
    }

    void copiesNeverShareTheirBytes()
    {
        Program source = programWithByte(10, 40);
        source.setByte(127, 5);  // unused bytes travel with the program
        source.setByte(1000, 6);
        Program copy;
        copy.CopyFrom(source);
        QCOMPARE(copy.Data, source.Data);
        source.setByte(10, 41);
        QCOMPARE(copy.byteAt(10), 40);
        copy.setByte(11, 1);
        QCOMPARE(source.byteAt(11), 0);

        // GetData hands out a buffer whose changes do not reach the program.
        QByteArray data = copy.GetData();
        data[10] = 99;
        QCOMPARE(copy.byteAt(10), 40);
    }

    void arpeggiatorAndSequencerSwitch()
    {
        Program program = blankProgram();
        // One byte serves both modes: TurnOn_Arp writes 1 there and TurnOn_Seq writes 0.
        program.TurnOn_Arp();
        QVERIFY(program.Arp_ON());
        QCOMPARE(program.byteAt(Program::ArpOnByte), 1);
        program.TurnOn_Seq();
        QVERIFY(!program.Arp_ON());
        QCOMPARE(program.byteAt(Program::ArpOnByte), 0);
    }

    void unisonFollowsByte84()
    {
        QVERIFY(!programWithByte(Program::UnisonByte, 0).is_Unison());
        QVERIFY(programWithByte(Program::UnisonByte, 1).is_Unison());
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("tempo 30") << 87 << 30 << "Arp_Tempo" << "30 BPM";
        QTest::newRow("tempo 250") << 87 << 250 << "Arp_Tempo" << "250 BPM";
        QTest::newRow("arp mode") << 89 << 2 << "Arp_Mode" << "Mode: Up + Down";
        QTest::newRow("clock division") << 92 << 8 << "Arp_ClockDiv" << " : 1/16 Triplet";
        QTest::newRow("route") << 85 << 3 << "Filter_Route" << "Route: Osc Split";
        // A route value without a text leaves just the "Route: " prefix.
        QTest::newRow("route without text") << 85 << 6 << "Filter_Route" << "Route: ";
        QTest::newRow("mix") << 86 << 2 << "Filter_SerParMix" << "Mix: S: 125 P: 2";
    }

    void statusTexts()
    {
        QFETCH(int, byte);
        QFETCH(int, value);
        QFETCH(QString, which);
        QFETCH(QString, text);
        const Program program = programWithByte(byte, value);
        // Picks the accessor named in the row's "which" column, with Filter_SerParMix as the
        // fallback.
        const QString shown = which == "Arp_Tempo"      ? program.Arp_Tempo()
                              : which == "Arp_Mode"     ? program.Arp_Mode()
                              : which == "Arp_ClockDiv" ? program.Arp_ClockDiv()
                              : which == "Filter_Route" ? program.Filter_Route()
                                                        : program.Filter_SerParMix();
        QCOMPARE(shown, text);
    }

    void clockDivider_data()
    {
        QTest::addColumn<int>("division");
        QTest::addColumn<int>("clocks");
        // Clocks per division 0 to 9; every division from 10 up falls back to 6.
        const int clocks[] = {48, 24, 18, 12, 12, 8, 6, 6, 4, 3};
        for (int division = 0; division < 10; ++division)
            QTest::addRow("%d", division) << division << clocks[division];
        QTest::newRow("10") << 10 << 6;
        QTest::newRow("12") << 12 << 6;
        QTest::newRow("255") << 255 << 6;
    }

    void clockDivider()
    {
        QFETCH(int, division);
        QFETCH(int, clocks);
        Program program = programWithByte(Program::ClockDivisionByte, division);
        QCOMPARE(program.getClockDivider(), clocks);
        // Both getters map a division to the same clock count.
        QCOMPARE(program.getClockDivider_px(), clocks);
    }

    void clockDividerPxReportsOnlyAChangedDivision()
    {
        int calls = 0;
        // getClockDivider_px compares the division byte with mClockDev_A, calls the static
        // callback only when they differ, and then stores the new value. It starts at division 0
        // with no call, moves to 3 with one call, then stays quiet.
        Program::clockDivisionChanged = [&calls] { ++calls; };
        Program program = programWithByte(Program::ClockDivisionByte, 0);
        program.getClockDivider_px();
        QCOMPARE(calls, 0);
        program.setByte(Program::ClockDivisionByte, 3);
        QCOMPARE(program.getClockDivider_px(), 12);
        QCOMPARE(calls, 1);
        QCOMPARE(program.mClockDev_A, 3);
        program.getClockDivider_px();
        QCOMPARE(calls, 1);
        // getClockDivider neither reports nor remembers.
        program.setByte(Program::ClockDivisionByte, 9);
        program.getClockDivider();
        QCOMPARE(program.mClockDev_A, 3);
        QCOMPARE(calls, 1);
        // Cleared because the lambda holds a reference to the local calls; it must not outlive
        // this slot.
        Program::clockDivisionChanged = nullptr;
        program.getClockDivider_px(); // without a listener it only remembers
        QCOMPARE(program.mClockDev_A, 9);
    }

    void shortBufferIsToleratedByEveryOperation()
    {
        Program program;
        // 50 bytes is too short for the name, category and arpeggiator bytes. Writes are skipped,
        // reads give an empty name, category 0 and arpeggiator off, and the divider reads as
        // division 0, 48 clocks.
        program.Data = QByteArray(50, '\0');
        program.SetNameA(QStringLiteral("Nothing to write"));
        program.SetCat(4);
        program.TurnOn_Arp();
        QCOMPARE(program.Data, QByteArray(50, '\0'));
        QVERIFY(program.Name().isEmpty());
        QCOMPARE(program.Cat(), 0);
        QVERIFY(!program.Arp_ON());
        QCOMPARE(program.getClockDivider(), 48);
    }

    void initializeLoadsTheInitProgram()
    {
        Program program = programWithByte(0, 3);
        program.INITIALIZE();
        QVERIFY(program.OK());
        QCOMPARE(program.Name(), QStringLiteral("Basic Program       "));
        QCOMPARE(program.Cat(), 0);
        Program other;
        other.INITIALIZE();
        program.setByte(0, 59);
        // INITIALIZE gives each program its own buffer, so a change to one does not show in the
        // other.
        QVERIFY(other.byteAt(0) != 59); // each program has its own copy
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
