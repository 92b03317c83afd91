/*
 * Calls the PhantomCommands functions on the shown Phantom bank and checks slot data, the shared
 * program clipboard, the bank's changed flag and its file path. init resets the file test state
 * and the Phantom banks and shows bank 0, so CurrentSlot, PhantomPrograms[0] and
 * PhantomBankChanged[0] are what each command acts on. Programs are made from numeric seeds, so
 * expected data can be rebuilt with dataOf and compared byte for byte. A program made from Empty
 * stands for an empty slot, and a Missing clipboard entry is a null pointer.
 */
#include "support/FileTestState.h"
#include "support/TestEnvironment.h"

#include "app/core/SharedState.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "librarian/phantom/core/PhantomCommands.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PhantomBanks;
using SharedState::CopiedPrograms;
using SharedState::CopiedProgramCount;

namespace {

// Seeds of made-up programs; an empty program stands for an empty slot.
constexpr int Empty = -1;
// A clipboard place without any program object.
constexpr int Missing = -2;

ProgramRef program(int seed)
{
    // Each call builds a new object, so two calls with the same seed give equal data but different
    // pointers, which the tests use to check that commands store copies.
    auto made = std::make_shared<Program>();
    if (seed != Empty)
        made->SetData(FileTestState::programData(seed, seed % 26));
    return made;
}

QByteArray dataOf(int seed)
{
    return program(seed)->GetData();
}

QByteArray initData()
{
    // The data of a freshly initialised program, which mnuInit and InsertInitialProgram write into
    // slots.
    Program init;
    init.INITIALIZE();
    return init.GetData();
}

void putOnClipboard(const QList<int> &seeds)
{
    CopiedPrograms.clear();
    for (int seed : seeds)
        CopiedPrograms.push_back(seed == Missing ? nullptr : program(seed));
    CopiedProgramCount = static_cast<int>(seeds.size());
}

QList<QByteArray> shownData()
{
    QList<QByteArray> data;
    // Reads all slots of the shown bank in slot order, the same order in which the expected lists
    // are built.
    for (int i = 0; i < Slots; ++i)
        data << PhantomPrograms[ShownBank][i]->GetData();
    return data;
}

}

