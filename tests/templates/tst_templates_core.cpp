/*
 * Tests TemplateLibrary for its three families (filter, arp, sequencer). It covers captions, list
 * editing, load-menu rows taken from the banks, the per-family clipboard, and applying a template
 * to the edit buffer with the messages that sends. It also covers the automatic files and reading
 * template files. A library built for a family sees the list that family keeps: lists filled by
 * FileFormats or reset through a temporary object show up in later instances. So init gives each
 * test a fresh SequencerTestState and empties all three lists and clipboards. Most data functions
 * add one row per family.
 */
#include "support/SequencerTestState.h"
#include "support/TestEnvironment.h"

#include "app/core/SharedState.h"
#include "files/core/FileFormats.h"
#include "files/core/TemplateLists.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"
#include "templates/core/TemplateLibrary.h"

#include <QTest>

#include <memory>

using Family = TemplateLibrary::Family;
using SharedState::EditBuffer;
using SharedState::BankPrograms;

// Needed so Family can be a QTest column type read back with QFETCH.
Q_DECLARE_METATYPE(TemplateLibrary::Family)

namespace {

constexpr int ArpOn = Program::ArpOnByte;

// Builds a full program from a seed. The name is set only when one is given; the category is
// always set, 0 by default.
QByteArray program(int seed, const QString &name = QString(), int category = 0)
{
    QByteArray data = MidiTestBench::programData(seed);
    Program p;
    p.Data = data;
    if (!name.isEmpty())
        p.SetNameA(name);
    p.SetCat(category);
    return p.Data;
}

// The frame markers of each family's files, in the order of TemplateFamily.
const QByteArray &tag(Family family, bool end)
{
    using namespace FileFormats;
    static const QByteArray *const tags[][2] = {{&SeqTemplatesStart, &SeqTemplatesEnd},
                                                {&ArpTemplatesStart, &ArpTemplatesEnd},
                                                {&FltTemplatesStart, &FltTemplatesEnd}};
    // The family's int value selects the row, so the enum's order must match the rows here.
    return *tags[static_cast<int>(family)][end ? 1 : 0];
}
const QByteArray &startTag(Family family) { return tag(family, false); }
const QByteArray &endTag(Family family) { return tag(family, true); }

void addFamilies()
{
    QTest::addColumn<Family>("family");
    QTest::newRow("filter") << Family::Filter;
    QTest::newRow("arp") << Family::Arp;
    QTest::newRow("sequencer") << Family::Sequencer;
}

}

class TemplatesCoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SequencerTestState> state;

