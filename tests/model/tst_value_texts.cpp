/*
 * Checks the value texts of the parameter table: SndValDes turns a display format and a raw value
 * into the text shown for it. Some formats also read the current values of the LFO sync byte and
 * the two effect type bytes. Each data row carries those three values, and the test writes them
 * into ParV before asking for the text, so no row depends on an earlier one. Name lists are
 * checked at every entry and just past both ends, where the text must be empty. Further tests
 * check that the lists have no gaps, the effect captions, when a delay shows its sync rate, and
 * the short bank names.
 */
#include "model/ParameterTable.h"

#include <QTest>

using namespace ParameterTable;

namespace {

// Bytes of the table read by format 10 (61) and by the effect formats 420 to 423 (44 and 45);
// texts() sets all three on every row.
constexpr int LfoSyncByte = 61;
constexpr int EffectATypeByte = 44;
constexpr int EffectBTypeByte = 45;

// The current values some formats read from the table.
struct TableState {
    int lfoSync = 0;
    int effectAType = 0;
    int effectBType = 0;
};

// The row name carries every input, so rows with the same format and value but a different table
// state still get distinct names.
void addRow(int format, int value, const QString &text, TableState state = {})
{
    QTest::addRow("format %d value %d (sync %d, A %d, B %d)", format, value, state.lfoSync,
                  state.effectAType, state.effectBType)
        << format << value << state.lfoSync << state.effectAType << state.effectBType << text;
}

// Adds one row per name at its index, then the value equal to the list length and -1, both
// expecting empty text, so a format that reads past either end of its list fails.
void addNames(int format, const QStringList &names)
{
    for (int value = 0; value < names.size(); ++value)
        addRow(format, value, names[value]);
    addRow(format, static_cast<int>(names.size()), QString());
    addRow(format, -1, QString());
}

}

class ValueTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Load_Parameters(); }

    void texts_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("lfoSync");
        QTest::addColumn<int>("effectAType");
        QTest::addColumn<int>("effectBType");
        QTest::addColumn<QString>("text");

        addRow(0, 0, "0");
        addRow(0, 255, "255");
        // Format 0 prints any value as a plain number, negative values too.
        addRow(0, -5, "-5");

        addNames(2, {"Up", "Down", "Up + Down", "Random", "Assign"});
        addNames(3, {"1 Octave", "2 Octaves", "3 Octaves"});

        addRow(4, 3, "3");
        addRow(4, -2, "-2");
        // Format 4 prints -2 and 3 as numbers but gives nothing for 4.
        addRow(4, 4, QString());

        addNames(5, {"Half Note", "Quarter Note", "1/8 D", "1/8 Full", "1/8 Swing", "1/8 Triplet",
                     "1/16 Full", "1/16 Swing", "1/16 Triplet", "1/32"});

        addRow(6, 120, "120 bpm");
        addRow(6, 0, "0 bpm");

        // The destination list is long: check its ends and the names at the
        // boundaries of its sections.
        addRow(7, 0, "Off");
        addRow(7, 1, "Osc 1 Freq");
        addRow(7, 25, "Osc All Slop");
        addRow(7, 30, "Drive");
        addRow(7, 38, "Serial-Parallel");
        addRow(7, 40, "Pan");
        addRow(7, 43, "Feedback Tuning");
        addRow(7, 44, "Delay 1 Amount");
        addRow(7, 59, "Delay 4 Pan");
        addRow(7, 67, "LFO 4 Amount");
        addRow(7, 68, "F1 Env Amount");
        addRow(7, 78, "All Env Attack");
        addRow(7, 90, "All Env Release");
        addRow(7, 106, "Mod 16 Amount");
        addRow(7, 110, "Ext CV Out 4");
        addRow(7, 111, "Seq 1 Ch Out 1");
        addRow(7, 126, "Seq 1 Ch Out 16");
        addRow(7, 142, "Seq 2 Ch Out 16");
        addRow(7, 143, "Sequencer Note");
        addRow(7, 144, QString());
        addRow(7, -1, QString());

        addNames(9, {"FixRate", "FixTime", "FixRate A", "FixTime A"});

        // LFO rate: plain number unless the LFO sync switch is on.
        addRow(10, 200, "200", {.lfoSync = 0});
        addRow(10, 0, "0", {.lfoSync = 0});
        const TableState synced {.lfoSync = 1};
        // With sync on, the rate falls into bands: 13 and anything below read "32 Qtr", 14 starts
        // "16 Qtr", and 238 and above read "32nd Trip". Any nonzero sync value counts, as the row
        // with 127 shows.
        addRow(10, 200, "16th", synced);
        addRow(10, -3, "32 Qtr", synced);
        addRow(10, 0, "32 Qtr", synced);
        addRow(10, 13, "32 Qtr", synced);
        addRow(10, 14, "16 Qtr", synced);
        addRow(10, 69, "4 Qtr", synced);
        addRow(10, 70, "3 Qtr ", synced);
        addRow(10, 84, "3 Qtr ", synced);
        addRow(10, 85, "1/2 Note", synced);
        addRow(10, 97, "1/2 Note", synced);
        addRow(10, 98, "1 Qtr Dot", synced);
        addRow(10, 140, "8th  Dot", synced);
        addRow(10, 237, "32nd", synced);
        addRow(10, 238, "32nd Trip", synced);
        addRow(10, 255, "32nd Trip", synced);
        addRow(10, 200, "16th", {.lfoSync = 127});

        addNames(11, {"Triangle", "Sawtooth", "Rev. Saw", "Square", "Random"});
        addNames(12, {"OFF", "ON"});

        addRow(13, 0, "C0");
        // The octave is the value divided by 12 and the note name comes from the remainder: 61 is
        // 5 times 12 plus 1, so "C#5".
        addRow(13, 36, "C3");
        addRow(13, 60, "C5");
        addRow(13, 61, "C#5");
        addRow(13, 69, "A5");
        addRow(13, 127, "G10");
        addRow(13, -1, QString());

        addRow(14, 0, "Off");
        addRow(14, 5, "Sine");
        addRow(14, 6, "Tines");
        addRow(14, 17, "Meh");
        addRow(14, 18, "Super Tines");
        addRow(14, 26, "Super Shrll");
        addRow(14, 29, "SuperMeh");
        addRow(14, 32, "Violet Noise");
        addRow(14, 33, QString());
        addRow(14, -1, QString());

        addNames(15, {"Tines", "Mellow", "Church", "Muted", "Nasal", "Boing", "Gothic", "Ahhh",
                      "Shrill", "Ohhhh", "Buzzzz", "Meh"});

        addRow(16, 0, "OFF");
        // Multiples of 12 read as octaves, other values as semitones and 0 as "OFF"; 24 is the top
        // value.
        addRow(16, 1, "1 Semitones");
        addRow(16, 11, "11 Semitones");
        addRow(16, 12, "1 Octave");
        addRow(16, 13, "13 Semitones");
        addRow(16, 23, "23 Semitones");
        addRow(16, 24, "2 Octaves");
        addRow(16, 25, QString());
        addRow(16, -1, QString());

        addRow(17, 0, "Off");
        addRow(17, 9, "Flt 1 Env");
        addRow(17, 16, "Slider 1 Pos.");
        addRow(17, 21, "CC#2 Breath");
        addRow(17, 31, "Peak hold");
        addRow(17, 35, "CV Input 4");
        addRow(17, 36, "Seq Track 1");
        addRow(17, 51, "Seq Track 16");
        addRow(17, 52, QString());
        addRow(17, -1, QString());

        addNames(19, {"Low Note", "High Note", "Last Note", "Paraphonic"});

        // Format 20 prints the value plus one as a voice count up to 5, 6 is "Chord" and 7 is
        // empty; -1 is not cut off and reads "0 Voices".
        addRow(20, 0, "1 Voice");
        addRow(20, 1, "2 Voices");
        addRow(20, 5, "6 Voices");
        addRow(20, 6, "Chord");
        addRow(20, 7, QString());
        addRow(20, -1, "0 Voices");

        // Formats 21, 22 and 23 subtract 127, 50 and 64 from the value: 254 less 127 gives 127.
        addRow(21, 0, "-127");
        addRow(21, 127, "0");
        addRow(21, 254, "127");
        addRow(22, 0, "-50");
        addRow(22, 100, "50");
        addRow(23, 0, "-64");
        addRow(23, 127, "63");

        addNames(24, {"Keyboard", "Ext Audio", "CV 1", "CV 2", "CV 3", "CV 4"});

        // Format 25 splits 127 between two parts: P is the value and S is the rest, so 27 gives S
        // 100 and P 27.
        addRow(25, 27, "S: 100 P: 27");
        addRow(25, 0, "S: 127 P: 0");
        addRow(25, 127, "S: 0 P: 127");

        addNames(26, {"Flt 1", "Filt 2", " F1 + F2", "Osc Split"});
        addNames(27, {"Long", "Short"});
        addNames(28, {"Normal", "Step", "Play Once"});
        addNames(29, {"Sequencer", "Key", "Ext In", "CV 1", "CV 2", "CV 3", "CV 4"});
        addNames(30, {"Forward", "Reverse"});
        addNames(31, {"16 x 16", "32 x 8"});
        addNames(32, {"Low", "High", "Last", "Low Retrig", "High Retrig", "Last Retrig"});

        const QStringList effectA {"Off", "BB Delay", "D. Delay", "CHORUS", "PHASER 1", "PHASER 2",
                                   "PHASER 3", "RING MOD", "FLANGER 1", "FLANGER 2"};
        addNames(40, effectA);
        // The second effect list is the first plus four reverbs, 14 names in all.
        addNames(41, effectA + QStringList {"REV. HALL", "REV. ROOM", "REV. PLATE", "REV SPRING"});

        addNames(85, {"16th", "16th Dot", "8th Trip", "8th", "8th Dot", "Quarter T", "Quarter",
                      "Quarter Dot", "Half", "Half Dot", "Whole"});

        // Effect parameters: the first is always a number; the second is a
        // switch for the ring modulator of its own section only.
        const TableState ringModA {.effectAType = 7};
        const TableState ringModB {.effectBType = 7};
        // Formats 420 and 422 stay numbers even with the ring modulator on.
        addRow(420, 200, "200", ringModA);
        addRow(422, 200, "200", ringModB);
        addRow(421, 0, "0");
        addRow(421, 64, "64", {.effectAType = 1});
        // When its own section uses the ring modulator, values of 0 or less read OFF and 1 or more
        // read ON; 421 follows only effect A's type and 423 only effect B's.
        addRow(421, 0, "OFF", ringModA);
        addRow(421, -4, "OFF", ringModA);
        addRow(421, 1, "ON", ringModA);
        addRow(421, 127, "ON", ringModA);
        addRow(421, 1, "1", ringModB);
        addRow(423, 64, "64", {.effectBType = 12});
        addRow(423, 0, "OFF", ringModB);
        addRow(423, 1, "ON", ringModB);
        addRow(423, 1, "1", ringModA);

        // None of these formats has texts, so both 0 and 1 give an empty string.
        for (int format : {1, 8, 18, 33, 39, 42, 84, 86, 419, 424, 999, -1}) {
            addRow(format, 0, QString());
            addRow(format, 1, QString());
        }
    }

    void texts()
    {
        QFETCH(int, format);
        QFETCH(int, value);
        QFETCH(int, lfoSync);
        QFETCH(int, effectAType);
        QFETCH(int, effectBType);
        QFETCH(QString, text);

        // Written before SndValDes because the formats read the table at call time.
        ParV(LfoSyncByte).xValue = lfoSync;
        ParV(EffectATypeByte).xValue = effectAType;
        ParV(EffectBTypeByte).xValue = effectBType;
        QCOMPARE(SndValDes(format, value), text);
    }

    // The value menu of a format offers the values from 0 up to the first
    // empty text, so a gap in a list would cut its menu short.
    void listsHaveNoGaps_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("entries");

        // Each pair is a format and its list length, matching the rows above: format 7 has 144
        // entries, ending at 143 "Sequencer Note".
        const std::pair<int, int> lists[] {
            {2, 5}, {3, 3}, {5, 10}, {7, 144}, {9, 4}, {11, 5}, {12, 2}, {14, 33}, {15, 12},
            {16, 25}, {17, 52}, {19, 4}, {20, 7}, {24, 6}, {26, 4}, {27, 2}, {28, 3}, {29, 7},
            {30, 2}, {31, 2}, {32, 6}, {40, 10}, {41, 14}, {85, 11},
        };
        for (const auto &[format, entries] : lists)
            QTest::addRow("format %d", format) << format << entries;
    }

    void listsHaveNoGaps()
    {
        QFETCH(int, format);
        QFETCH(int, entries);

        int count = 0;
        // Counts values from 0 up to the first empty text; the cap of 1000 ends the loop if a
        // format never returns empty.
        while (count < 1000 && !SndValDes(format, count).isEmpty())
            ++count;
        QCOMPARE(count, entries);
    }

    void effectCaptions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");

        const QString rate = "RATE";
        const QString depth = "DEPTH";
        QTest::newRow("off") << 0 << "PARAM 1" << "PARAM 2";
        QTest::newRow("BB delay") << 1 << "DELAY TIME" << "FEEDBACK";
        QTest::newRow("digital delay") << 2 << "DELAY TIME" << "FEEDBACK";
        // Types 3 to 6, 8 and 9 share the rate and depth captions; 7, the ring modulator, sits
        // between them.
        for (int type : {3, 4, 5, 6, 8, 9})
            QTest::addRow("modulation %d", type) << type << rate << depth;
        QTest::newRow("ring mod") << 7 << "FREQ" << "PITCH T.";
        for (int type : {10, 11, 12})
            QTest::addRow("reverb %d", type) << type << "REV. TIME" << "EARLY REFL";
        QTest::newRow("spring") << 13 << "DELAY" << "TONE";
        // Types outside 0 to 13 give empty captions.
        QTest::newRow("past the list") << 14 << QString() << QString();
        QTest::newRow("negative") << -1 << QString() << QString();
    }

    void effectCaptions()
    {
        QFETCH(int, type);
        QFETCH(QString, first);
        QFETCH(QString, second);

        const EffectParameterCaptions captions = EffectCaptions(type);
        QCOMPARE(captions.first, first);
        QCOMPARE(captions.second, second);
    }

    void syncRateReplacesFirstParameterOnlyForDelays_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sync");
        QTest::addColumn<bool>("showsSyncRate");

        // The first parameter is replaced only for types 0, 1 and 2, and only while sync is set;
        // chorus and spring never show it, even when synced.
        QTest::newRow("off, synced") << 0 << 1 << true;
        QTest::newRow("BB delay, synced") << 1 << 1 << true;
        QTest::newRow("digital delay, synced") << 2 << 1 << true;
        QTest::newRow("digital delay, free") << 2 << 0 << false;
        QTest::newRow("chorus, synced") << 3 << 1 << false;
        QTest::newRow("spring, synced") << 13 << 1 << false;
    }

    void syncRateReplacesFirstParameterOnlyForDelays()
    {
        QFETCH(int, type);
        QFETCH(int, sync);
        QFETCH(bool, showsSyncRate);

        QCOMPARE(EffectShowsSyncRate(type, sync), showsSyncRate);
    }

    void shortBankNames()
    {
        // Banks 0 to 4 take the U prefix and banks 5 to 9 the F prefix, followed by the bank
        // number.
        QCOMPARE(Get_Bank_Name_sp(0), QStringLiteral("U- 0"));
        QCOMPARE(Get_Bank_Name_sp(4), QStringLiteral("U- 4"));
        QCOMPARE(Get_Bank_Name_sp(5), QStringLiteral("F- 5"));
        QCOMPARE(Get_Bank_Name_sp(9), QStringLiteral("F- 9"));
    }
};

QTEST_GUILESS_MAIN(ValueTextsTest)
#include "tst_value_texts.moc"
