/*
 * Tests the bank data files and the sysex program files. LoadDataFiles reads the user file into
 * banks 0–4 and the factory file into banks 5–9, and PreSave_App and PreSave_Factory write them
 * back. An unusable file is moved to a .bak name with one message, and a save through symbolic
 * links writes the file at the end of the chain. Other tests round-trip the all-banks format and
 * the sysex dumps, through the banks and through the library. FileTestState::reset runs before
 * each test, and tests that need the built-in set skip when the resource does not hold a whole
 * file.
 */
#include "support/FactoryDumps.h"
#include "support/FileTestState.h"
#include "support/TestEnvironment.h"

#include "app/core/SharedState.h"
#include "app/core/TextResources.h"
#include "files/core/FileEvents.h"
#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "midi/protocol/SysexPacking.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace FileFormats;
using SharedState::BankPrograms;

using TestEnvironment::fileBytes;
using TestEnvironment::writeBytes;

namespace {

// 500 records of 1024 bytes make 512000, plus a 13-byte start tag and a 13-byte end tag: 512000 +
// 26 = 512026.
constexpr int AllBanksFileBytes = 512026;

// Five banks of 100 programs, concatenated in bank and slot order, give 500 records; firstBank 0
// is the user half and 5 the factory half.
QByteArray bankRecords(int firstBank)
{
    QByteArray records;
    for (int bank = firstBank; bank < firstBank + 5; ++bank)
        for (const ProgramRef &program : BankPrograms[bank])
            records += program->GetData();
    return records;
}

// A valid data file whose programs differ from both the made-up banks and
// the built-in set.
QByteArray madeUpDataFile(int seed)
{
    // Seeds run from seed to seed+499 and categories cycle 0..25, so seeds 1000 and 5000 give two
    // files with no program in common.
    QByteArray body;
    for (int k = 0; k < 500; ++k)
        body += FileTestState::programData(seed + k, k % 26);
    return Frame(DataStart, body, DataEnd);
}

}

class BankDataFilesTest : public QObject {
    Q_OBJECT

private:
    static QByteArray builtInSet()
    {
        return TextResources::vi6d_user();
    }

    // Only a resource exactly one all-banks file long counts as present.
    static bool haveBuiltInSet() { return builtInSet().size() == AllBanksFileBytes; }

private slots:
    void init() { FileTestState::reset(); }

    // The temporary home holds no data files, so both saves write the built-in set. The second
    // pass reads back those freshly written files and must write them unchanged, with no message
    // in either pass.
    void firstRunWritesTheBuiltInSetTwice()
    {
        if (!haveBuiltInSet())
            QSKIP("the built-in program set is not in the resource file");
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        LoadDataFiles();
        QVERIFY(PreSave_App());
        QVERIFY(PreSave_Factory());
        QCOMPARE(fileBytes(UserDataPath()), builtInSet());
        QCOMPARE(fileBytes(FactoryDataPath()), builtInSet());

        FileTestState::reset();
        LoadDataFiles();
        QVERIFY(PreSave_App());
        QVERIFY(PreSave_Factory());
        QCOMPARE(fileBytes(UserDataPath()), builtInSet());
        QCOMPARE(fileBytes(FactoryDataPath()), builtInSet());
        QVERIFY(messages.told.isEmpty());
    }

