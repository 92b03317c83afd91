/*
 * Exercises the snapshot list and the bank loader's staging without any window. Snapshots are
 * added from programs, read back, and saved to and loaded from a file image. The stage takes a
 * list of dump messages and files each under its bank and program in SharedState::TransmitCopy. It
 * reports a summary and per-program rows, and queues chosen banks in TransmitQueue::BankQueue.
 * init resets the file test state, the transfer job type and the bank queue, since every test
 * shares these globals.
 */
#include "app/core/SharedState.h"
#include "files/core/FileEvents.h"
#include "files/core/FileFormats.h"
#include "files/core/SnapshotList.h"
#include "librarian/core/BankLoaderStage.h"
#include "midi/core/Midi.h"
#include "midi/protocol/ProgramDumps.h"
#include "support/FactoryDumps.h"
#include "support/FileTestState.h"
#include "support/TestEnvironment.h"
#include "transfer/core/TransmitQueue.h"

#include <QSignalSpy>
#include <QTest>

using SharedState::TransmitCopy;

namespace {

// A program dump for (bank, program) of recognisable data.
QByteArray dump(int bank, int program, int seed)
{
    // Program bytes come from programData(seed, seed % 26), so staged content can be matched
    // against FileTestState; seed 70, for example, uses 70 and 18.
    return ProgramDumps::Format_Program(FileTestState::programData(seed, seed % 26), bank, program);
}

// Rewrites bytes 4 and 5, where the dump carries its bank and program; writeBank's queue matches
// dumps readdressed this way.
QByteArray withAddress(QByteArray message, int bank, int program)
{
    message[4] = static_cast<char>(bank);
    message[5] = static_cast<char>(program);
    return message;
}

}

