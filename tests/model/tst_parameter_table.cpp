/*
 * Pins down the table that Load_Parameters builds: one entry per program byte with caption, group,
 * range, control kind, display format, NRPN number, layout rectangle and visibility. ParV(byte)
 * returns an entry and PAMP(nrpn) maps a received number back to its byte. The tests check sample
 * rows, the fields derived for the 768 sequencer bytes, group membership and names, and which
 * bytes may share or lack an NRPN number. Load_Parameters must run before any slot reads the
 * table.
 */
#include "model/ParameterTable.h"

#include <QSet>
#include <QTest>

using namespace ParameterTable;

class ParameterTableTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Load_Parameters(); }

    void entriesCarryTheirRow_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("nrpn");
        QTest::addColumn<QRect>("rect"); // top already 16 pixels above the layout's
        QTest::addColumn<bool>("visible");

        auto row = [](int byte, const char *caption, int group, int min, int max, int kind, int format, int nrpn,
                      QRect rect, bool visible) {
            QTest::addRow("byte %d", byte) << byte << QString::fromLatin1(caption) << group << min << max << kind
                                            << format << nrpn << rect << visible;
        };
        // A default-constructed QRect is the expected layout for bytes that have no control on
        // screen.
        const QRect none;
        row(0, "FREQUENCY", 1, 0, 60, 3, 13, 0, {12, 24, 73, 65}, true);
        row(2, "FINE", 2, 0, 254, 3, 21, 6, {88, 24, 65, 65}, true);
        row(17, "P. B. RANGE", 15, 0, 12, 0, 16, 31, {86, 55, 84, 34}, true);
        row(20, "RESONANCE", 11, 0, 255, 3, 0, 46, {83, 24, 75, 65}, true);
        row(21, "KEYBOARD", 11, 0, 2, 102, 12, 47, {304, 28, 65, 40}, true);
        row(24, "RESONANCE ", 10, 0, 255, 3, 0, 50, {83, 24, 75, 65}, true);
        row(26, "VELOCITY", 10, 0, 1, 101, 0, 52, {232, 34, 65, 36}, true);
        row(44, "TYPE", 6, 0, 9, 0, 40, 119, {16, 56, 71, 32}, true);
        row(45, "TYPE", 13, 0, 13, 0, 41, 127, {16, 56, 71, 32}, true);
        row(51, "PARAM 1", 13, 0, 255, 3, 422, 129, {192, 24, 65, 65}, true);
        row(52, "PARAM 2", 6, 0, 127, 3, 421, 122, {264, 24, 65, 65}, true);
        row(56, "SYNC RATE", 6, 0, 10, 3, 85, 124, {192, 24, 65, 65}, false);
        row(57, "SYNC RATE", 13, 0, 10, 3, 85, 132, {192, 24, 65, 65}, false);
        row(59, "FREQUENCY", 7, 0, 255, 3, 10, 88, {12, 24, 73, 65}, true);
        row(61, "SYNC", 7, 0, 1, 101, 12, 91, {86, 34, 40, 36}, true);
        row(73, "LP", 8, 0, 1, 103, 12, 112, {296, 28, 24, 24}, true);
        row(86, "KEY MODE", 15, 0, 5, 0, 32, 158, {86, 19, 84, 34}, true);
        row(87, "BPM", 17, 30, 250, 3, 6, 167, {16, 24, 60, 65}, true);
        row(92, "TIME SIG", 17, 0, 9, 0, 5, 163, {78, 32, 90, 36}, true);
        // Reserved bytes are expected to have zeroed fields, group 0 and no control; their
        // captions vary, down to "--" and an empty string.
        row(47, "---V_OSC_UNUSED_2", 0, 0, 0, 0, 0, 0, none, false);
        row(60, "---FREQ EXT SYN_1", 0, 0, 0, 0, 0, 0, none, false);
        row(93, "--", 0, 0, 0, 0, 0, 0, none, false);
        row(105, "---M_SOUND_VERSION", 0, 0, 0, 0, 0, 0, none, false);
        row(106, "Category", 101, 0, 127, 0, 0, 0, none, false);
        // The name characters allow values 20 to 127 and carry NRPN numbers 343 to 362, the same
        // numbers as sequencer bytes 215 to 234.
        row(107, "Name Char 1", 100, 20, 127, 0, 0, 343, none, false);
        row(126, "Name Char 20", 100, 20, 127, 0, 0, 362, none, false);
        row(127, "", 0, 0, 0, 0, 0, 0, none, false);
        // Sequencer rows all sit at x 1000, one 30-pixel row per step, so the top is 24 + 30 *
        // (step - 1). For example, step 24 gives 714 and step 64 gives 1914. Velocity rows reuse
        // their step's top.
        row(128, "Seq Step 1 Note 1", 22, 0, 255, -1, 0, 256, {1000, 24, 100, 30}, true);
        row(191, "Seq Step 64 Note 1", 22, 0, 255, -1, 0, 319, {1000, 1914, 100, 30}, true);
        row(192, "Seq Step 1 Vel 1", 22, 0, 255, -1, 0, 320, {1000, 24, 100, 30}, true);
        row(215, "Seq Step 24 Vel 1", 22, 0, 255, -1, 0, 343, {1000, 714, 100, 30}, true);
        // Byte 650 is offset 522 from byte 128. That gives 522 / 128 = 4, so the caption says 5,
        // and 522 % 128 = 10 lands in the note half, at step 11. The top is 24 + 10 * 30 = 324 and
        // the NRPN is 650 + 128 = 778.
        row(650, "Seq Step 11 Note 5", 22, 0, 255, -1, 0, 778, {1000, 324, 100, 30}, true);
        row(895, "Seq Step 64 Vel 6", 22, 0, 255, -1, 0, 1023, {1000, 1914, 100, 30}, true);
        row(896, "---SEQ_UNUSED_1", 0, 0, 0, 0, 0, 0, none, false);
        row(1023, "---SEQ_UNUSED_1", 0, 0, 0, 0, 0, 0, none, false);
    }

    void entriesCarryTheirRow()
    {
        QFETCH(int, byte);
        const ParameterEntry &entry = ParV(byte);
        // Each entry records its own byte in xIndex, and a freshly loaded table holds xValue 0.
        QCOMPARE(entry.xIndex, byte);
        QTEST(entry.Caption, "caption");
        QTEST(entry.Group, "group");
        QTEST(entry.Min, "min");
        QTEST(entry.Max, "max");
        QTEST(entry.CntType, "kind");
        QTEST(entry.Param, "format");
        QTEST(entry.NRPN, "nrpn");
        QTEST(QRect(entry.Left, entry.Top, entry.Width, entry.Height), "rect");
        QTEST(entry.Visible, "visible");
        QCOMPARE(entry.xValue, 0);
    }

    void sequencerEntriesKnowTheirTrackAndStep()
    {
        for (int byte = 128; byte < 896; ++byte) {
            const ParameterEntry &entry = ParV(byte);
            // The offset from byte 128 splits into track (offset / 128), note or velocity half
            // (offset % 128 / 64) and step (offset % 64). The NRPN is the byte plus 128, which
            // spans 256 to 1023.
            const int offset = byte - 128;
            QCOMPARE(entry.seq_Note, offset / 128);
            QCOMPARE(entry.seq_mode, offset % 128 / 64);
            QCOMPARE(entry.seq_index, offset % 64);
            QCOMPARE(entry.NRPN, byte + 128);
            QCOMPARE(entry.Caption, QStringLiteral("Seq Step %1 %2 %3")
                                        .arg(entry.seq_index + 1)
                                        .arg(entry.seq_mode ? "Vel" : "Note")
                                        .arg(entry.seq_Note + 1));
        }
    }

    void receivedNrpnFindsItsByte_data()
    {
        QTest::addColumn<int>("nrpn");
        QTest::addColumn<int>("byte");
        // PAMP also returns 0 for numbers no byte uses, so byte 0, whose own NRPN is 0, cannot be
        // told apart from an unknown number.
        QTest::newRow("0 is oscillator 1 frequency") << 0 << 0;
        QTest::newRow("tempo") << 167 << 87;
        QTest::newRow("LFO sync") << 91 << 61;
        QTest::newRow("first sequencer step") << 256 << 128;
        QTest::newRow("last velocity") << 1023 << 895;
        QTest::newRow("unused 12") << 12 << 0;
        QTest::newRow("unused 44") << 44 << 0;
        QTest::newRow("unused 166") << 166 << 0;
        QTest::newRow("unused 168") << 168 << 0;
        QTest::newRow("unused 255") << 255 << 0;
        // Shared with the name characters: the sequencer velocities win.
        for (int nrpn = 343; nrpn <= 362; ++nrpn)
            QTest::addRow("shared %d", nrpn) << nrpn << nrpn - 128;
    }

    void receivedNrpnFindsItsByte()
    {
        QFETCH(int, nrpn);
        QTEST(PAMP(nrpn), "byte");
    }

    void groupsHoldTheirBytes_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("bytes");
        // Builds the inclusive list first..last; for example, range(61, 69) gives nine bytes.
        auto range = [](int first, int last) {
            QList<int> list;
            for (int b = first; b <= last; ++b)
                list << b;
            return list;
        };
        QTest::newRow("1") << 1 << "OSCILLATOR 1" << QList<int> {0, 3, 5, 11, 18};
        QTest::newRow("2") << 2 << "OSCILLATOR 2" << QList<int> {1, 2, 4, 6, 12, 13};
        QTest::newRow("3") << 3 << "AMPLIFIER ENVELOPE" << QList<int> {31, 36, 38, 40, 42, 43};
        QTest::newRow("4") << 4 << "MIXER" << QList<int> {7, 8, 9, 10};
        QTest::newRow("5") << 5 << "DISTORT" << QList<int> {58};
        QTest::newRow("6") << 6 << "EFFECT A" << QList<int> {44, 46, 48, 50, 52, 54, 56};
        QTest::newRow("7") << 7 << "LOW FREQUENCY OSCILLATORS" << QList<int> {59} + range(61, 69);
        QTest::newRow("8") << 8 << "AFTERTOUCH" << range(70, 76);
        QTest::newRow("9") << 9 << "POLY MOD" << range(77, 83);
        QTest::newRow("10") << 10 << "HIGH PASS FILTER" << QList<int> {23, 24, 25, 26, 30};
        QTest::newRow("11") << 11 << "LOW PASS FILTER" << QList<int> {19, 20, 21, 22, 29};
        QTest::newRow("12") << 12 << "FILTER ENVELOPE" << QList<int> {35, 37, 39, 41};
        QTest::newRow("13") << 13 << "EFFECT B" << QList<int> {45, 49, 51, 53, 55, 57};
        QTest::newRow("14") << 14 << "GLIDE" << QList<int> {14, 15, 16};
        QTest::newRow("15") << 15 << "MISCELLANEOUS" << QList<int> {17, 27, 28, 86};
        QTest::newRow("16") << 16 << "UNISON" << QList<int> {84, 85};
        QTest::newRow("17") << 17 << "CLOCK" << QList<int> {87, 92};
        // Only bytes 0 to 127 are scanned, so the sequencer steps, whose entries carry group 22,
        // never show up here. Groups 18, 20, 22 and 30 therefore come out empty.
        QTest::newRow("18") << 18 << "SEQUENCER" << QList<int> {};
        QTest::newRow("19") << 19 << "ARPEGGIATOR" << QList<int> {89, 90, 91};
        // Group 0 holds 20 reserved bytes with no name, including byte 127 after the name.
        QTest::newRow("0 reserved") << 0 << ""
                                    << QList<int> {32, 33, 34, 47, 60, 88} + range(93, 105) + QList<int> {127};
        QTest::newRow("100 name") << 100 << "" << range(107, 126);
        QTest::newRow("101 category") << 101 << "" << QList<int> {106};
        QTest::newRow("20") << 20 << "" << QList<int> {};
        QTest::newRow("22") << 22 << "" << QList<int> {};
        QTest::newRow("30") << 30 << "" << QList<int> {};
    }

    void groupsHoldTheirBytes()
    {
        QFETCH(int, group);
        QFETCH(QList<int>, bytes);
        QList<int> found;
        for (int byte = 0; byte < 128; ++byte)
            if (ParV(byte).Group == group)
                found << byte;
        QCOMPARE(found, bytes);
        QTEST(GrpName(group), "name");
        // The short group name must be empty exactly where the long one is.
        QCOMPARE(GrpNameS(group).isEmpty(), GrpName(group).isEmpty());
    }

    void nrpnNumbersAreUniqueWhereTheyMustBe()
    {
        QSet<int> editedNrpns;
        QList<int> withoutNrpn;
        // Every NRPN must fall inside the table, which also keeps PAMP lookups in range.
        for (int byte = 0; byte < ParameterCount; ++byte) {
            const ParameterEntry &entry = ParV(byte);
            QVERIFY2(entry.NRPN >= 0 && entry.NRPN < ParameterCount, qPrintable(QString::number(byte)));
            // Groups 1 to 19 are the editor sections. Their bytes lie at or below 92 and their
            // numbers at or below 167, and all are shown except the two SYNC RATE bytes, 56 and
            // 57.
            if (entry.Group >= 1 && entry.Group <= 19) {
                QVERIFY(byte <= 92);
                QVERIFY(entry.NRPN <= 167);
                editedNrpns << entry.NRPN;
                QCOMPARE(entry.Visible, byte != 56 && byte != 57);
            }
            if (entry.NRPN == 0)
                withoutNrpn << byte;
        }
        // The group lists in groupsHoldTheirBytes_data add up to 87 bytes in groups 1 to 19, so 87
        // distinct numbers means no two edited bytes share an NRPN.
        QCOMPARE(editedNrpns.size(), 87);
        // Byte 0 is the one byte whose real number is 0. The other 149 bytes with 0, such as the
        // reserved bytes, the category and the 128 bytes from 896 on, must all stay hidden.
        QCOMPARE(withoutNrpn.size(), 150);
        QCOMPARE(withoutNrpn.first(), 0);
        for (int byte : withoutNrpn.mid(1))
            QVERIFY2(!ParV(byte).Visible, qPrintable(QString::number(byte)));
    }

    void everyEditedNrpnLeadsBackToItsByte()
    {
        // Starts at byte 1 because 0 is the "no number" value. Name characters are skipped because
        // their numbers lead back to sequencer velocity bytes, as receivedNrpnFindsItsByte shows.
        for (int byte = 1; byte < ParameterCount; ++byte) {
            const int nrpn = ParV(byte).NRPN;
            if (nrpn != 0 && (byte < 107 || byte > 126))
                QCOMPARE(PAMP(nrpn), byte);
        }
    }
};

QTEST_GUILESS_MAIN(ParameterTableTest)
#include "tst_parameter_table.moc"