    void anUnchangedRestartRewritesBothFilesIdentically()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        const QByteArray user = madeUpDataFile(1000);
        const QByteArray factory = madeUpDataFile(5000);
        writeBytes(UserDataPath(), user);
        writeBytes(FactoryDataPath(), factory);
        LoadDataFiles();
        // The frame is removed, so each half of the banks must equal the bytes of its file's body.
        QCOMPARE(bankRecords(0), GET_DATA_FROM_FILE(DataStart, DataEnd, user));
        QCOMPARE(bankRecords(5), GET_DATA_FROM_FILE(DataStart, DataEnd, factory));
        QVERIFY(PreSave_App());
        QVERIFY(PreSave_Factory());
        QCOMPARE(fileBytes(UserDataPath()), user);
        QCOMPARE(fileBytes(FactoryDataPath()), factory);
        QVERIFY(messages.told.isEmpty());
    }

    void anUnusableDataFileIsKeptAsBackup_data()
    {
        QTest::addColumn<QByteArray>("content");
        // 499 records: the body is taken from just after the 13-byte start tag and is one record
        // short. The last row holds 501 records.
        QTest::newRow("499 records") << Frame(DataStart, madeUpDataFile(1).mid(13, 499 * 1024), DataEnd);
        QTest::newRow("no container") << QByteArray("ten bytes!");
        QTest::newRow("one record too many")
            << Frame(DataStart, madeUpDataFile(1).mid(13, 500 * 1024) + FileTestState::programData(0, 0), DataEnd);
    }

    void anUnusableDataFileIsKeptAsBackup()
    {
        QFETCH(QByteArray, content);
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        writeBytes(UserDataPath(), content);
        LoadDataFiles();
        // The unusable file is renamed, not copied: the backup holds its bytes and the original
        // path is gone.
        QCOMPARE(fileBytes(UserDataPath() + ".bak"), content);
        QVERIFY(!QFile::exists(UserDataPath()));
        QCOMPARE(messages.told.size(), 1);
        QVERIFY(messages.told.first().contains("vi6d_user.dat.bak"));
        // The banks then fall back to the built-in set, and every slot is empty when the resource
        // is empty.
        if (haveBuiltInSet())
            QCOMPARE(bankRecords(0), GET_DATA_FROM_FILE(DataStart, DataEnd, builtInSet()));
        for (const ProgramRef &program : BankPrograms[0])
            QCOMPARE(program->Data.size(), builtInSet().isEmpty() ? 0 : 1024);

        // A later save writes a fresh user file and leaves the backup as it was.
        QVERIFY(PreSave_App());
        QCOMPARE(fileBytes(UserDataPath() + ".bak"), content);
    }

    void twoUnusableFilesGiveOneMessageAndKeepOlderBackups()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        writeBytes(UserDataPath() + ".bak", "an older backup");
        writeBytes(UserDataPath(), "broken user file");
        writeBytes(FactoryDataPath(), "broken factory file");
        LoadDataFiles();
        // One message covers both unusable files.
        QCOMPARE(messages.told.size(), 1);
        QCOMPARE(fileBytes(UserDataPath() + ".bak"), QByteArray("an older backup"));
        // An existing .bak is never overwritten; the next backup takes the .2.bak name.
        QCOMPARE(fileBytes(UserDataPath() + ".2.bak"), QByteArray("broken user file"));
        QCOMPARE(fileBytes(FactoryDataPath() + ".bak"), QByteArray("broken factory file"));
    }

    // The user's data file is a link, or a link to a link, to a file kept
    // elsewhere. Each link is given as "link path > target as stored"; a
    // target starting with "/" is taken from the application's folder.
    void aSaveThroughLinksReplacesTheFileAtTheEnd_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("finalFile");
        QTest::addColumn<bool>("saved");
        const QString user = QStringLiteral("vi6d_user.dat");
        // The stored target is kept relative, and the system resolves it from the link's own
        // folder.
        QTest::newRow("one link, relative") << QStringList{user + " > kept/real.dat"} << "kept/real.dat" << true;
        QTest::newRow("one link, absolute") << QStringList{user + " > /kept/real.dat"} << "kept/real.dat" << true;
        // "../kept/real.dat" is resolved from the links folder, so it reaches the same file as the
        // first row.
        QTest::newRow("two links, relative")
            << QStringList{user + " > links/middle", "links/middle > ../kept/real.dat"} << "kept/real.dat" << true;
        QTest::newRow("two links, absolute")
            << QStringList{user + " > /links/middle", "links/middle > /kept/real.dat"} << "kept/real.dat" << true;
        QTest::newRow("two links, the file missing")
            << QStringList{user + " > links/middle", "links/middle > ../kept/new.dat"} << "kept/new.dat" << true;
        // The second link points back at the first, so the chain never reaches a file and the save
        // must fail.
        QTest::newRow("a chain without end")
            << QStringList{user + " > links/middle", "links/middle > ../" + user} << "" << false;
    }

    void aSaveThroughLinksReplacesTheFileAtTheEnd()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, finalFile);
        QFETCH(bool, saved);
        // Rows whose chain does not end at the file written below need the built-in set to fill
        // the banks.
        if (finalFile != "kept/real.dat" && !haveBuiltInSet())
            QSKIP("the built-in program set is not in the resource file");
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        const QDir folder(home.path());
        QVERIFY(folder.mkpath("kept") && folder.mkpath("links"));
        const QByteArray old = madeUpDataFile(1000);
        writeBytes(folder.filePath("kept/real.dat"), old);
        for (const QString &link : links) {
            const QStringList parts = link.split(" > ");
            // A target starting with "/" gets the home path put in front of it; any other target
            // is stored as written.
            const QString target = parts[1].startsWith('/') ? home.path() + parts[1] : parts[1];
            QVERIFY(QFile::link(target, folder.filePath(parts[0])));
        }

        LoadDataFiles();
        // Changing one program makes the saved bytes differ from the old file, which is checked
        // below.
        BankPrograms[0][0]->SetData(FileTestState::programData(7, 3));
        QCOMPARE(PreSave_App(), saved);

        // Every link is still a link with its stored target unchanged: the save replaced only the
        // file at the end.
        for (const QString &link : links) {
            const QStringList parts = link.split(" > ");
            const QString target = parts[1].startsWith('/') ? home.path() + parts[1] : parts[1];
            const std::filesystem::path stillThere = folder.filePath(parts[0]).toStdString();
            QVERIFY2(std::filesystem::is_symlink(std::filesystem::symlink_status(stillThere)), qPrintable(parts[0]));
            QCOMPARE(QString::fromStdString(std::filesystem::read_symlink(stillThere).string()), target);
        }
        if (saved) {
            QCOMPARE(fileBytes(folder.filePath(finalFile)), Save_Synth_All_Banks());
            QVERIFY(Save_Synth_All_Banks() != old);
            QVERIFY(messages.told.isEmpty());
        } else {
            QCOMPARE(messages.told.size(), 1);
            // The message carries the system's text for a chain of links too deep to follow.
            QVERIFY2(messages.told[0].contains(QString::fromLocal8Bit(strerror(ELOOP))), qPrintable(messages.told[0]));
        }
        // When the chain ends at a new file, the old real.dat stays untouched.
        if (finalFile != "kept/real.dat")
            QCOMPARE(fileBytes(folder.filePath("kept/real.dat")), old);
        // Nothing else was written in any of the folders.
        QCOMPARE(folder.entryList(QDir::Files | QDir::System), QStringList{"vi6d_user.dat"});
        QCOMPARE(QDir(folder.filePath("links")).entryList(QDir::Files | QDir::System),
                 links.size() > 1 ? QStringList{"middle"} : QStringList());
        QStringList kept = {"real.dat"};
        if (saved && finalFile != "kept/real.dat")
            kept.prepend(QFileInfo(finalFile).fileName());
        // Sorted by name, a new new.dat comes before real.dat.
        QCOMPARE(QDir(folder.filePath("kept")).entryList(QDir::Files | QDir::System, QDir::Name), kept);
    }

    void banksThatWereNeverLoadedAreNotWritten()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        const QByteArray user = madeUpDataFile(1000);
        writeBytes(UserDataPath(), user);
        // Empties slot 5 of bank 2, a user bank, so the user save is refused and the file keeps
        // its bytes.
        BankPrograms[2][5].reset();
        QVERIFY(!PreSave_App());
        QCOMPARE(fileBytes(UserDataPath()), user);
        // Cleared first, so the flag being set afterwards shows that PreSave_Factory itself wrote,
        // despite the empty user slot.
        SharedState::BankDataWritten = false;
        QVERIFY(PreSave_Factory());
        QVERIFY(SharedState::BankDataWritten);
    }

    void everySlotHoldsAWholeProgramWhateverTheData()
    {
        // One whole record followed by 7 stray bytes: slot 0 takes the record, the partial tail is
        // dropped, and slots 1 to 99 get the basic program.
        Load_Synth_Bank_Data(BankPrograms, 3, FileTestState::programData(1, 1) + QByteArray(7, 'x'));
        QCOMPARE(BankPrograms[3][0]->GetData(), FileTestState::programData(1, 1));
        for (int p = 1; p < 100; ++p)
            QCOMPARE(BankPrograms[3][p]->Data, TextResources::BasicProgram());
    }

    void allBanksFileRoundTrip()
    {
        // The first question is answered with 2 and sends nothing; after setAnswer(1) the same
        // load requests one send.
        FileTestState::Messages messages(2);
        QSignalSpy changed(&FileEvents::instance(), &FileEvents::bankChanged);
        QSignalSpy transmit(&FileEvents::instance(), &FileEvents::transmitAllUserRequested);
        const QByteArray saved = Save_Synth_All_Banks();
        QCOMPARE(saved.size(), AllBanksFileBytes);
        const QByteArray records = bankRecords(0);

        // Loads different programs first, so restoring the saved records can be seen.
        Load_Synth_Data(GET_DATA_FROM_FILE(DataStart, DataEnd, madeUpDataFile(77)));
        QVERIFY(bankRecords(0) != records);
        changed.clear();
        Load_Synth_All(saved);
        QCOMPARE(bankRecords(0), records);
        QCOMPARE(Save_Synth_All_Banks(), saved);
        // One change signal for each of the five user banks.
        QCOMPARE(changed.size(), 5);
        QCOMPARE(messages.asked, QStringList{"Send Programs 000-499 to Zevivav~6?"});
        QCOMPARE(transmit.size(), 0);

        messages.setAnswer(1);
        Load_Synth_All(saved);
        QCOMPARE(transmit.size(), 1);
    }

    void aWrongAllBanksFileChangesNothing()
    {
        FileTestState::Messages messages;
        const QByteArray records = bankRecords(0);
        // A 499-record all-banks file is refused before any question is asked, and the banks keep
        // their records.
        Load_Synth_All(Frame(DataStart, madeUpDataFile(3).mid(13, 1024 * 499), DataEnd));
        QCOMPARE(bankRecords(0), records);
        QVERIFY(messages.asked.isEmpty());
    }

    void factoryProgramsLoadIntoTheLibraryByCategory()
    {
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        FileTestState::Messages messages(1);
        const QByteArray file = fileBytes(path);
        LoadSysexFileToLibrary(file);
        QCOMPARE(messages.asked.size(), 1);

        // The expected library is built by unpacking each dump and grouping it by its category.
        // Within a category, the library must keep the file's order.
        std::array<QList<QByteArray>, 26> expected;
        for (const QByteArray &dump : FactoryDumps::read(path)) {
            Program program;
            QVERIFY(program.SetData(SysexPacking::UnPackData(dump)));
            expected[program.Cat()] << program.GetData();
        }
        int total = 0;
        for (int category = 0; category < 26; ++category) {
            QCOMPARE(ProgramLibrary::LibraryCounts[category], expected[category].size());
            for (int k = 0; k < expected[category].size(); ++k)
                QCOMPARE(ProgramLibrary::LibraryPrograms[category][k]->GetData(), expected[category][k]);
            total += ProgramLibrary::LibraryCounts[category];
        }
        QCOMPARE(total, FactoryDumps::Count);
    }

    void factoryProgramsLoadIntoTheBanksAndSaveBackTheSameBytes()
    {
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QByteArray file = fileBytes(path);
        // 589000 = 5 banks × 117800 bytes, and each bank is 100 dumps of 1178 bytes.
        QCOMPARE(file.size(), 589000);
        constexpr int bankFileBytes = 117800;
        for (int bank = 0; bank < 5; ++bank)
            QVERIFY(LoadBankMessages(file.mid(bankFileBytes * bank, bankFileBytes), bank));
        QCOMPARE(SaveAllBanksasSysexFile(), file);
    }

    void allBanksAsSysexNumbersEveryDump()
    {
        const QByteArray dumps = SaveAllBanksasSysexFile();
        QCOMPARE(dumps.size(), 589000);
        QCOMPARE(dumps.left(6), QByteArray::fromHex("F0012D020000"));
        // The last dump starts 1178 bytes before the end. Its first six bytes differ from the
        // first dump's only in the last two, which is where each dump's number sits.
        QCOMPARE(dumps.mid(589000 - 1178, 6), QByteArray::fromHex("F0012D020463"));
    }

    void aSysexFileWithoutProgramsIsRefusedWithAMessage()
    {
        FileTestState::Messages messages;
        QSignalSpy loader(&FileEvents::instance(), &FileEvents::bankLoaderRequested);
        // A short sysex message that holds no program gets one message and no loader.
        LoadSysexFileToBanks(QByteArray::fromHex("F0012D0E F7"));
        QCOMPARE(messages.told, QStringList{"No Zevivav~6 Programs Data found in this file!"});
        QCOMPARE(loader.size(), 0);
        // The 13-byte data start tag in front of one real dump does not stop the dump from being
        // found: the loader is requested once.
        LoadSysexFileToBanks(Save_Synth_All_Banks().left(13) + SaveAllBanksasSysexFile().left(1178));
        QCOMPARE(loader.size(), 1);
    }
};

QTEST_GUILESS_MAIN(BankDataFilesTest)
#include "tst_bank_data_files.moc"
