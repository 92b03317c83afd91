#include "support/FileTestState.h"
#include "support/TestEnvironment.h"

#include "app/core/SharedState.h"
#include "files/core/FileEvents.h"
#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/SnapshotList.h"
#include "files/core/TemplateLists.h"
#include "files/core/WholeFile.h"
#include "midi/protocol/ProgramDumps.h"

#include <QSignalSpy>
#include <QTest>

using namespace FileFormats;
using namespace ProgramLibrary;
using FileTestState::programData;

namespace {

Program programOf(const QByteArray &data)
{
    Program program;
    program.SetData(data);
    return program;
}

QByteArray libraryFile(const QList<QByteArray> &records)
{
    QByteArray body;
    for (const QByteArray &record : records)
        body += record;
    return Frame(LibraryStart, body, LibraryEnd);
}

QByteArray at(int category, int position)
{
    return LibraryPrograms[category][position]->GetData();
}

}

class LibraryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { FileTestState::reset(); }

    void savesCategoryZeroFirstAndLoadingAppends()
    {
        QVERIFY(Libra_AddItem(programOf(programData(1, 3)), 3));
        QVERIFY(Libra_AddItem(programOf(programData(2, 3)), 3));
        QVERIFY(Libra_AddItem(programOf(programData(3, 0)), 0));
        const QByteArray file = Save_Library_File();
        QCOMPARE(file.size(), 3098);
        QCOMPARE(file, libraryFile({programData(3, 0), programData(1, 3), programData(2, 3)}));

        QVERIFY(Load_Library_File(file));
        QCOMPARE(LibraryCounts[0], 2);
        QCOMPARE(LibraryCounts[3], 4);
        QCOMPARE(at(3, 2), programData(1, 3));
        QCOMPARE(at(3, 3), programData(2, 3));
    }

    void addingSetsTheCategoryByteAndTellsTheWindows()
    {
        QSignalSpy shown(&FileEvents::instance(), &FileEvents::libraryCategoryShown);
        QSignalSpy counted(&FileEvents::instance(), &FileEvents::libraryCountChanged);
        QVERIFY(Libra_AddItem(programOf(programData(1, 9)), 4));
        QCOMPARE(at(4, 0).at(Program::CategoryByte), char(4));
        QCOMPARE(shown.size(), 0);
        QCOMPARE(counted.size(), 1);
        QCOMPARE(CounterText(4), QStringLiteral("(1)"));
        QCOMPARE(CounterText(5), QStringLiteral("-"));
        Libra_AddCurrent();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(LibraryCounts[ShownCategory], 1);
        QVERIFY(!Libra_AddItem(Program(), 0));
    }

    void theReaderPlacesRecordsByTheirCategoryByte()
    {
        QSignalSpy shown(&FileEvents::instance(), &FileEvents::libraryCategoryShown);
        Libra_AddItem(programOf(programData(0, 5)), 5);
        shown.clear();
        QVERIFY(Load_Library_File(libraryFile({programData(1, 5), programData(2, 0), programData(3, 5)})));
        QCOMPARE(LibraryCounts[5], 3);
        QCOMPARE(at(5, 1), programData(1, 5));
        QCOMPARE(at(5, 2), programData(3, 5));
        QCOMPARE(at(0, 0), programData(2, 0));
        QCOMPARE(shown.size(), 1);
    }

    void noRecordIsLost()
    {
        const QList<QByteArray> records = {programData(1, 27), programData(2, 40), programData(3, 2)};
        QVERIFY(Load_Library_File(libraryFile(records)));
        // Categories that are not shown are listed under category 0.
        QCOMPARE(LibraryCounts[27], 0);
        QCOMPARE(LibraryCounts[0], 2);
        QCOMPARE(at(0, 0), programData(1, 27));
        QCOMPARE(at(0, 1), programData(2, 40));
        QCOMPARE(LibraryCounts[2], 1);
        const QByteArray saved = Save_Library_File();
        QCOMPARE(saved.size(), 26 + 3 * 1024);
        FileTestState::reset();
        QVERIFY(Load_Library_File(saved));
        QCOMPARE(Save_Library_File(), saved);
    }

    // A library or snapshot file is read whole or not at all: records are
    // never cut at a marker inside a program nor read shifted.
    void listFilesAreReadWholeOrRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("programs"); // 0: refused, nothing read
        QTest::addColumn<bool>("damaged");
        QByteArray named = programData(1, 6);
        named.replace(Program::NameByte, 13, LibraryEnd);
        const QByteArray whole = libraryFile({programData(2, 6), programData(3, 6), programData(4, 6)});
        QTest::newRow("whole") << whole << 3 << false;
        QTest::newRow("an end marker in a name") << libraryFile({programData(2, 6), named, programData(3, 6)}) << 3
                                                 << false;
        QTest::newRow("one byte inserted") << QByteArray(whole).insert(2000, 'x') << 0 << true;
        QTest::newRow("one byte lost") << QByteArray(whole).remove(2000, 1) << 0 << true;
        QTest::newRow("a partial record") << Frame(LibraryStart, programData(4, 6) + QByteArray(476, 'x'), LibraryEnd)
                                          << 0 << true;
        QTest::newRow("no end marker") << whole.chopped(LibraryEnd.size()) << 0 << true;
        QTest::newRow("no start marker") << whole.mid(LibraryStart.size()) << 0 << true;
        QTest::newRow("a byte after the end marker") << whole + '\n' << 0 << true;
        QTest::newRow("no programs") << libraryFile({}) << 0 << false;
        QTest::newRow("no markers") << QByteArray(3 * 1024, 'x') << 0 << false;
    }

    void listFilesAreReadWholeOrRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, programs);
        QFETCH(bool, damaged);
        QCOMPARE(IsDamagedLibraryFile(file), damaged);
        QCOMPARE(Load_Library_File(file), programs > 0);
        QCOMPARE(LibraryCounts[6], programs);
        QCOMPARE(Load_Snap_File(file), programs > 0);
        QCOMPARE(SnapshotList::SnapshotCount, programs);
        if (!damaged)
            QCOMPARE(HoldsImportablePrograms(file), programs > 0);
    }

    void aFullCategoryStopsWithAMessage()
    {
        FileTestState::Messages messages;
        const QByteArray record = programData(1, 2);
        for (int k = 0; k < CategoryCapacity; ++k)
            QVERIFY(AppendRecord(record, 2));
        QVERIFY(messages.told.isEmpty());
        QVERIFY(!Libra_AddItem(programOf(record), 2));
        QCOMPARE(LibraryCounts[2], CategoryCapacity);
        QCOMPARE(messages.told.size(), 1);
        QVERIFY(Load_Library_File(libraryFile({programData(2, 7), record, programData(3, 7)})));
        QCOMPARE(LibraryCounts[7], 1);
        QCOMPARE(LibraryCounts[2], CategoryCapacity);
    }

    void deletingKeepsTheOthersInOrder()
    {
        for (int k = 0; k < 6; ++k)
            Libra_AddItem(programOf(programData(k, 8)), 8);
        Libra_DeleteItem(1, 8);
        QCOMPARE(LibraryCounts[8], 5);
        QCOMPARE(at(8, 1), programOf(programData(2, 8)).GetData());
        Libra_DeleteItemS({4, 0, 4, 17}, 8);
        QCOMPARE(LibraryCounts[8], 3);
        QCOMPARE(at(8, 0).mid(0, 100), programData(2, 8).mid(0, 100));
        QCOMPARE(at(8, 1).mid(0, 100), programData(3, 8).mid(0, 100));
        QCOMPARE(at(8, 2).mid(0, 100), programData(4, 8).mid(0, 100));
        for (int k = 0; k < 3; ++k)
            QVERIFY(!LibraryPrograms[8][k]->Dirty);
        Libra_ClearCat(8);
        QCOMPARE(CounterText(8), QStringLiteral("-"));
    }

    void newLibraryClearsOnlyAfterASaveOrNo_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveWrites");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<int>("saves");
        QTest::newRow("cancel") << 0 << true << false << 0;
        QTest::newRow("ok, saved") << 1 << true << true << 1;
        QTest::newRow("ok, save cancelled") << 1 << false << false << 1;
        QTest::newRow("no") << 2 << true << true << 0;
    }

    void newLibraryClearsOnlyAfterASaveOrNo()
    {
        QFETCH(int, answer);
        QFETCH(bool, saveWrites);
        QFETCH(bool, cleared);
        QFETCH(int, saves);
        FileTestState::Messages messages(answer);
        int saveCalls = 0;
        setSaveLibraryHook([&] {
            ++saveCalls;
            return saveWrites;
        });
        Libra_AddItem(programOf(programData(1, 3)), 3);
        AppendRecord(programData(2, 28), 28);
        Libra_NewLibrary();
        setSaveLibraryHook({});
        QCOMPARE(messages.asked, QStringList{"Would you like to save changes to the library?"});
        QCOMPARE(saveCalls, saves);
        QCOMPARE(LibraryCounts[3] == 0 && LibraryCounts[28] == 0, cleared);
        QCOMPARE(LibraryCounts[3] == 1 && LibraryCounts[28] == 1, !cleared);
    }

    void newLibraryOnAnEmptyLibraryAsksNothing()
    {
        FileTestState::Messages messages;
        Libra_NewLibrary();
        QCOMPARE(messages.told, QStringList{"Nothing in the Library!"});
        QVERIFY(messages.asked.isEmpty());
    }

    void importsProgramDumpsOfASysexFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("cancel") << 0 << false;
        QTest::newRow("ok: own categories") << 1 << true;
        QTest::newRow("no: shown category") << 2 << true;
    }

    void importsProgramDumpsOfASysexFile()
    {
        QFETCH(int, answer);
        QFETCH(bool, result);
        FileTestState::Messages messages(answer);
        Libra_DisplayCat(9);
        const QByteArray file = ProgramDumps::Format_Program(programData(1, 4), 3, 7) +
                                ProgramDumps::Format_Program_Edit(programData(2, 5)) +
                                ProgramDumps::Format_Program(programData(3, 30), 0, 0) +
                                ProgramDumps::Format_Program_Edit(programData(4, 5)) +
                                ProgramDumps::Format_Program(programData(5, 4), 1, 1);
        QCOMPARE(Load_LibrarySysex_File(file), result);
        QCOMPARE(messages.asked.size(), 1);
        if (answer == 0) {
            QVERIFY(LibraryBody().isEmpty());
        } else if (answer == 1) {
            QCOMPARE(LibraryCounts[4], 2);
            QCOMPARE(at(4, 0), programData(1, 4));
            QCOMPARE(at(4, 1), programData(5, 4));
            QCOMPARE(LibraryCounts[0], 1);
            QCOMPARE(at(0, 0), programData(3, 0));
        } else {
            QCOMPARE(LibraryCounts[9], 3);
            QCOMPARE(at(9, 1), programData(3, 9));
        }
    }

    void aSysexFileOfEditBuffersAddsNothing()
    {
        FileTestState::Messages messages(1);
        QVERIFY(!Load_LibrarySysex_File(ProgramDumps::Format_Program_Edit(programData(2, 5))));
        QCOMPARE(messages.asked.size(), 1);
        QVERIFY(!Load_LibrarySysex_File(QByteArray(300, 'x')));
        QCOMPARE(messages.asked.size(), 1);
    }

    void singleProgramFilesGoToTheirCategory()
    {
        QVERIFY(Load_Program_Single_to_Lib(programData(1, 12)));
        QVERIFY(Load_Program_Single_to_Lib(ProgramDumps::Format_Program_Edit(programData(2, 40))));
        QVERIFY(!Load_Program_Single_to_Lib(QByteArray(1100, 'x')));
        QCOMPARE(at(12, 0), programData(1, 12));
        QCOMPARE(at(0, 0), programData(2, 0));
    }

    void snapshotFilesRoundTrip()
    {
        QSignalSpy added(&FileEvents::instance(), &FileEvents::snapshotAdded);
        QVERIFY(Save_Snap_File().isEmpty());
        const QByteArray file = libraryFile({programData(1, 40), programData(2, 3)});
        QVERIFY(Load_Snap_File(file));
        QCOMPARE(SnapshotList::SnapshotCount, 2);
        QCOMPARE(added.size(), 2);
        QCOMPARE(Save_Snap_File(), file);
        QVERIFY(!Load_Snap_File(QByteArray(300, 'x')));
    }

    void templateFilesRoundTrip_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("sequencer") << int(TemplateFamily::Sequencer);
        QTest::newRow("arpeggiator") << int(TemplateFamily::Arp);
        QTest::newRow("filter") << int(TemplateFamily::Filter);
    }

    void templateFilesRoundTrip()
    {
        QFETCH(int, family);
        using Load = void (*)(const QByteArray &);
        using Save = QByteArray (*)();
        const Load loads[] = {Load_Sequencer_Templates, Load_Arp_Templates, Load_Flt_Templates};
        const Save saves[] = {Save_Sequencer_Templates, Save_Arp_Templates, Save_Flt_Templates};
        const int *counts[] = {&TemplateLists::SequencerTemplateCount, &TemplateLists::ArpTemplateCount, &TemplateLists::FilterTemplateCount};
        const QByteArray starts[] = {SeqTemplatesStart, ArpTemplatesStart, FltTemplatesStart};
        const QByteArray ends[] = {SeqTemplatesEnd, ArpTemplatesEnd, FltTemplatesEnd};

        QCOMPARE(saves[family](), starts[family] + ends[family]);
        const QByteArray file = Frame(starts[family], programData(1, 1) + programData(2, 2), ends[family]);
        loads[family](file);
        QCOMPARE(*counts[family], 2);
        QCOMPARE(saves[family](), file);
        loads[family](file);
        QCOMPARE(*counts[family], 4);
        loads[(family + 1) % 3](file);
        QCOMPARE(*counts[(family + 1) % 3], 0);

        TestEnvironment::TemporaryHome home;
        const auto which = static_cast<TemplateFamily>(family);
        QVERIFY(SaveTemplateAutomaticFile(which));
        LoadTemplateAutomaticFile(which);
        QCOMPARE(*counts[family], 8);
    }
};

QTEST_GUILESS_MAIN(LibraryTest)
#include "tst_library.moc"
