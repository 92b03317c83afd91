/*
 * Checks the sound generator's row table, its Mix, Morph, Mutate and Random offspring, the morph
 * steps, per-row exclusion, settings files, the chooser menus and the morph graph. Each test
 * builds a fresh SoundGenerator and feeds it parent bytes built by the helpers below. It then
 * reads results from the shared offspring slots or from MorphStepStore, and init clears both so no
 * result leaks between tests. A row maps to one program byte through GenPar_Inx, and that byte's
 * range comes from the parameter table loaded once in initTestCase. Exclusions, the seed and the
 * morph parents are set on the engine before generateKids or Morph_Function runs.
 */
#include "app/core/SharedState.h"
#include "generator/core/GeneratorChooser.h"
#include "generator/core/MorphStepStore.h"
#include "generator/core/SoundGenerator.h"
#include "model/ParameterTable.h"
#include "model/Program.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

using ParameterTable::ParV;

// Fixed value returned by SeedSource, so two generateKids runs with the same parents must give the
// same kids.
constexpr int FixedSeed = 4711;

// A sound row whose byte's range starts at 0 and reaches at least 100.
int wideRow(const SoundGenerator &engine)
{
    // Scans rows 0 to GenUsablePar_Count inclusive, so only sound rows, never name characters. A
    // range from 0 to at least 100 lets the morph tests put 0, 99 or 100 there without clamping
    // changing them.
    for (int row = 0; row <= engine.GenUsablePar_Count; ++row) {
        const auto &entry = ParV(engine.GenPar_Inx[row]);
        if (entry.Min == 0 && entry.Max >= 100)
            return row;
    }
    // -1 when no row qualifies, which morphKind catches with QVERIFY before indexing GenPar_Inx.
    return -1;
}

// A whole program of one byte value. Values above 127 wrap to a negative char but keep their bit
// pattern, so filled(255) stores 0xFF in every byte.
QByteArray filled(int value)
{
    return QByteArray(Program::Size, char(value));
}

// Every byte in its parameter's range, differing between the two parents where it can.
QByteArray parentBytes(bool low)
{
    QByteArray data(Program::Size, '\0');
    // Covers every byte, named or not, so untouched bytes also get Min or Max. On bytes where Min
    // equals Max the two parents agree.
    for (int byte = 0; byte < Program::Size; ++byte) {
        const auto &entry = ParV(byte);
        data[byte] = char(low ? entry.Min : entry.Max);
    }
    return data;
}

// Excludes every row, name characters included, except keptRow. Passing true to set_ParFilter
// excludes a row, as isExcluded shows in settingsAreReadOncePerRun.
void excludeAllBut(SoundGenerator &engine, int keptRow)
{
    for (int row = 0; row <= engine.GenPar_Count; ++row)
        engine.set_ParFilter(row, row != keptRow);
}

// Bytes that no row names; rowsNameEachByteOnceAndLeaveTheRestAlone checks they are disjoint from
// GenPar_Inx and that together they cover the program. Counted: 7 single bytes plus 14 from 93 to
// 106 make 21, and 107 named bytes plus 21 fill the first 128 bytes. Everything from 128 up to
// Program::Size is added as well.
QSet<int> untouchedBytes()
{
    QSet<int> bytes{32, 33, 34, 47, 60, 88, 127};
    for (int byte = 93; byte <= 106; ++byte)
        bytes.insert(byte);
    for (int byte = 128; byte < Program::Size; ++byte)
        bytes.insert(byte);
    return bytes;
}

// Copies each offspring's data in slot order, with an empty array for a null slot, so comparisons
// never dereference a missing kid.
QList<QByteArray> kidData()
{
    QList<QByteArray> kids;
    for (const ProgramRef &kid : SharedState::GeneratorOffspring)
        kids.append(kid ? kid->Data : QByteArray());
    return kids;
}

}

class GeneratorEngineTest : public QObject {
    Q_OBJECT
private slots:
    // ParV reads this table, so it must be loaded before any test or helper runs.
    void initTestCase() { ParameterTable::Load_Parameters(); }