// The snapshot list and the bank loader's staging, without windows.
class LibrarianCoreTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FileTestState::reset();
        Midi::TransferJobType = 0;
        TransmitQueue::BankQueue.clear();
    }

    // Each AddSnapShot stores its own copy, so later edits to the edit buffer or to one snapshot
    // leave the others unchanged. snapshotAdded carries the new entry's index, 1 for the second
    // add. Clear resets both the count and the vector.
    void snapshotsAreIndependentCopies()
    {
        QSignalSpy added(&FileEvents::instance(), &FileEvents::snapshotAdded);
        Program &edit = *SharedState::EditBuffer;
        const QByteArray taken = edit.Data;
        SnapshotList::AddSnapShot(edit);
        SnapshotList::AddSnapShot(edit);
        edit.SetNameA(QStringLiteral("changed later"));

        QCOMPARE(SnapshotList::SnapshotCount, 2);
        QCOMPARE(SnapshotList::Snapshots[0]->Data, taken);
        QCOMPARE(SnapshotList::Snapshots[1]->Data, taken);
        QVERIFY(SnapshotList::Snapshots[0].get() != SnapshotList::Snapshots[1].get());
        SnapshotList::Snapshots[0]->SetNameA(QStringLiteral("first"));
        QCOMPARE(SnapshotList::Snapshots[1]->Data, taken);
        QCOMPARE(added.count(), 2);
        QCOMPARE(added.at(1).at(0).toInt(), 1);

        SnapshotList::Clear();
        QVERIFY(!SnapshotList::program(0));
        SnapshotList::AddSnapShot(edit);
        QCOMPARE(SnapshotList::SnapshotCount, 1);
        QCOMPARE(SnapshotList::Snapshots.size(), size_t(1));
        QCOMPARE(SnapshotList::program(0)->Data, edit.Data);
    }

    // A 100-byte program still counts as an entry, but program() returns null for it, as it does
    // for indices -1 and 1 outside the list.
    void entriesWithoutAWholeProgramAreNotUsed()
    {
        Program broken;
        broken.Data = QByteArray(100, 'x');
        SnapshotList::AddSnapShot(broken);
        QCOMPARE(SnapshotList::SnapshotCount, 1);
        QVERIFY(!SnapshotList::program(0));
        QVERIFY(!SnapshotList::program(-1));
        QVERIFY(!SnapshotList::program(1));
    }

    // Seeds 11, 22 and 33 pick BankPrograms[1][11], [2][22] and [3][33]. The file is a 13-byte
    // head, 1024 bytes per snapshot and a 13-byte tail: 13 + 3072 + 13 = 3098.
    void snapshotFileRoundTrip()
    {
        for (int seed : {11, 22, 33})
            SnapshotList::AddSnapShot(*SharedState::BankPrograms[seed % 10][seed]);
        const QByteArray file = FileFormats::Save_Snap_File();
        QCOMPARE(file.size(), 13 + 3 * 1024 + 13);
        QVERIFY(file.startsWith("Rodor12 Libr>"));
        QVERIFY(file.endsWith("<Rodor12 Libr"));
        QList<QByteArray> before;
        for (int k = 0; k < 3; ++k)
            before << SnapshotList::Snapshots[k]->Data;

        // Loading appends after what is there; after a clear it gives the same list.
        SnapshotList::AddSnapShot(*SharedState::EditBuffer);
        QVERIFY(FileFormats::Load_Snap_File(file));
        // The three saved entries plus the edit buffer make 4 before loading, so the loaded
        // entries follow at indices 4 to 6.
        QCOMPARE(SnapshotList::SnapshotCount, 4 + 3);
        QCOMPARE(SnapshotList::Snapshots[4]->Data, before[0]);
        SnapshotList::Clear();
        QVERIFY(FileFormats::Load_Snap_File(file));
        QCOMPARE(SnapshotList::SnapshotCount, 3);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(SnapshotList::Snapshots[k]->Data, before[k]);

        SnapshotList::Clear();
        // With no snapshots, Save_Snap_File returns an empty array, without head or tail.
        QVERIFY(FileFormats::Save_Snap_File().isEmpty());
    }

    // Dumps are filed under the bank and program carried in their own bytes. The second dump for
    // bank 2, program 3 overwrites the first, and the dump with byte 1 changed is still staged at
    // bank 2, program 7. Dumps addressed to bank 10, bank 12 or program 100 add nothing to the
    // summary. Sel_PBN -1 selects the summary view, which lists only banks that got dumps.
    void stagingTakesProgramDumpsByTheirAddress()
    {
        const QByteArray editDump = ProgramDumps::Format_Program_Edit(FileTestState::programData(5, 5));
        QByteArray foreignHeader = dump(2, 7, 70);
        foreignHeader[1] = 0x7E;
        const QList<QByteArray> messages = {
            dump(2, 3, 1), dump(2, 10, 2), editDump, dump(8, 0, 3), dump(2, 3, 4), foreignHeader,
            dump(10, 1, 5), dump(3, 100, 6), dump(12, 120, 7),
        };
        BankLoaderStage stage;
        stage.open();
        QVERIFY(stage.LoadSysexToBanks(messages));

        QCOMPARE(stage.Sel_PBN, -1);
        QCOMPARE(stage.counts[2], 4); // the later dump of slot 3 replaces the first; both count
        QCOMPARE(stage.counts[8], 1);
        QCOMPARE(stage.counts[3], 0);
        QCOMPARE(stage.summary(), QStringList({QStringLiteral("Content:"), QString(),
                                               QStringLiteral("Bank U-2    4"), QStringLiteral("Bank F-8    1")}));
        QCOMPARE(TransmitCopy[2][3]->Data, FileTestState::programData(4, 4));
        QCOMPARE(TransmitCopy[2][7]->Data, FileTestState::programData(70, 70 % 26));
        QVERIFY(!stage.isStaged(2, 4));
        QVERIFY(!stage.isStaged(3, 99));
    }

    // Each case leaves the stage empty and makes LoadSysexToBanks return false. The cases are: no
    // messages; the first 1175 bytes of a full dump closed with 0xF7; a full dump with one extra
    // byte; and dumps readdressed to bank 10 or program 100.
    void aFileWithoutProgramDumpsStagesNothing_data()
    {
        QTest::addColumn<QList<QByteArray>>("messages");
        const QByteArray full = dump(1, 1, 1);
        QTest::newRow("nothing") << QList<QByteArray> {};
        QTest::newRow("edit-buffer dumps") << QList<QByteArray> {full.left(1175) + QByteArray(1, char(0xF7))};
        QTest::newRow("one byte too many") << QList<QByteArray> {full + QByteArray(1, char(0xF7))};
        QTest::newRow("no slot for it") << QList<QByteArray> {withAddress(full, 10, 0), withAddress(full, 0, 100)};
    }

    void aFileWithoutProgramDumpsStagesNothing()
    {
        QFETCH(QList<QByteArray>, messages);
        BankLoaderStage stage;
        stage.open();
        QVERIFY(!stage.LoadSysexToBanks(messages));
        for (int bank = 0; bank < BankLoaderStage::Banks; ++bank)
            for (int program = 0; program < 100; ++program)
                QVERIFY(!stage.isStaged(bank, program));
    }

    // Rows number programs from 1, so row 0 of bank 7 reads F-7-1 and row 99 reads F-7-100. An
    // empty slot shows padded empty text, and a staged slot shows its 20-character name.
    void bankRowsNumberFromOne()
    {
        BankLoaderStage stage;
        stage.open();
        QVERIFY(stage.LoadSysexToBanks({dump(7, 4, 9)}));
        stage.Sel_PBN = 7;
        QCOMPARE(stage.bankRow(0), QStringList({QStringLiteral("F-7-1"), QString(), QStringLiteral("          empty")}));
        QCOMPARE(stage.bankRow(99).at(0), QStringLiteral("F-7-100"));
        QCOMPARE(stage.bankRow(4).at(1), TransmitCopy[7][4]->Name());
        QCOMPARE(stage.bankRow(4).at(1).size(), 20);
    }

    // With Sel_PBN still -1, writeBank(1) queues nothing and sets no job. With bank 2 chosen, it
    // readdresses that bank's two dumps to bank 1, queues them in order, sets the job type and
    // copies them into TransmitCopy row 1. Other staged banks stay as they were.
    void writingAStagedBankQueuesExactlyItsPrograms()
    {
        BankLoaderStage stage;
        stage.open();
        QVERIFY(stage.LoadSysexToBanks({dump(2, 3, 1), dump(2, 10, 2), dump(4, 3, 9)}));
        QCOMPARE(stage.writeBank(1), 0); // summary shown: no bank chosen
        QCOMPARE(Midi::TransferJobType, 0);

        stage.Sel_PBN = 2;
        QCOMPARE(stage.writeBank(1), 2);
        QCOMPARE(TransmitQueue::BankQueue,
                 QList<QByteArray>({withAddress(dump(2, 3, 1), 1, 3), withAddress(dump(2, 10, 2), 1, 10)}));
        QCOMPARE(Midi::TransferJobType, 11);
        // The transmit files what it sends from the target's staging row.
        QCOMPARE(TransmitCopy[1][3]->Data, TransmitCopy[2][3]->Data);
        QCOMPARE(TransmitCopy[1][10]->Data, TransmitCopy[2][10]->Data);
        QVERIFY(!stage.isStaged(1, 4));
        QVERIFY(stage.isStaged(4, 3));
        QVERIFY(stage.isStaged(2, 3));
    }

    // writeAll queues only banks labelled U in summaries, lowest bank first, so bank 0's dump
    // comes before bank 2's and bank 7's is left out.
    void loadAllQueuesUserBanksInOrder()
    {
        BankLoaderStage stage;
        stage.open();
        QVERIFY(stage.LoadSysexToBanks({dump(2, 5, 1), dump(0, 9, 2), dump(7, 1, 3)}));
        QCOMPARE(stage.writeAll(), 2);
        QCOMPARE(TransmitQueue::BankQueue, QList<QByteArray>({dump(0, 9, 2), dump(2, 5, 1)}));

        // Factory banks alone: nothing queued, no job, the queue left empty.
        Midi::TransferJobType = 0;
        stage.open();
        QVERIFY(stage.LoadSysexToBanks({dump(6, 1, 3)}));
        QCOMPARE(stage.writeAll(), 0);
        QVERIFY(TransmitQueue::BankQueue.isEmpty());
        QCOMPARE(Midi::TransferJobType, 0);
    }

    // The instrument's own dump file fills banks U-0 to U-4 with 100 programs each, and writeAll
    // queues all 500 in file order.
    void stagesTheInstrumentsOwnFile()
    {
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QList<QByteArray> dumps = FactoryDumps::read(path);
        QCOMPARE(dumps.size(), FactoryDumps::Count);
        BankLoaderStage stage;
        stage.open();
        QVERIFY(stage.LoadSysexToBanks(dumps));
        QCOMPARE(stage.summary().mid(2), QStringList({QStringLiteral("Bank U-0    100"), QStringLiteral("Bank U-1    100"),
                                                      QStringLiteral("Bank U-2    100"), QStringLiteral("Bank U-3    100"),
                                                      QStringLiteral("Bank U-4    100")}));
        QCOMPARE(stage.writeAll(), 500);
        QCOMPARE(TransmitQueue::BankQueue, dumps);
    }
};

QTEST_GUILESS_MAIN(LibrarianCoreTest)
#include "tst_librarian_core.moc"