private slots:
    // Resetting through throwaway libraries empties the list each family keeps between objects.
    // The copied clipboards are cleared so paste tests start with nothing.
    void init()
    {
        state = std::make_unique<SequencerTestState>();
        for (Family f : {Family::Filter, Family::Arp, Family::Sequencer})
            TemplateLibrary(f).Temp_Reset();
        SharedState::CopiedFilter.reset();
        SharedState::CopiedArp.reset();
        SharedState::CopiedSequencer.reset();
    }

    void cleanup() { state.reset(); }

    void captions_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("arpOn");
        QTest::addColumn<QStringList>("texts");
        // Byte 85 1 ("Filt 2"), byte 86 27 (mix), tempo 120, mode 2.
        const QString name = QStringLiteral("Warm Pad            ");
        // Column 0 is the 1-based row number, and column 1 is the name padded to 20 characters.
        // Column 2's "Bass" is overwritten in captions() with the category the program reports.
        QTest::newRow("filter") << Family::Filter << 0
                                << QStringList{"2", name, "Bass", "Route: Filt 2", "Mix: S: 100 P: 27", ""};
        QTest::newRow("arp on") << Family::Arp << 1
                                << QStringList{"2", name, "Bass", "120 BPM  : " + ParameterTable::SndValDes(5, 3),
                                               "Mode: " + ParameterTable::SndValDes(2, 2), ""};
        // With the arp switched off, both arp columns keep their text but gain a leading "*".
        QTest::newRow("arp off dimmed") << Family::Arp << 0
                                        << QStringList{"2", name, "Bass",
                                                       "*120 BPM  : " + ParameterTable::SndValDes(5, 3),
                                                       "*Mode: " + ParameterTable::SndValDes(2, 2), ""};
        // Sequencer captions leave the family-specific columns empty.
        QTest::newRow("sequencer") << Family::Sequencer << 1 << QStringList{"2", name, "Bass", "", "", ""};
    }
    void captions()
    {
        QFETCH(Family, family);
        QFETCH(int, arpOn);
        QFETCH(QStringList, texts);
        TemplateLibrary library(family);
        Program t;
        t.Data = program(5, QStringLiteral("Warm Pad"), 1);
        t.setByte(Program::UnisonModeByte, 1);
        t.setByte(Program::KeyModeByte, 27);
        t.setByte(Program::TempoByte, 120);
        t.setByte(Program::ArpModeByte, 2);
        t.setByte(Program::ClockDivisionByte, 3);
        t.setByte(ArpOn, arpOn);
        // A filler goes in first so the template under test is row 1, which is captioned "2".
        library.Temp_Add(program(1));
        library.Temp_Add(t.Data);
        QCOMPARE(library.caption(1, 2), t.Category());
        texts[2] = t.Category();
        for (int column = 0; column < texts.size(); ++column)
            QCOMPARE(library.caption(1, column), texts[column]);
        // Row 2 does not exist yet, and -1 is never valid; both give empty text.
        QCOMPARE(library.caption(2, 0), QString());
        QCOMPARE(library.caption(-1, 1), QString());
        // A stray category shows as the first one and stays stored as it was.
        QByteArray stray = program(6);
        stray[Program::CategoryByte] = char(200);
        library.Temp_Add(stray);
        Program first;
        first.Data = program(6);
        // Category 200 is captioned like program(6)'s category 0.
        QCOMPARE(library.caption(2, 2), first.Category());
        QCOMPARE(library.templateAt(2)->Data, stray);
    }

    void listOperationsKeepOwnCopies_data() { addFamilies(); }
    void listOperationsKeepOwnCopies()
    {
        QFETCH(Family, family);
        TemplateLibrary library(family);
        // addEditBuffer stores a copy, so the edit made to the buffer right after does not reach
        // the template.
        EditBuffer->Data = program(1);
        library.addEditBuffer();
        EditBuffer->setByte(200, 77);
        QCOMPARE(library.templateAt(0)->Data, program(1));
        library.Temp_Add(program(2));
        library.Temp_Add(program(3));
        // The 10-byte array is refused: four adds leave three templates.
        library.Temp_Add(QByteArray(10, 'x'));
        QCOMPARE(library.count(), 3);

        // Rows outside 0..count-1 are refused. Deleting row 1 moves program(3) up into row 1.
        QVERIFY(!library.Temp_Delete(3));
        QVERIFY(!library.Temp_Delete(-1));
        QVERIFY(library.Temp_Delete(1));
        QCOMPARE(library.count(), 2);
        QCOMPARE(library.templateAt(1)->Data, program(3));
        QVERIFY(!library.templateAt(2));

        library.Temp_Reset();
        QCOMPARE(library.count(), 0);
        QVERIFY(!library.templateAt(0));
        library.Temp_Add(program(4));
        // After a reset, numbering starts again at "1".
        QCOMPARE(library.caption(0, 0), QStringLiteral("1"));
    }

    void loadMenuRows_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QString>("lastRow");
        QTest::addColumn<bool>("lastEnabled");
        QTest::newRow("filter") << Family::Filter << "From Factory Bank10" << true;
        QTest::newRow("arp") << Family::Arp << "Active Arp from All Banks" << true;
        QTest::newRow("sequencer") << Family::Sequencer << "Active Sequencers from All Banks" << false;
    }
    void loadMenuRows()
    {
        QFETCH(Family, family);
        QFETCH(QString, lastRow);
        QFETCH(bool, lastEnabled);
        TemplateLibrary library(family);
        const QStringList rows = library.loadMenuRows();
        // Row 0 opens a file and row 1 is a separator. User banks 1-5 take rows 2-6 and factory
        // banks 6-10 take rows 7-11.
        QCOMPARE(rows.mid(0, 3), (QStringList{"From File...", "-", "From User Bank1"}));
        QCOMPARE(rows[6], QStringLiteral("From User Bank5"));
        QCOMPARE(rows[7], QStringLiteral("From Factory Bank6"));
        QCOMPARE(rows.last(), lastRow);
        // The last row exists for every family but is disabled for the sequencer.
        QCOMPARE(library.loadMenuRowEnabled(rows.size() - 1), lastEnabled);
        QCOMPARE(TemplateLibrary::editMenuRows(), (QStringList{"Copy", "Paste", "-", "Delete", "-", "Clear All"}));
    }

    void bankRowsAppendNumberedOn_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("bank");
        QTest::newRow("filter user bank 1") << Family::Filter << 2 << 0;
        QTest::newRow("arp factory bank 10") << Family::Arp << 11 << 9;
        QTest::newRow("sequencer user bank 3") << Family::Sequencer << 4 << 2;
    }
    void bankRowsAppendNumberedOn()
    {
        QFETCH(Family, family);
        QFETCH(int, row);
        QFETCH(int, bank);
        TemplateLibrary library(family);
        for (int seed = 1; seed <= 3; ++seed)
            library.Temp_Add(program(seed));
        // Row r loads bank r-2: row 2 → bank 0, row 4 → bank 2, row 11 → bank 9. All 100 programs
        // are appended after the three already there, so program p lands at index 3 + p.
        library.loadMenuRow(row);
        QCOMPARE(library.count(), 103);
        for (int p : {0, 57, 99})
            QCOMPARE(library.templateAt(3 + p)->Data, BankPrograms[bank][p]->Data);
        // Numbering continues from the existing rows: index 102 is captioned "103".
        QCOMPARE(library.caption(102, 0), QStringLiteral("103"));
        // Separators and the rows past the banks add nothing.
        for (int other : {1, 12, 14})
            library.loadMenuRow(other);
        QCOMPARE(library.count(), 103);
    }

    void allBanksRowTakesActiveArpsInBankOrder_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("added");
        QTest::newRow("arp") << Family::Arp << 3;
        QTest::newRow("sequencer") << Family::Sequencer << 0;
        QTest::newRow("filter") << Family::Filter << 0;
    }
    void allBanksRowTakesActiveArpsInBankOrder()
    {
        QFETCH(Family, family);
        QFETCH(int, added);
        for (auto &bank : BankPrograms)
            for (const ProgramRef &p : bank)
                p->setByte(ArpOn, 0);
        BankPrograms[7][3]->setByte(ArpOn, 1);
        // A value of 2 also counts as on: this program is taken.
        BankPrograms[0][99]->setByte(ArpOn, 2);
        BankPrograms[7][1]->setByte(ArpOn, 1);
        BankPrograms[10][0]->setByte(ArpOn, 1); // the sound mutator's row is no bank
        TemplateLibrary library(family);
        library.loadMenuRow(TemplateLibrary::AllBanksRow);
        // Only the arp library adds anything from this row.
        QCOMPARE(library.count(), added);
        if (added == 0)
            return;
        // The order follows bank, then program, not the order the bytes were set: [0][99], [7][1],
        // [7][3].
        QCOMPARE(library.templateAt(0)->Data, BankPrograms[0][99]->Data);
        QCOMPARE(library.templateAt(1)->Data, BankPrograms[7][1]->Data);
        QCOMPARE(library.templateAt(2)->Data, BankPrograms[7][3]->Data);
    }

    void copyAndPasteUseTheLibrarysClipboard()
    {
        TemplateLibrary filter(Family::Filter);
        TemplateLibrary arp(Family::Arp);
        // Paste before any copy fails, and so does copying a row that does not exist.
        QVERIFY(!filter.paste());
        QVERIFY(!filter.copy(0));
        filter.Temp_Add(program(1));
        filter.Temp_Add(program(2));
        QVERIFY(filter.copy(1));
        QVERIFY(filter.paste());
        QVERIFY(filter.paste());
        // Each paste appends one copy, so two pastes make 2 + 2 = 4 templates.
        QCOMPARE(filter.count(), 4);
        QCOMPARE(filter.templateAt(3)->Data, program(2));
        // The arp library has its own clipboard; the filter copy does not reach it.
        QVERIFY(!arp.paste());
        QCOMPARE(arp.count(), 0);
        // The editor's "Copy Sequencer" fills the clipboard the sequencer library pastes.
        TemplateLibrary sequencer(Family::Sequencer);
        EditBuffer->Data = program(9);
        EditBuffer->Copy_Sequencer_Data();
        QVERIFY(sequencer.paste());
        QCOMPARE(sequencer.templateAt(0)->Data, program(9));
    }

    void applyingOutsideTheListDoesNothing_data() { addFamilies(); }
    void applyingOutsideTheListDoesNothing()
    {
        QFETCH(Family, family);
        TemplateLibrary library(family);
        library.Temp_Add(program(1));
        library.Temp_Add(program(2));
        library.Temp_Delete(1);
        const QByteArray before = EditBuffer->Data;
        // Only row 0 is left after the delete, so rows 1 and 2 are outside the list, as is -1.
        for (int row : {-1, 1, 2})
            QVERIFY(!library.apply(row));
        QCOMPARE(EditBuffer->Data, before);
        // A refused apply sends no MIDI.
        QVERIFY(state->sent.isEmpty());
    }

    // A filter template sets the two filters of the edit buffer, each byte
    // under its own NRPN, and leaves the rest alone: the arpeggiator and the
    // sequencer keep running as they were, their steps untouched.
    void filterTemplateSetsTheTwoFiltersOnly()
    {
        TemplateLibrary library(Family::Filter);
        QByteArray t = program(40);
        for (int byte = 0; byte < Program::Size; ++byte)
            t[byte] = char((EditBuffer->byteAt(byte) + 1) & 0x7F);
        library.Temp_Add(t);
        const QByteArray before = EditBuffer->Data;
        QVERIFY(library.apply(0));

        const QList<int> filterBytes = {19, 20, 21, 22, 23, 24, 25, 26, 29, 30};
        QList<QPair<int, int>> expected;
        for (int byte = 0; byte < Program::Size; ++byte) {
            const bool filter = filterBytes.contains(byte);
            QVERIFY2(EditBuffer->Data[byte] == (filter ? t[byte] : before[byte]), qPrintable(QString::number(byte)));
            if (filter)
                expected << qMakePair(ParameterTable::ParV(byte).NRPN, int(t[byte]));
        }
        // The messages must match exactly: one NRPN per filter byte, in byte order, and nothing
        // else.
        QCOMPARE(state->sentNrpns(), expected);
    }

    void arpTemplateSwitchesTheArpOnAndTheSequencerOff()
    {
        TemplateLibrary library(Family::Arp);
        QByteArray t = program(41);
        for (int byte : {281, 282, 283, 284, 285, 286})
            t[byte] = char(byte - 270);
        t[ArpOn] = 1;
        library.Temp_Add(t);
        EditBuffer->setByte(ArpOn, 0);
        const QByteArray before = EditBuffer->Data;
        QVERIFY(library.apply(0));

        for (int byte : {281, 282, 284, 285, 286})
            QCOMPARE(EditBuffer->byteAt(byte), int(t[byte]));
        // Byte 283 is not taken from the template; the buffer keeps its own value.
        QCOMPARE(EditBuffer->byteAt(283), int(quint8(before[283])));
        QCOMPARE(EditBuffer->byteAt(ArpOn), 1);
        const QList<QPair<int, int>> nrpns = state->sentNrpns();
        QVERIFY(nrpns.contains(qMakePair(1088, 0)));
        QVERIFY(nrpns.contains(qMakePair(ParameterTable::ParV(ArpOn).NRPN, 1)));
        // Bytes with no NRPN in ParameterTable are checked only in the buffer, not in the messages
        // sent.
        for (int byte : {281, 282, 284, 285, 286}) {
            if (ParameterTable::hasNrpn(byte))
                QVERIFY(nrpns.contains(qMakePair(ParameterTable::ParV(byte).NRPN, int(t[byte]))));
        }
    }

    void sequencerTemplateIsOneDumpAndClearsUndo()
    {
        TemplateLibrary library(Family::Sequencer);
        const QByteArray t = program(42);
        library.Temp_Add(t);
        EditBuffer->setByte(ArpOn, 1);
        EditBuffer->setByte(300, 5);
        EditBufferUndo::History->Add_Data(QStringLiteral("Undo something"));
        QCOMPARE(EditBufferUndo::History->UndoCount(), 1);
        const QByteArray before = EditBuffer->Data;
        QVERIFY(library.apply(0));

        for (int byte = 0; byte < Program::Size; ++byte) {
            const int group = ParameterTable::ParV(byte).Group;
            // Only bytes of parameter groups 18 and 22 come from the template. Every other byte
            // stays as it was, except the arp switch.
            if (group == 18 || group == 22)
                QCOMPARE(EditBuffer->Data[byte], t[byte]);
            else if (byte != ArpOn)
                QCOMPARE(EditBuffer->Data[byte], before[byte]);
        }
        // The arp is switched off even though it was on before.
        QCOMPARE(EditBuffer->byteAt(ArpOn), 0);
        // All 768 sequencer bytes, 128-895, are taken from the template.
        QCOMPARE(EditBuffer->Data.mid(128, 768), t.mid(128, 768));
        // A single message of 1176 bytes is sent, rather than NRPNs.
        QCOMPARE(state->sent.size(), 1);
        QCOMPARE(state->sent.first().size(), 1176);
        // Applying the template empties the undo history.
        QCOMPARE(EditBufferUndo::History->UndoCount(), 0);
    }

    void automaticFiles_data() { addFamilies(); }
    void automaticFiles()
    {
        QFETCH(Family, family);
        // Moves the home folder so the automatic files are written inside the temporary folder.
        TestEnvironment::TemporaryHome home;
        TemplateLibrary library(family);
        // File names are indexed by the family's int value, like the tag table.
        const QString names[] = {"Ra2seqlib.ini", "Zo6arplib.ini", "Zo6fltlib.ini"};
        const QString path = home.path() + QLatin1Char('/') + names[static_cast<int>(family)];

        QVERIFY(library.saveAutomaticFile());
        // An empty library still writes both markers, with nothing between them.
        QCOMPARE(TestEnvironment::fileBytes(path), startTag(family) + endTag(family));
        library.loadAutomaticFile();
        QCOMPARE(library.count(), 0);

        library.Temp_Add(program(1, QStringLiteral("One")));
        library.Temp_Add(program(2, QStringLiteral("Two")));
        QVERIFY(library.saveAutomaticFile());
        const QByteArray file = TestEnvironment::fileBytes(path);
        // Here each marker takes 13 bytes and each template a whole 1024-byte record.
        QCOMPARE(file.size(), 13 + 2 * 1024 + 13);
        library.Temp_Reset();
        library.loadAutomaticFile();
        QCOMPARE(library.count(), 2);
        QCOMPARE(library.caption(1, 1), QStringLiteral("Two").leftJustified(20));
        QVERIFY(library.saveAutomaticFile());
        // Loading and saving again reproduces the file byte for byte.
        QCOMPARE(TestEnvironment::fileBytes(path), file);
    }

    void templateFileReadsWholeRecords_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("records");
        for (const auto &[tag, family] : {std::pair{"filter", Family::Filter}, std::pair{"arp", Family::Arp},
                                          std::pair{"sequencer", Family::Sequencer}}) {
            QTest::addRow("%s: end marker inside a name", tag) << family << 0 << 3;
            QTest::addRow("%s: partial record before the end", tag) << family << 1 << 2;
            QTest::addRow("%s: no end marker", tag) << family << 2 << 0;
            QTest::addRow("%s: end before start", tag) << family << 3 << 0;
        }
    }
    void templateFileReadsWholeRecords()
    {
        QFETCH(Family, family);
        QFETCH(int, shape);
        QFETCH(int, records);
        const QString marked = QString::fromLatin1(endTag(family));
        // The middle record's name is the end marker's text. Count 3 shows the reader takes whole
        // 1024-byte records instead of stopping at marker text inside one.
        const QByteArray body = program(1) + program(2, marked) + program(3);
        QByteArray file;
        switch (shape) {
        case 0: file = startTag(family) + body + endTag(family); break;
        // The third record is cut to 500 bytes, so only the two whole ones are read.
        case 1: file = startTag(family) + program(1) + program(2) + program(3).left(500) + endTag(family); break;
        // Without an end marker, nothing is read.
        case 2: file = startTag(family) + program(1) + program(4); break;
        // With the markers reversed, nothing is read.
        default: file = endTag(family) + body + startTag(family); break;
        }
        switch (family) {
        case Family::Filter: FileFormats::Load_Flt_Templates(file); break;
        case Family::Arp: FileFormats::Load_Arp_Templates(file); break;
        case Family::Sequencer: FileFormats::Load_Sequencer_Templates(file); break;
        }
        // The load functions fill the family's list, which this new library then sees.
        TemplateLibrary library(family);
        QCOMPARE(library.count(), records);
        if (shape == 0) {
            // The name holding the marker text comes back whole, padded to 20 characters.
            QCOMPARE(library.caption(1, 1), marked.leftJustified(20));
            QCOMPARE(library.templateAt(2)->Data, program(3));
        }
    }
};

QTEST_GUILESS_MAIN(TemplatesCoreTest)
#include "tst_templates_core.moc"