// The commands of the Phantom window on the shown bank: the program
// clipboard, the kept offspring, an instrument bank copied in and the bank
// taken out of the bank list.
class PhantomCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Set once for all tests; the directory is a member of the test object, so it outlives
        // every test.
        AppGlobals::ApplicationFolder = m_dir.path() + QLatin1Char('/');
    }

    void init()
    {
        FileTestState::reset();
        AppGlobals::NewLine = QStringLiteral("\n");
        PhantomBanks::reset();
        // Makes bank 0 the shown bank, which all the commands below act on.
        ChangePhanBank(0);
    }

    void copyTakesTheSelectedSlotsInSlotOrder()
    {
        PhantomPrograms[0][3] = program(3);
        PhantomPrograms[0][7] = program(7);
        CurrentSlot = 3;
        // The selection is given out of order, yet the clipboard holds slots 3, 5 and 7 in slot
        // order; empty slot 5 becomes a program that is not OK.
        PhantomCommands::mnuCopy({7, 5, 3});
        QCOMPARE(CopiedProgramCount, 3);
        QCOMPARE(CopiedPrograms[0]->GetData(), dataOf(3));
        QVERIFY(!CopiedPrograms[1]->OK());
        QCOMPARE(CopiedPrograms[2]->GetData(), dataOf(7));
        // The clipboard holds copies, not the bank's own program objects.
        QVERIFY(CopiedPrograms[0] != PhantomPrograms[0][3]);

        // With the current slot empty the clipboard stays as it was.
        CurrentSlot = 5;
        // An empty current slot blocks the copy, even though the selection names a slot with a
        // program.
        PhantomCommands::mnuCopy({3});
        QCOMPARE(CopiedProgramCount, 3);
        QCOMPARE(CopiedPrograms[2]->GetData(), dataOf(7));

        // Without a selection the current slot is copied.
        CurrentSlot = 7;
        PhantomCommands::mnuCopy({});
        QCOMPARE(CopiedProgramCount, 1);
        QCOMPARE(CopiedPrograms[0]->GetData(), dataOf(7));
    }

    void pasteFromTheCurrentSlot_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("clipboard");
        QTest::addColumn<bool>("pasted");

        // Only slots 98 and 99 receive entries; the third entry falls past the last slot and is
        // dropped.
        QTest::newRow("three at 98 fill 98-99 only") << 98 << QList<int>{1, 2, 3} << true;
        QTest::newRow("one at 0") << 0 << QList<int>{5} << true;
        QTest::newRow("an empty entry empties its slot") << 10 << QList<int>{Empty, 4} << true;
        QTest::newRow("a missing entry empties its slot") << 20 << QList<int>{6, Missing} << true;
        QTest::newRow("nothing copied yet") << 10 << QList<int>{} << false;
    }

    void pasteFromTheCurrentSlot()
    {
        QFETCH(int, current);
        QFETCH(QList<int>, clipboard);
        QFETCH(bool, pasted);
        // Every other slot gets a program, so a paste that empties a slot shows up as a change.
        for (int i = 0; i < Slots; i += 2)
            PhantomPrograms[0][i] = program(100 + i);
        QList<QByteArray> expected = shownData();
        // Expected data uses the same cut-off at the last slot, and a Missing entry is expected to
        // leave an empty slot.
        for (int i = 0; i < clipboard.size() && current + i < Slots; ++i)
            expected[current + i] = dataOf(clipboard[i] == Missing ? Empty : clipboard[i]);
        putOnClipboard(clipboard);
        CurrentSlot = current;

        // With nothing copied, paste returns false, changes no slot and leaves the bank unmarked.
        QCOMPARE(PhantomCommands::mnuPaste(), pasted);
        QCOMPARE(shownData(), expected);
        QCOMPARE(PhantomBankChanged[0], pasted);
        // Pasting several programs does not move the current slot.
        QCOMPARE(CurrentSlot, current);
    }

    void renameAndInitOnTheCurrentSlot_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("slot with a program") << true;
        QTest::newRow("empty slot") << false;
    }

    void renameAndInitOnTheCurrentSlot()
    {
        QFETCH(bool, full);
        CurrentSlot = 12;
        if (full)
            PhantomPrograms[0][12] = program(12);
        const QByteArray before = PhantomPrograms[0][12]->GetData();

        // Rename only starts on a program; the bank counts as changed even if
        // the rename is then abandoned.
        QCOMPARE(PhantomCommands::mnuRename(), full);
        QCOMPARE(PhantomPrograms[0][12]->GetData(), before);
        QCOMPARE(PhantomBankChanged[0], full);

        // Init succeeds on both a full and an empty slot, and marks the bank changed.
        QVERIFY(PhantomCommands::mnuInit());
        QCOMPARE(PhantomPrograms[0][12]->GetData(), initData());
        QVERIFY(PhantomBankChanged[0]);
    }

    void offspringLoad_data()
    {
        QTest::addColumn<bool>("mutatorOpened");
        QTest::addColumn<int>("kids");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("filled");

        // Without the mutator ever opened, kept offspring are ignored and the user is told there
        // is nothing to paste.
        QTest::newRow("mutator never opened") << false << 5 << 10 << 0;
        QTest::newRow("no kept offspring") << true << 0 << 10 << 0;
        QTest::newRow("five at slot 10") << true << 5 << 10 << 5;
        // Only 2 of the 3 offspring fit from slot 98 to the end of the bank.
        QTest::newRow("three at slot 98") << true << 3 << 98 << 2;
    }

    void offspringLoad()
    {
        QFETCH(bool, mutatorOpened);
        QFETCH(int, kids);
        QFETCH(int, current);
        QFETCH(int, filled);
        ExpectedPrompts prompts;
        SharedState::GeneratorShown = mutatorOpened ? 1 : 0;
        SharedState::KeptOffspring.clear();
        for (int i = 0; i < kids; ++i)
            SharedState::KeptOffspring.push_back(program(300 + i));
        SharedState::KeptOffspringCount = kids;
        CurrentSlot = current;
        QList<QByteArray> expected = shownData();
        for (int i = 0; i < filled; ++i)
            expected[current + i] = dataOf(300 + i);
        // Only a load that fills nothing prompts the user.
        if (filled == 0)
            prompts.expectTell(QStringLiteral("Nothing to paste!"));

        QCOMPARE(PhantomCommands::LoadTopOffspring(), filled > 0);
        QCOMPARE(shownData(), expected);
        QCOMPARE(CurrentSlot, current);
        QCOMPARE(PhantomBankChanged[0], filled > 0);
        if (filled > 0) {
            // The slots hold copies: changing one leaves the kept offspring alone.
            QVERIFY(PhantomCommands::mnuInit());
            QCOMPARE(SharedState::KeptOffspring[0]->GetData(), dataOf(300));
        }
    }

    void loadFromAnInstrumentBank_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved as a file") << true;
        QTest::newRow("save cancelled") << false;
    }

    void loadFromAnInstrumentBank()
    {
        QFETCH(bool, saved);
        const QString oldFile = m_dir.filePath(QStringLiteral("old.syx"));
        LogPhantomPath(oldFile, 0);
        PhantomPrograms[0][3] = program(3);
        const QList<QByteArray> before = shownData();
        QList<QByteArray> bank7;
        for (int i = 0; i < Slots; ++i)
            bank7 << SharedState::BankPrograms[7][i]->GetData();
        QList<QByteArray> offered;
        // Stands in for Save As: it records what the bank holds when offered and, on success, logs
        // the new path for the bank.
        const auto saveAs = [&](int bank) {
            offered = shownData();
            if (saved)
                LogPhantomPath(m_dir.filePath(QStringLiteral("new.syx")), bank);
            return saved;
        };

        QVERIFY(PhantomCommands::LoadFromProgramBank(7, saveAs));
        // The instrument bank is already copied in when Save As is offered.
        QCOMPARE(offered, bank7);
        QVERIFY(PhantomPrograms[0][0] != SharedState::BankPrograms[7][0]);
        // A cancelled Save As leaves the bank and its file as they were.
        QCOMPARE(shownData(), saved ? bank7 : before);
        QCOMPARE(BankPaths[0], saved ? m_dir.filePath(QStringLiteral("new.syx")) : oldFile);
        // The bank is not marked changed either way, since its content is now on file or restored.
        QVERIFY(!PhantomBankChanged[0]);

        // Bank 10 is refused, and the function returns false.
        QVERIFY(!PhantomCommands::LoadFromProgramBank(10, saveAs));
    }

    void removedBankNeverWritesItsOldFile()
    {
        ExpectedPrompts prompts;
        const QString file = m_dir.filePath(QStringLiteral("kept.syx"));
        QByteArray bytes;
        for (int i = 0; i < Slots; ++i)
            bytes += ProgramDumps::Format_Program(FileTestState::programData(i, 1), 0, i);
        TestEnvironment::writeBytes(file, bytes);
        // Reset before showing bank 0 again, so the bank is read from the file it now points at;
        // slot 5 confirms the read.
        PreviousPhantomBank = -1;
        BankPaths[0] = file;
        ChangePhanBank(0);
        QCOMPARE(PhantomPrograms[0][5]->GetData(), FileTestState::programData(5, 1));

        // Removing empties every slot and clears the bank's path without marking it changed.
        QVERIFY(PhantomCommands::RemoveBank());
        QCOMPARE(shownData(), QList<QByteArray>(Slots, dataOf(Empty)));
        QVERIFY(BankPaths[0].isEmpty());
        QVERIFY(!PhantomBankChanged[0]);

        // New work in the emptied bank has no file to go to.
        CurrentSlot = 0;
        // Storing a program marks the emptied bank changed; leaving it then asks to save, the
        // answer is OK, and with no path the save fails.
        StoreInCurrent(*program(50));
        prompts.expectAsk(QStringLiteral("Save changes in the bank"), UserInteraction::OK);
        prompts.expectTell(QStringLiteral(" Bad file path - changes NOT saved!"));
        ChangePhanBank(1);
        // The old file still holds its original bytes.
        QCOMPARE(TestEnvironment::fileBytes(file), bytes);

        // Writing the bank list afterwards leaves out the removed bank's old path.
        ReadWritePHAN(QStringLiteral("W"));
        QVERIFY(!TestEnvironment::fileBytes(BankListFile()).contains(file.toUtf8()));
    }

    void insertInitialProgramFillsOnlyEmptySlots()
    {
        PhantomPrograms[0][7] = program(7);
        QVERIFY(PhantomCommands::InsertInitialProgram());
        // Only empty slots get the initial program; slot 7 keeps its own.
        QList<QByteArray> expected(Slots, initData());
        expected[7] = dataOf(7);
        QCOMPARE(shownData(), expected);
        QVERIFY(PhantomBankChanged[0]);
    }
};

QTEST_GUILESS_MAIN(PhantomCommandsTest)
#include "tst_phantom_commands.moc"