    // Clears the shared offspring slots and the morph store before each test. This way null checks
    // such as Morphers[101] or GeneratorOffspring[0] see only what the current test produced.
    void init()
    {
        SharedState::GeneratorOffspring.fill(nullptr);
        MorphStepStore::reset();
    }

    // Pins the row-to-name, row-to-byte and row-to-group mappings at the boundaries: the first
    // row, the last sound row 86, and the name-character rows 87 to 106. Those name rows map to
    // bytes 107 to 126 in group 100. Names are compared character for character, double blanks
    // included.
    void rowTable_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("group");
        QTest::newRow("first") << 0 << "Osc 1 Frequency" << 0 << 1;
        QTest::newRow("keyboard in group 1") << 8 << "Keyboard" << 12 << 1;
        QTest::newRow("double blank") << 15 << "Env VCA  amount" << 31 << 3;
        QTest::newRow("high pass resonance") << 22 << "High Pass  Resonance" << 24 << 10;
        QTest::newRow("distortion") << 48 << "Distortion Amount" << 58 << 5;
        QTest::newRow("lfo high pass") << 60 << "LFO High Pass  On/Off" << 68 << 7;
        QTest::newRow("pitch bend") << 76 << "PB Wheel RangeE" << 17 << 15;
        QTest::newRow("last sound row") << 86 << "Unison Mode" << 85 << 16;
        QTest::newRow("first name char") << 87 << "Name Char. 1" << 107 << 100;
        QTest::newRow("last name char") << 106 << "Name Char. 20" << 126 << 100;
    }

    void rowTable()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(int, byte);
        QFETCH(int, group);
        SoundGenerator engine;
        // GenPar_Count is the last row index, so with 107 descriptions the rows run 0 to 106. Rows
        // past GenUsablePar_Count, which is 86, are the 20 name characters.
        QCOMPARE(engine.GenPar_Count, 106);
        QCOMPARE(engine.GenUsablePar_Count, 86);
        QCOMPARE(engine.GenPar_Desc.size(), 107);
        QCOMPARE(engine.GenPar_Desc[row], name);
        QCOMPARE(engine.GenPar_Inx[row], byte);
        QCOMPARE(engine.GenPar_Group[row], group);
    }

    void rowsNameEachByteOnceAndLeaveTheRestAlone()
    {
        SoundGenerator engine;
        QSet<int> named;
        // A duplicate byte in GenPar_Inx would collapse in the set and drop its size below 107.
        for (int byte : engine.GenPar_Inx)
            named.insert(byte);
        QCOMPARE(named.size(), 107);
        const QSet<int> untouched = untouchedBytes();
        QVERIFY(!named.intersects(untouched));
        // With no overlap, the equal sum shows that named and untouched bytes split the whole
        // program between them.
        QCOMPARE(named.size() + untouched.size(), Program::Size);
    }

    // Morph kids between two values on a wide row, with exact outputs pinned. Neighbouring kids
    // can share a value: going from 10 to 0, kids 1 and 9 both give 9. Some kids land one below
    // their index: going from 0 to 99, kid 27 gives 26 and kid 54 gives 53. Any change to the step
    // arithmetic or its rounding shows up here.
    void morphKind_data()
    {
        QTest::addColumn<int>("valueA");
        QTest::addColumn<int>("valueB");
        QTest::addColumn<int>("kid");
        QTest::addColumn<int>("expected");
        QTest::newRow("10 to 0, kid 0") << 10 << 0 << 0 << 10;
        QTest::newRow("10 to 0, kid 1") << 10 << 0 << 1 << 9;
        QTest::newRow("10 to 0, kid 9") << 10 << 0 << 9 << 9;
        QTest::newRow("10 to 0, kid 10") << 10 << 0 << 10 << 8;
        QTest::newRow("10 to 0, kid 19") << 10 << 0 << 19 << 8;
        QTest::newRow("10 to 0, kid 90") << 10 << 0 << 90 << 0;
        QTest::newRow("10 to 0, kid 99") << 10 << 0 << 99 << 0;
        QTest::newRow("0 to 99, kid 1") << 0 << 99 << 1 << 1;
        QTest::newRow("0 to 99, kid 26") << 0 << 99 << 26 << 26;
        QTest::newRow("0 to 99, kid 27") << 0 << 99 << 27 << 26;
        QTest::newRow("0 to 99, kid 28") << 0 << 99 << 28 << 28;
        QTest::newRow("0 to 99, kid 54") << 0 << 99 << 54 << 53;
        QTest::newRow("0 to 99, kid 59") << 0 << 99 << 59 << 58;
        QTest::newRow("0 to 99, kid 60") << 0 << 99 << 60 << 60;
        QTest::newRow("0 to 99, kid 99") << 0 << 99 << 99 << 99;
    }

    void morphKind()
    {
        QFETCH(int, valueA);
        QFETCH(int, valueB);
        QFETCH(int, kid);
        QFETCH(int, expected);
        SoundGenerator engine;
        const int row = wideRow(engine);
        QVERIFY(row >= 0);
        const int byte = engine.GenPar_Inx[row];
        // Every other byte is 0 in both parents, so only the chosen row differs.
        QByteArray a = filled(0);
        QByteArray b = filled(0);
        a[byte] = char(valueA);
        b[byte] = char(valueB);
        // generateKids takes the parents as byte arrays and writes each kid into
        // SharedState::GeneratorOffspring.
        engine.generateKids(SoundGenerator::Morph, a, b);
        // The kid index selects the morph position; in the 10-to-0 rows kid 0 keeps valueA.
        QCOMPARE(SharedState::GeneratorOffspring[kid]->byteAt(byte), expected);
    }

    // Generate_Program takes the parents by bank and program from SharedState::BankPrograms, here
    // slots [3][7] and [5][1]. It gives the same values as morphKind's 0-to-99 rows: kid 27 is 26
    // and kid 99 is 99.
    void morphKindFromTheBankStore()
    {
        SoundGenerator engine;
        const int byte = engine.GenPar_Inx[wideRow(engine)];
        auto a = std::make_shared<Program>();
        auto b = std::make_shared<Program>();
        a->Data = filled(0);
        b->Data = filled(0);
        b->setByte(byte, 99);
        SharedState::BankPrograms[3][7] = a;
        SharedState::BankPrograms[5][1] = b;
        engine.Generate_Program(SoundGenerator::Morph, 3, 7, 5, 1);
        QCOMPARE(SharedState::GeneratorOffspring[27]->byteAt(byte), 26);
        QCOMPARE(SharedState::GeneratorOffspring[99]->byteAt(byte), 99);
        // The bank store is shared state that init does not clear, so these slots are emptied here
        // for later tests.
        SharedState::BankPrograms[3][7].reset();
        SharedState::BankPrograms[5][1].reset();
    }

    // An empty bank slot, or bank 11 with program indices -1 and 100, makes Generate_Program write
    // no offspring, so slot 0 stays null from init.
    void missingParentChangesNothing()
    {
        SoundGenerator engine;
        SharedState::BankPrograms[2][2].reset();
        engine.Generate_Program(SoundGenerator::Mix, 2, 2, 2, 2);
        engine.Generate_Program(SoundGenerator::Mix, 11, 0, -1, 100);
        QVERIFY(!SharedState::GeneratorOffspring[0]);
    }

    // Morphing one row from 0 to 100 makes each step's value equal its step number, except steps
    // 29, 57 and 58, which come out one lower.
    void morphFunction_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("expected");
        for (int step : {0, 1, 28, 30, 56, 59, 99, 100})
            QTest::addRow("step %d", step) << step << step;
        QTest::newRow("step 29") << 29 << 28;
        QTest::newRow("step 57") << 57 << 56;
        QTest::newRow("step 58") << 58 << 57;
    }

    void morphFunction()
    {
        QFETCH(int, step);
        QFETCH(int, expected);
        SoundGenerator engine;
        const int byte = engine.GenPar_Inx[wideRow(engine)];
        engine.MOM_D12.Data = filled(0);
        engine.DAD_D12.Data = filled(0);
        engine.DAD_D12.setByte(byte, 100);
        engine.Morph_Function();
        // Morph steps are read from MorphStepStore::Morphers, not from the offspring slots.
        QCOMPARE(MorphStepStore::Morphers[step]->byteAt(byte), expected);
        // Slots stop at step 100, so the slot after it stays null.
        QVERIFY(!MorphStepStore::Morphers[101]);
    }

    // Step 0 equals the first parent throughout. Step 100 takes the second parent on every
    // included row, and the first parent on excluded row 48 and on every untouched byte, so
    // untouched bytes never morph.
    void morphEndsAreTheTwoPrograms()
    {
        SoundGenerator engine;
        engine.MOM_D12.Data = parentBytes(true);
        engine.DAD_D12.Data = parentBytes(false);
        // Row 48 is Distortion Amount, which lives at byte 58.
        const int excluded = 48;
        engine.set_ParFilter(excluded, true);
        engine.Morph_Function();
        QCOMPARE(MorphStepStore::Morphers[0]->Data, engine.MOM_D12.Data);
        const Program &last = *MorphStepStore::Morphers[100];
        for (int row = 0; row <= engine.GenPar_Count; ++row) {
            const int byte = engine.GenPar_Inx[row];
            const Program &source = row == excluded ? engine.MOM_D12 : engine.DAD_D12;
            QCOMPARE(last.byteAt(byte), source.byteAt(byte));
        }
        for (int byte : untouchedBytes())
            QCOMPARE(last.byteAt(byte), engine.MOM_D12.byteAt(byte));
    }

    // One data row per generator kind; kidsTakeOnlyWhatTheirKindAllows reuses these rows.
    void everyRowExcludedCopiesTheFirstParent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("mix") << int(SoundGenerator::Mix);
        QTest::newRow("morph") << int(SoundGenerator::Morph);
        QTest::newRow("mutate") << int(SoundGenerator::Mutate);
        QTest::newRow("random") << int(SoundGenerator::Random);
    }

    void everyRowExcludedCopiesTheFirstParent()
    {
        QFETCH(int, kind);
        SoundGenerator engine;
        // Excludes every row, name characters included.
        for (int row = 0; row <= engine.GenPar_Count; ++row)
            engine.set_ParFilter(row, true);
        // Out-of-range values too: excluded rows are never clamped.
        const QByteArray a = filled(250);
        // The second parent holds the range minimums, not a's 250s, so any kid byte taken from it
        // fails the comparison.
        engine.generateKids(kind, a, parentBytes(true));
        for (const QByteArray &kid : kidData())
            QCOMPARE(kid, a);
        // Morph_Function reads MOM_D12 and DAD_D12 rather than arguments, so the same parents are
        // set there, and every morph step must equal a.
        engine.MOM_D12.Data = a;
        engine.DAD_D12.Data = parentBytes(true);
        engine.Morph_Function();
        for (int step = 0; step < SoundGenerator::MorphSteps; ++step)
            QCOMPARE(MorphStepStore::Morphers[step]->Data, a);
    }

    void kidsTakeOnlyWhatTheirKindAllows_data() { everyRowExcludedCopiesTheFirstParent_data(); }

    void kidsTakeOnlyWhatTheirKindAllows()
    {
        QFETCH(int, kind);
        SoundGenerator engine;
        // A fixed seed, so the second generateKids at the end must reproduce the first run's kids
        // exactly.
        engine.SeedSource = [] { return std::uint64_t(FixedSeed); };
        QByteArray a = parentBytes(true);
        const QByteArray b = parentBytes(false);
        // Untouched bytes get byte*7, truncated to char, a recognisable pattern that every kid
        // must copy from a.
        for (int byte : untouchedBytes())
            a[byte] = char(byte * 7);
        engine.generateKids(kind, a, b);
        const QList<QByteArray> first = kidData();
        QSet<int> seenFromB;
        for (const QByteArray &kid : first) {
            for (int byte : untouchedBytes())
                QCOMPARE(kid[byte], a[byte]);
            for (int row = 0; row <= engine.GenPar_Count; ++row) {
                const int byte = engine.GenPar_Inx[row];
                // Read as unsigned so values above 127 compare correctly with the table's Min and
                // Max.
                const int value = static_cast<unsigned char>(kid[byte]);
                const auto &entry = ParV(byte);
                QVERIFY(value >= entry.Min && value <= entry.Max);
                // Mix and Mutate may only take a whole value from one parent or the other; Morph
                // and Random are only range-checked here.
                if (kind == SoundGenerator::Mix || kind == SoundGenerator::Mutate) {
                    QVERIFY(kid[byte] == a[byte] || kid[byte] == b[byte]);
                    if (a[byte] != b[byte] && kid[byte] == b[byte])
                        seenFromB.insert(byte);
                }
            }
        }
        // More than 50 distinct bytes taken from b across all kids shows the second parent really
        // contributes, rather than a being copied.
        if (kind == SoundGenerator::Mix || kind == SoundGenerator::Mutate)
            QVERIFY(seenFromB.size() > 50);
        engine.generateKids(kind, a, b);
        QCOMPARE(kidData(), first);
    }

    // Every byte is 255, above every range. Excluded row 0 keeps 255 in every kid, while included
    // row 48 is clamped to its Max, so clamping applies only to rows that take part.
    void valuesAboveTheRangeAreClampedOnIncludedRows()
    {
        SoundGenerator engine;
        const int excluded = 0;
        const int included = 48;
        engine.set_ParFilter(excluded, true);
        const QByteArray a = filled(255);
        engine.generateKids(SoundGenerator::Mix, a, a);
        for (const QByteArray &kid : kidData()) {
            QCOMPARE(static_cast<unsigned char>(kid[engine.GenPar_Inx[excluded]]), 255);
            QCOMPARE(static_cast<unsigned char>(kid[engine.GenPar_Inx[included]]),
                     ParV(engine.GenPar_Inx[included]).Max);
        }
    }

    // With identical parents, Mutate kids equal the parent byte for byte.
    void sameParentGivesIdenticalKids()
    {
        SoundGenerator engine;
        const QByteArray a = parentBytes(false);
        engine.generateKids(SoundGenerator::Mutate, a, a);
        for (const QByteArray &kid : kidData())
            QCOMPARE(kid, a);
    }

    // The preferences folder lies under home.path(). Saving on SoundGenChannel writes
    // soundGen.prfn, equal to settingsBlock(), and saving on channel 5 adds no other file. Loading
    // SoundMorphChannel then fails because its file was never written.
    void settingsRoundTrip()
    {
        TestEnvironment::TemporaryHome home;
        SoundGenerator saved;
        saved.set_ParFilter(0, true);
        saved.set_ParFilter(106, true);
        saved.set_ButFilter(3, true);
        saved.set_ButFilter(100, true);
        saved.GF_PADSET[0] = 'P';
        saved.GF_PADSET[99] = char(200);
        saved.File_Save_Instance(SoundGenerator::SoundGenChannel);
        saved.File_Save_Instance(5);
        const QDir folder(home.path() + QStringLiteral("/preferences"));
        const QByteArray file = TestEnvironment::fileBytes(folder.filePath(QStringLiteral("soundGen.prfn")));
        // 2100 bytes: the filter block from 0, box settings from 1000 and 100 pad bytes from 2000,
        // as the block-size rows of shortAndLongSettingsBlocks trace.
        QCOMPARE(file.size(), 2100);
        QCOMPARE(file, saved.settingsBlock());
        QCOMPARE(folder.entryList(QDir::Files), QStringList({QStringLiteral("soundGen.prfn")}));

        SoundGenerator loaded;
        QVERIFY(!loaded.File_Load_Instance(SoundGenerator::SoundMorphChannel));
        QVERIFY(loaded.File_Load_Instance(SoundGenerator::SoundGenChannel));
        QCOMPARE(loaded.GF_FILTER, saved.GF_FILTER);
        QCOMPARE(loaded.GF_BUTSET, saved.GF_BUTSET);
        QCOMPARE(loaded.GF_PADSET, saved.GF_PADSET);
    }

    // saveSettingsIfLoaded writes nothing until settings have been loaded. loadSettingsOnce
    // returns false when the file is missing but still sets Pref_Loaded, so the following save
    // writes the file. A second loadSettingsOnce on the same engine returns false and keeps
    // changes made in memory, here the cleared exclusion of row 5.
    void settingsAreReadOncePerRun()
    {
        TestEnvironment::TemporaryHome home;
        SoundGenerator engine;
        engine.saveSettingsIfLoaded(SoundGenerator::SoundMorphChannel);
        QVERIFY(!QFileInfo::exists(home.path() + QStringLiteral("/preferences/soundMorph.prfn")));
        QVERIFY(!engine.loadSettingsOnce(SoundGenerator::SoundMorphChannel));
        QVERIFY(engine.Pref_Loaded);
        engine.set_ParFilter(5, true);
        engine.saveSettingsIfLoaded(SoundGenerator::SoundMorphChannel);

        SoundGenerator next;
        QVERIFY(next.loadSettingsOnce(SoundGenerator::SoundMorphChannel));
        QVERIFY(next.isExcluded(5));
        next.set_ParFilter(5, false);
        QVERIFY(!next.loadSettingsOnce(SoundGenerator::SoundMorphChannel));
        QVERIFY(!next.isExcluded(5));
    }

    // The block size decides how much is read. Under 1000 bytes nothing is taken and false is
    // returned. From 1000 the first 107 filter bytes are read, box bytes start at 1000 (1050 gives
    // 50) up to 121, and pad bytes start at 2000 (2050 gives 50) up to 100. Longer blocks read the
    // same as 2100.
    void shortAndLongSettingsBlocks_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("filterBytes");
        QTest::addColumn<int>("boxBytes");
        QTest::addColumn<int>("padBytes");
        QTest::newRow("empty") << 0 << false << 0 << 0 << 0;
        QTest::newRow("999") << 999 << false << 0 << 0 << 0;
        QTest::newRow("1000") << 1000 << true << 107 << 0 << 0;
        QTest::newRow("1050") << 1050 << true << 107 << 50 << 0;
        QTest::newRow("2050") << 2050 << true << 107 << 121 << 50;
        QTest::newRow("2100") << 2100 << true << 107 << 121 << 100;
        QTest::newRow("3000") << 3000 << true << 107 << 121 << 100;
    }

    void shortAndLongSettingsBlocks()
    {
        QFETCH(int, size);
        QFETCH(bool, read);
        QFETCH(int, filterBytes);
        QFETCH(int, boxBytes);
        QFETCH(int, padBytes);
        SoundGenerator engine;
        // Prefilled with 2, so counting 1s shows exactly which bytes the block overwrote.
        engine.GF_FILTER.fill(char(2));
        engine.GF_BUTSET.fill(char(2));
        engine.GF_PADSET.fill(char(2));
        QCOMPARE(engine.loadSettings(QByteArray(size, char(1))), read);
        const auto countOf = [](const QByteArray &block, char value) { return int(block.count(value)); };
        QCOMPARE(countOf(engine.GF_FILTER, 1), filterBytes);
        QCOMPARE(countOf(engine.GF_BUTSET, 1), boxBytes);
        QCOMPARE(countOf(engine.GF_PADSET, 1), padBytes);
        // The array sizes stay fixed whatever the block length.
        QCOMPARE(engine.GF_FILTER.size(), 1000);
        QCOMPARE(engine.GF_PADSET.size(), 100);
    }

    // 18 submenus hold 87 items, one per sound row 0 to 86; the distortion menu at index 9 holds
    // only row 48.
    void chooserGroupsAndTheirRows()
    {
        SoundGenerator engine;
        const QList<GeneratorChooser::Submenu> menus = GeneratorChooser::submenus(engine);
        QCOMPARE(menus.size(), 18);
        QStringList titles;
        int items = 0;
        for (const auto &menu : menus) {
            titles.append(menu.title);
            items += int(menu.items.size());
        }
        QCOMPARE(titles,
                 QStringList({"OSCILLATOR 1", "OSCILLATOR 2", "MIXER", "AMPLIFIER ENVELOPE", "FILTER ENVELOPE",
                              "HIGH PASS FILTER", "LOW PASS FILTER", "EFFECT A", "EFFECT B", "DISTORTION", "GLIDE",
                              "LOW FREQUENCY OSCILLATORS", "AFTERTOUCH", "POLY MOD", "MISCELLANEOUS", "CLOCK",
                              "ARPEGGIATOR", "UNISON"}));
        QCOMPARE(items, 87);
        QStringList first;
        for (const auto &item : menus[0].items)
            first.append(item.text);
        QCOMPARE(first, QStringList({"Osc 1 Frequency", "Osc 1 Shape", "Osc 1 Pulse Width", "Osc Sync", "Keyboard",
                                     "Osc 2 Low Frequency", "Slop Amount"}));
        QCOMPARE(menus[9].items.size(), 1);
        QCOMPARE(menus[9].items[0].row, 48);
    }

    // With one included row, mh_Par_End is 0, the last plotted index. Two included rows give
    // mh_Par_End 1 and an mh_Spacer equal to the full mh_Width of 607. Plotted values follow row
    // order: 255 on the row whose range passes 127 appears as 127, while 100 on a 0-to-127 row
    // stays 100.
    void graphPlotsRowsThatTakePart()
    {
        SoundGenerator engine;
        engine.mh_Width = 607;
        engine.MOM_D12.Data = filled(0);
        engine.DAD_D12.Data = filled(0);
        engine.Morph_Function();
        excludeAllBut(engine, 0);
        engine.plotStep(0);
        QCOMPARE(engine.mh_Par_End, 0);
        // Exactly two rows: one whose range is above 127 and one within 0-127.
        int wide = -1;
        int narrow = -1;
        for (int row = 0; row <= engine.GenUsablePar_Count; ++row) {
            const int max = ParV(engine.GenPar_Inx[row]).Max;
            if (max > 127 && wide < 0)
                wide = row;
            if (max == 127 && narrow < 0)
                narrow = row;
        }
        QVERIFY(wide >= 0 && narrow >= 0);
        excludeAllBut(engine, wide);
        engine.set_ParFilter(narrow, false);
        // These bytes are set after Morph_Function, yet plotStep(0) reports them.
        engine.MOM_D12.setByte(engine.GenPar_Inx[wide], 255);
        engine.MOM_D12.setByte(engine.GenPar_Inx[narrow], 100);
        engine.plotStep(0);
        QCOMPARE(engine.mh_Par_End, 1);
        QCOMPARE(engine.mh_Spacer, 607.0f);
        QCOMPARE(engine.mh_Par_MA, QList<int>({wide < narrow ? 127 : 100, wide < narrow ? 100 : 127}));
    }

    // With 0 as the first argument, set_MOMDAD leaves the 100-byte record all zero. With 9 it
    // stores a name cut to 60 characters plus the six numbers, which the getters read back, and
    // byte 99 holds the 9. set_MOMDAD_name replaces just the name.
    void parentPairRecord()
    {
        SoundGenerator engine;
        engine.set_MOMDAD(0, QStringLiteral("ignored"), 1, 2, 3, 4, 5, 6);
        QCOMPARE(engine.GF_MOMDAD, QByteArray(100, '\0'));
        engine.set_MOMDAD(9, QString(70, QLatin1Char('x')), 1, 2, 3, 4, 5, 6);
        QCOMPARE(engine.get_MOMDAD_name(), QString(60, QLatin1Char('x')));
        QCOMPARE(engine.get_MOMDAD_BN_mom(), 1);
        QCOMPARE(engine.get_MOMDAD_PR_dad(), 4);
        QCOMPARE(engine.get_MOMDAD_perc(), 6);
        engine.set_MOMDAD_name(9, QStringLiteral("Pair"));
        QCOMPARE(engine.get_MOMDAD_name(), QStringLiteral("Pair"));
        QCOMPARE(static_cast<unsigned char>(engine.GF_MOMDAD[99]), 9);
    }
};

QTEST_GUILESS_MAIN(GeneratorEngineTest)
#include "tst_generator_core.moc"
