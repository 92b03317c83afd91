/*
 * Drives the Phantom bank core through its free functions and shared arrays. It covers loading and
 * writing bank files of 100 program dumps, asking before a changed bank is left, marking a bank
 * changed on each edit, queueing a bank for transmit, and reading and writing the list of bank
 * files. Each test starts from init, which clears the file test state and the bank state and
 * deletes the bank list file, so nothing carries over between tests or rows. Files are built in
 * one temporary folder, and FileTestState::Messages collects what the code tells the user and
 * gives the answers to its questions.
 */
#include "support/FactoryDumps.h"
#include "support/FileTestState.h"
#include "support/PhantomTestState.h"
#include "support/TestEnvironment.h"

#include "app/core/SharedState.h"
#include "app/core/TextResources.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/core/Midi.h"
#include "midi/protocol/ProgramDumps.h"
#include "transfer/core/TransmitQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace PhantomBanks;
using namespace PhantomTestState;
using TestEnvironment::fileBytes;
using TestEnvironment::writeBytes;

namespace {

// Builds raw bank file bytes, one dump per message: data from programData(seed + i, i % 26), bank
// byte 3 and slot byte 99 - i % 100. The first dump claims slot 99 and the hundredth claims slot
// 0. Since bankFiles finds seed 10 in slot 0, these reversed slot bytes show that programs land by
// message order and not by slot byte. Each dump is 1178 bytes, the stride the tests below index
// by.
QByteArray bankFile(int seed, int messages = Slots)
{
    QByteArray bytes;
    for (int i = 0; i < messages; ++i)
        bytes += ProgramDumps::Format_Program(FileTestState::programData(seed + i, i % 26), 3, 99 - i % 100);
    return bytes;
}

}

class PhantomCoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Full path of a file inside the temporary folder, which lives as long as the test object.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Runs once, so every test below works inside this one temporary folder.
        useFolder(m_dir.path());
    }

    void init()
    {
        FileTestState::reset();
        reset();
        // Deletes the bank list so that tests reading it never find one left by an earlier test.
        QFile::remove(BankListFile());
    }

    void bankFiles_data()
    {
        // Columns: the file bytes, how many slots end up holding a program, and text the single
        // message must contain (empty when nothing is told).
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("filled");
        QTest::addColumn<QString>("told");

        QTest::newRow("100 dumps") << bankFile(10) << 100 << QString();
        // Past 100 dumps the extra messages are not used and no message is given.
        QTest::newRow("101 dumps, first 100 used") << bankFile(10, 101) << 100 << QString();
        // With 99 dumps the load is refused as a whole, and the message names the count found.
        QTest::newRow("99 dumps refused") << bankFile(10, 99) << 0 << "99 of the 100 programs";
        QByteArray shortFifth = bankFile(10);
        // Cuts 2 bytes inside the fifth dump (offset 4 × 1178 + 10), leaving a 1176-byte message
        // that is not a program dump. The other 99 still load into their own positions, and slot 4
        // keeps what it held.
        shortFifth.remove(4 * 1178 + 10, 2);
        QTest::newRow("fifth dump short") << shortFifth << 99 << "1 messages of this file are not program dumps";
        // A dump is taken by its length: the bytes after F0 are not looked at.
        QByteArray otherHeader = bankFile(10);
        for (int i = 0; i < 100; ++i)
            otherHeader[i * 1178 + 1 + i % 5] = 0x42;
        QTest::newRow("other maker, device and command bytes") << otherHeader << 100 << QString();
        QByteArray otherDevice = bankFile(10);
        for (int i = 0; i < 100; ++i)
            otherDevice[i * 1178 + 2] = 0x2E;
        QTest::newRow("other device byte") << otherDevice << 100 << QString();
        QByteArray allShort;
        for (int i = 0; i < 100; ++i)
            allShort += bankFile(10, 1).left(1176) + char(0xF7);
        QTest::newRow("no dump of the right length") << allShort << 0 << "holds no Zevivav 6 program";
        // Plain text holds no dumps, so the refusal reports 0 found.
        QTest::newRow("text file") << QByteArray("hello world, not a bank").repeated(10) << 0 << "0 of the 100";
    }

    void bankFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, filled);
        QFETCH(QString, told);
        FileTestState::Messages messages;
        // Shows bank 0 with no file, then puts a program in slot 4 and marks the bank changed, so
        // a refused load can be seen to leave both alone.
        showFirst(QString());
        PhantomPrograms[0][4] = program(77);
        PhantomBankChanged[0] = true;
        const QString file = path(QStringLiteral("loaded.syx"));
        writeBytes(file, bytes);

        // The load reports success exactly when slots are expected to be filled.
        QCOMPARE(Load_Phantom_Bank(0, bytes, file), filled > 0);

        int valid = 0;
        for (const ProgramRef &slot : PhantomPrograms[0])
            valid += slot->OK() ? 1 : 0;
        if (filled == 0) {
            // Nothing stored is lost.
            QCOMPARE(PhantomPrograms[0][4]->GetData(), program(77)->GetData());
            QVERIFY(PhantomBankChanged[0]);
            QCOMPARE(BankPaths[0], QString());
        } else {
            QCOMPARE(PhantomPrograms[0][0]->GetData(), FileTestState::programData(10, 0));
            // Slot 99 gets the hundredth message, seed 10 + 99 = 109, whatever its slot byte says.
            QCOMPARE(PhantomPrograms[0][99]->GetData(), FileTestState::programData(109, 99 % 26));
            // An accepted load makes the file both the row's path and the current path, and clears
            // the changed mark.
            QCOMPARE(BankPaths[0], file);
            QCOMPARE(PhantomPath, file);
            QVERIFY(!PhantomBankChanged[0]);
            // With the fifth dump broken, slot 4 still has the program put there before the load.
            if (filled == 99)
                QCOMPARE(PhantomPrograms[0][4]->GetData(), program(77)->GetData());
        }
        // A refused load leaves only slot 4 filled. An accepted one leaves all 100 filled, slot 4
        // included.
        QCOMPARE(valid, filled == 0 ? 1 : 100);
        if (told.isEmpty())
            QVERIFY(messages.told.isEmpty());
        else
            QVERIFY2(messages.told.join('|').contains(told), qPrintable(messages.told.join('|')));
    }

    void factoryProgramsRoundTrip()
    {
        const QString fixture = TestEnvironment::fixturePath(FactoryDumps::FileName);
        // Reads the factory dumps fixture, and the test is skipped unless all of them are present.
        const QList<QByteArray> dumps = FactoryDumps::read(fixture);
        if (dumps.size() != FactoryDumps::Count)
            QSKIP("factory programs not available");
        QByteArray bank;
        // Dumps 200 to 299 make up one full bank of 100.
        for (int i = 200; i < 300; ++i)
            bank += dumps.at(i);
        const QString file = path(QStringLiteral("factory.syx"));
        writeBytes(file, bank);
        FileTestState::Messages messages;
        // Showing the written file must load it with no message at all.
        showFirst(file);
        QVERIFY(messages.told.isEmpty());
        QVERIFY(PhantomPrograms[0][0]->OK());
        QVERIFY(WritePhantomBank(0, path(QStringLiteral("again.syx"))));
        const QByteArray again = fileBytes(path(QStringLiteral("again.syx")));
        // The written file is exactly one bank long. Each 1178-byte dump is then compared from
        // offset 6, the 1172 bytes after the six-byte header.
        QCOMPARE(again.size(), BankFileBytes);
        // Real programs come back byte for byte; only the bank byte differs.
        for (int i = 0; i < 100; ++i)
            QCOMPARE(again.mid(i * 1178 + 6, 1172), bank.mid(i * 1178 + 6, 1172));
    }

    void saveFillsEmptySlots()
    {
        // Needs the init program resource at the program size, since empty slots are filled from
        // it.
        if (TextResources::BasicProgram().size() != Program::Size)
            QSKIP("init program not available");
        FileTestState::Messages messages;
        showFirst(QString());
        // Only slot 7 holds a program, so the other 99 are empty before the save.
        PhantomPrograms[0][7] = program(7);
        const QString file = path(QStringLiteral("one.syx"));
        QVERIFY(WritePhantomBank(0, file));
        const QByteArray bytes = fileBytes(file);
        // 100 dumps of 1178 bytes each.
        QCOMPARE(bytes.size(), 117800);
        for (int i = 0; i < 100; ++i) {
            const QByteArray message = bytes.mid(i * 1178, 1178);
            // Every message starts with the fixed header bytes, bank byte 0 and the slot number at
            // offset 5, and ends with F7.
            QCOMPARE(message.left(6), QByteArray::fromHex("F0012D0200") + char(i));
            QCOMPARE(message.back(), '\xF7');
            // Saving fills the empty slots with the init program in memory too, not only in the
            // file.
            if (i != 7)
                QCOMPARE(PhantomPrograms[0][i]->GetData(), TextResources::BasicProgram());
        }
        // A successful save clears the changed mark and makes the file the bank's path.
        QVERIFY(!PhantomBankChanged[0]);
        QCOMPARE(BankPaths[0], file);
    }

    void saveWithoutProgramsWritesNothing()
    {
        FileTestState::Messages messages;
        showFirst(QString());
        const QString file = path(QStringLiteral("none.syx"));
        // An all-empty bank writes no file and returns false with a single message.
        QVERIFY(!WritePhantomBank(0, file));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(messages.told, QStringList{QStringLiteral("Nothing to save.")});
    }

    void switchAsks_data()
    {
        // Columns: the answer to the save question, whether bank 0 has a file, the bank shown
        // after the switch, whether the file was rewritten, the last message and how many dumps
        // the file holds.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("withPath");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("fileChanged");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("messagesInFile");

        // Cancel stops the switch and leaves the file untouched.
        QTest::newRow("cancel keeps the bank") << int(UserInteraction::Cancel) << true << 0 << false << QString() << 100;
        // No lets the switch happen and drops the changes, and the file keeps what it held.
        QTest::newRow("no drops the changes") << int(UserInteraction::No) << true << 1 << false << QString() << 100;
        QTest::newRow("yes writes the row's file")
            << int(UserInteraction::OK) << true << 1 << true << "Changes saved" << 100;
        // Yes with no path cannot save, so the switch is stopped just as Cancel stops it.
        QTest::newRow("yes without file keeps the bank")
            << int(UserInteraction::OK) << false << 0 << false << " Bad file path - changes NOT saved!" << 100;
        // A bank that did not come whole from its file never goes back over it.
        QTest::newRow("yes on a half-read file keeps the bank")
            << int(UserInteraction::OK) << true << 0 << false << " Bad file path - changes NOT saved!" << 50;
    }

    void switchAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, withPath);
        QFETCH(int, shown);
        QFETCH(bool, fileChanged);
        QFETCH(QString, told);
        QFETCH(int, messagesInFile);
        if (TextResources::BasicProgram().size() != Program::Size)
            QSKIP("init program not available");
        const QString file = path(QStringLiteral("zero.syx"));
        // With 50 dumps the file cannot load whole, so bank 0 never comes fully from it.
        const QByteArray stored = bankFile(10, messagesInFile);
        writeBytes(file, stored);
        showFirst(withPath ? file : QString());
        // Messages built with the answer the save question will get.
        FileTestState::Messages messages(answer);
        CurrentSlot = 5;
        // Storing into slot 5 marks the shown bank changed, which is what makes the switch ask.
        StoreInCurrent(*program(555));
        QVERIFY(ShownBankChanged());

        // Counts row reselections, which happen once only when the switch is refused.
        QSignalSpy reselected(&Events::instance(), &Events::bankRowSelected);
        ChangePhanBank(1);

        QCOMPARE(messages.asked.size(), 1);
        QVERIFY(messages.asked.first().startsWith(QStringLiteral("Save changes in the bank ")));
        // A refused switch leaves both the shown and the previous bank at 0, and a switch taken
        // moves both to 1.
        QCOMPARE(ShownBank, shown);
        QCOMPARE(PreviousPhantomBank, shown);
        QCOMPARE(reselected.size(), shown == 0 ? 1 : 0);
        if (told.isEmpty())
            QVERIFY(messages.told.isEmpty());
        else
            QCOMPARE(messages.told.last(), told);
        if (shown == 0) {
            // Nothing is lost: the changed slot is still there and still marked.
            QCOMPARE(PhantomPrograms[0][5]->GetData(), program(555)->GetData());
            QVERIFY(PhantomBankChanged[0]);
        }
        if (withPath) {
            const QByteArray written = fileBytes(file);
            // Slot 5 of the file matches the changed program, as dumped with bank byte 0 and slot
            // 5, only when the answer saved it. Otherwise the file is byte for byte what was
            // written at the start.
            QCOMPARE(written.mid(5 * 1178, 1178) == ProgramDumps::Format_Program(program(555)->GetData(), 0, 5), fileChanged);
            if (!fileChanged)
                QCOMPARE(written, stored);
        }
        // Back to bank 0: its file decides what it shows.
        if (shown == 1 && withPath) {
            // Returning to bank 0 reads it from its file again, so slot 5 shows the changed
            // program only if it was saved. After No it is gone.
            ChangePhanBank(0);
            QCOMPARE(PhantomPrograms[0][5]->GetData() == program(555)->GetData(), fileChanged);
        }
    }

    void everyChangeMarksTheBank_data()
    {
        QTest::addColumn<int>("change");
        // Six edits, picked by number in the switch below.
        QTest::newRow("category") << 0;
        QTest::newRow("add current program") << 1;
        QTest::newRow("drop") << 2;
        QTest::newRow("rename in place") << 3;
        QTest::newRow("offspring") << 4;
        QTest::newRow("paste") << 5;
    }

    void everyChangeMarksTheBank()
    {
        QFETCH(int, change);
        const QString file = path(QStringLiteral("marks.syx"));
        writeBytes(file, bankFile(10));
        // Freshly loaded from its file, bank 0 starts unmarked.
        showFirst(file);
        QVERIFY(!PhantomBankChanged[0]);
        // Slot 3 is the target of the edits that go through the current slot.
        CurrentSlot = 3;
        const std::vector<ProgramRef> kids{program(1), program(2)};
        switch (change) {
        // Category 7 on slot 3 is read back before the mark is checked.
        case 0: SetCategory(3, 7); QCOMPARE(PhantomPrograms[0][3]->Cat(), 7); break;
        case 1: StoreInCurrent(*SharedState::EditBuffer); break;
        case 2: DropInCurrent(*program(4)); break;
        case 3: RenameInPlace(3, QStringLiteral("Shiny")); break;
        case 4: QVERIFY(LoadOffspring(kids, 2)); break;
        case 5: PasteFromCurrent(kids, 2); break;
        }
        QVERIFY(PhantomBankChanged[0]);
    }

    void renameKeepsTheFirstCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        // Names are 20 characters padded with spaces, and only the first 16 typed are kept. So 21
        // letters end at P plus four spaces, while Pad gets 17 spaces.
        QTest::newRow("three letters") << "Pad" << QStringLiteral("Pad").leftJustified(20);
        QTest::newRow("21 characters") << "ABCDEFGHIJKLMNOPQRSTU" << QStringLiteral("ABCDEFGHIJKLMNOP    ");
    }

    void renameKeepsTheFirstCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        showFirst(QString());
        PhantomPrograms[0][2] = program(2);
        RenameInPlace(2, typed);
        QCOMPARE(PhantomPrograms[0][2]->Name(), name);
        // Renaming an empty slot leaves it empty.
        RenameInPlace(3, typed);
        QVERIFY(!PhantomPrograms[0][3]->OK());
    }

    void pasteStopsAtTheLastSlot()
    {
        showFirst(QString());
        CurrentSlot = 98;
        const std::vector<ProgramRef> clip{program(1), program(2), program(3)};
        // Pasting three programs at slot 98 fills slots 98 and 99. The third has no slot left and
        // is not placed.
        PasteFromCurrent(clip, 3);
        QCOMPARE(PhantomPrograms[0][98]->GetData(), program(1)->GetData());
        QCOMPARE(PhantomPrograms[0][99]->GetData(), program(2)->GetData());
        QVERIFY(PhantomBankChanged[0]);
        // An empty clipboard entry gives an empty slot, no crash.
        CurrentSlot = 0;
        // The clip holds an empty Program and a null pointer, and slot 0 comes out empty.
        PasteFromCurrent({std::make_shared<Program>(), nullptr}, 2);
        QVERIFY(!PhantomPrograms[0][0]->OK());
    }

    void dropsMoveToTheNextEmptySlot_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("nextFull");
        QTest::addColumn<int>("after");
        // The current slot moves on only when the next slot is empty. At 99 there is no next slot,
        // so it stays.
        QTest::newRow("next empty") << 20 << false << 21;
        QTest::newRow("next full") << 20 << true << 20;
        QTest::newRow("last slot") << 99 << false << 99;
    }

    void dropsMoveToTheNextEmptySlot()
    {
        QFETCH(int, current);
        QFETCH(bool, nextFull);
        QFETCH(int, after);
        showFirst(QString());
        if (nextFull)
            PhantomPrograms[0][current + 1] = program(9);
        CurrentSlot = current;
        // Drops a program from an instrument bank. The slot gets a copy with the same data, not
        // the same object.
        DropInCurrent(*SharedState::BankPrograms[3][10]);
        QCOMPARE(PhantomPrograms[0][current]->GetData(), SharedState::BankPrograms[3][10]->GetData());
        QVERIFY(PhantomPrograms[0][current] != SharedState::BankPrograms[3][10]);
        QCOMPARE(CurrentSlot, after);
    }

    void dumpQueuesAWholeBankOnly()
    {
        FileTestState::Messages messages;
        const QString file = path(QStringLiteral("dump.syx"));
        writeBytes(file, bankFile(10));
        showFirst(file);
        // Cleared so that the test can see the dump set the job type.
        Midi::TransferJobType = 0;
        QVERIFY(DumpPhantomBank(7, 0));
        // 100 messages are queued, each with bank byte 7 at offset 4 and its slot at offset 5.
        QCOMPARE(TransmitQueue::BankQueue.size(), 100);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(TransmitQueue::BankQueue.at(i).at(4), char(7));
            QCOMPARE(TransmitQueue::BankQueue.at(i).at(5), char(i));
        }
        // Job type 8 and a copy of each slot in TransmitCopy for target bank 7 are left for the
        // transfer.
        QCOMPARE(Midi::TransferJobType, 8);
        QCOMPARE(SharedState::TransmitCopy[7][37]->GetData(), PhantomPrograms[0][37]->GetData());

        TransmitQueue::BankQueue.clear();
        Midi::TransferJobType = 0;
        // Emptying one slot makes the whole dump refused: nothing is queued and the job type stays
        // 0. The message names the slot as S38, one more than index 37.
        PhantomPrograms[0][37] = std::make_shared<Program>();
        QVERIFY(!DumpPhantomBank(2, 0));
        QVERIFY(TransmitQueue::BankQueue.isEmpty());
        QCOMPARE(Midi::TransferJobType, 0);
        QVERIFY(messages.told.last().contains(QStringLiteral("S38")));
    }

    void missingFileKeepsItsEntry_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("deleted file") << "deleted";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("a folder") << "folder";
    }

    // A disk that is not there now may come back: the bank list keeps the
    // file, and nothing is written in its place.
    void missingFileKeepsItsEntry()
    {
        QFETCH(QString, kind);
        // In the folder case, the bank's path is the temporary folder itself.
        const QString file = kind == QLatin1String("folder") ? m_dir.path() : path(QStringLiteral("gone.syx"));
        if (kind == QLatin1String("empty"))
            writeBytes(file, QByteArray());
        FileTestState::Messages messages;
        // A second row with a path, so the list can be checked holding both.
        BankPaths[2] = path(QStringLiteral("kept.syx"));
        showFirst(file);
        // A file that is gone, empty or a folder gives one message with its path. The row keeps
        // that path and the bank shows empty.
        QCOMPARE(messages.told, QStringList{QStringLiteral("Cannot locate file: \n") + file});
        QCOMPARE(BankPaths[0], file);
        QVERIFY(!PhantomPrograms[0][0]->OK());

        CurrentSlot = 3;
        // The changed bank cannot be saved to that path, so the switch to bank 1 is refused and
        // bank 0 stays shown.
        StoreInCurrent(*program(33));
        ChangePhanBank(1);
        QCOMPARE(messages.told.last(), QStringLiteral(" Bad file path - changes NOT saved!"));
        QCOMPARE(ShownBank, 0);
        // The path on disk is left as it was found: still missing, still zero bytes, or still a
        // folder.
        if (kind == QLatin1String("deleted"))
            QVERIFY(!QFileInfo::exists(file));
        else if (kind == QLatin1String("empty"))
            QCOMPARE(QFileInfo(file).size(), 0);
        else
            QVERIFY(QFileInfo(file).isDir());

        ReadWritePHAN(QStringLiteral("W"));
        // The list keeps both paths, one per line, and skips the empty row 1.
        QCOMPARE(fileBytes(BankListFile()), (file + QStringLiteral("\n") + BankPaths[2] + QStringLiteral("\n")).toUtf8());
    }

    void unreadableBankListIsSetAside_data()
    {
        QTest::addColumn<int>("earlierBackups");
        QTest::newRow("first backup") << 0;
        QTest::newRow("a backup already there") << 1;
    }

    // A bank list that cannot be read whole is kept aside, never replaced by
    // the emptier list of this run.
    void unreadableBankListIsSetAside()
    {
        QFETCH(int, earlierBackups);
        const QString list = BankListFile();
        const QString earlier = list + QStringLiteral(".bak");
        QFile::remove(earlier);
        QFile::remove(list + QStringLiteral(".2.bak"));
        if (earlierBackups > 0)
            writeBytes(earlier, "older");
        // A list of 50000 lines, which this reading does not take whole.
        const QByteArray huge = (path(QStringLiteral("a.syx")) + QStringLiteral("\n")).toUtf8().repeated(50000);
        writeBytes(list, huge);
        // The list is set aside to .bak, or to .2.bak when a .bak is already there.
        const QString backup = earlierBackups > 0 ? list + QStringLiteral(".2.bak") : earlier;

        FileTestState::Messages messages;
        ReadWritePHAN(QStringLiteral("R"));
        QCOMPARE(messages.told.size(), 1);
        // One message names the backup with native separators, and no row is filled.
        QVERIFY2(messages.told.first().contains(QDir::toNativeSeparators(backup)), qPrintable(messages.told.first()));
        QVERIFY(BankPaths[0].isEmpty());
        QCOMPARE(fileBytes(backup), huge);

        BankPaths[1] = path(QStringLiteral("b.syx"));
        // The next write replaces the list with this run's paths only, and leaves both backups as
        // they were.
        ReadWritePHAN(QStringLiteral("W"));
        QCOMPARE(fileBytes(list), (BankPaths[1] + QStringLiteral("\n")).toUtf8());
        QCOMPARE(fileBytes(backup), huge);
        if (earlierBackups > 0)
            QCOMPARE(fileBytes(earlier), QByteArray("older"));
    }

    void bankListFile()
    {
        BankPaths[0] = path(QStringLiteral("a.syx"));
        BankPaths[2] = path(QStringLiteral("c.syx"));
        BankPaths[99] = path(QStringLiteral("z.syx"));
        ReadWritePHAN(QStringLiteral("W"));
        // Only the three rows with paths are written, one line each.
        QCOMPARE(fileBytes(BankListFile()).count('\n'), 3);

        reset();
        // Read back, the lines fill rows 0, 1 and 2 in order, so the gaps between rows close up.
        ReadWritePHAN(QStringLiteral("R"));
        QCOMPARE(BankPaths[0], path(QStringLiteral("a.syx")));
        QCOMPARE(BankPaths[1], path(QStringLiteral("c.syx")));
        QCOMPARE(BankPaths[2], path(QStringLiteral("z.syx")));
        QVERIFY(BankPaths[3].isEmpty());

        // Windows line ends, relative paths and lines past the 100th.
        QByteArray text = (path(QStringLiteral("a.syx")) + QStringLiteral("\r\nrelative.syx\r\n")).toUtf8();
        for (int i = 0; i < 120; ++i)
            text += (path(QStringLiteral("n%1.syx").arg(i)) + QStringLiteral("\n")).toUtf8();
        writeBytes(BankListFile(), text);
        reset();
        // Lines ending in a carriage return still read, and the relative path leaves row 1 empty.
        // The 120 lines after it fill rows 2 to 99 with n0 to n97, and the rest are not read.
        ReadWritePHAN(QStringLiteral("R"));
        QCOMPARE(BankPaths[0], path(QStringLiteral("a.syx")));
        QVERIFY(BankPaths[1].isEmpty());
        QCOMPARE(BankPaths[99], path(QStringLiteral("n97.syx")));
    }

    void saveTargetFollowsTheRow()
    {
        FileTestState::Messages messages;
        const QString first = path(QStringLiteral("first.syx"));
        writeBytes(first, bankFile(10));
        showFirst(first);
        const QString second = path(QStringLiteral("second.syx"));
        // Saving under another name moves the bank's current path to that name.
        QVERIFY(WritePhantomBank(0, second));
        QCOMPARE(PhantomPath, second);
        // Clearing the bank drops its row path and the current path, but the file on disk stays.
        ClearPhantomBank(0);
        QVERIFY(PhantomPath.isEmpty());
        QVERIFY(BankPaths[0].isEmpty());
        QVERIFY(QFile::exists(second));
    }
};

QTEST_GUILESS_MAIN(PhantomCoreTest)
#include "tst_phantom_core.moc"
