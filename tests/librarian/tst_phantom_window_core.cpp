/*
 * Tests the rules behind the Phantom bank window that run without widgets: the quit question when
 * the shown bank holds unsaved edits, which drag sources a drop accepts and what lands in the
 * slot, the texts of the bank list, program list and slot context menu, and the timed clearing of
 * the sent-status line. Before every row, init resets the shared file, Phantom and bank-list
 * state. Each test then writes the shared globals (PhantomPrograms, CurrentSlot, SharedState)
 * directly, calls the function under test and reads the same globals back. Bank files are written
 * into a temporary folder that lives as long as the test object.
 */
#include "support/FileTestState.h"
#include "support/PhantomTestState.h"
#include "support/TestEnvironment.h"

#include "app/core/SharedState.h"
#include "app/core/TextResources.h"
#include "banks/core/BankListSlots.h"
#include "files/core/FileFormats.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "librarian/phantom/core/PhantomDrops.h"
#include "librarian/phantom/core/PhantomRows.h"
#include "librarian/phantom/core/SentStatus.h"
#include "midi/core/CurrentProgram.h"
#include "midi/protocol/ProgramDumps.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PhantomBanks;
using namespace PhantomTestState;
using TestEnvironment::fileBytes;
using TestEnvironment::writeBytes;

namespace {

// Builds a whole bank file as one program dump per slot, Slots in all, each addressed to bank 0
// and program i. Slot i's data comes from seed + i, and the second value cycles through 0 to 25.
// For example, bankFile(10) puts seed-15 data in slot 5.
QByteArray bankFile(int seed)
{
    QByteArray bytes;
    for (int i = 0; i < Slots; ++i)
        bytes += ProgramDumps::Format_Program(FileTestState::programData(seed + i, i % 26), 0, i);
    return bytes;
}

// Keeps only the visible text of each item, in order, so that a whole menu can be checked against
// one QStringList.
QStringList texts(const QList<PhantomRows::MenuItem> &items)
{
    QStringList result;
    for (const PhantomRows::MenuItem &item : items)
        result << item.text;
    return result;
}

}

// The rules under the Phantom window: the quit question, what a drop brings,
// the lists' texts and the status line's clearing.
class PhantomWindowCoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Every file a test writes goes into the temporary folder, which QTemporaryDir removes when
    // the test object is destroyed.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Runs once before any test, so every row shares the same folder.
        useFolder(m_dir.path());
    }

    // Runs before every row, so that a slot filled or a path changed in one row cannot leak into
    // the next.
    void init()
    {
        FileTestState::reset();
        reset();
        BankListSlots::reset();
    }

    // Columns: whether slot 5 is edited, the answer every message box returns, whether the bank's
    // file can be written, the expected MayQuit result, whether the file on disk ends up holding
    // the edit, and the last text told to the user (an empty value means it is not checked).
    void quitAsksAboutTheShownBank_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("mayQuit");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("told");

        // With no change no box is shown, so the answer given here is never used.
        QTest::newRow("unchanged: no question") << false << int(UserInteraction::OK) << true << true << false << QString();
        QTest::newRow("cancel keeps running") << true << int(UserInteraction::Cancel) << true << false << false << QString();
        QTest::newRow("no drops the changes") << true << int(UserInteraction::No) << true << true << false << QString();
        QTest::newRow("yes writes the row's file")
            << true << int(UserInteraction::OK) << true << true << true << "Changes saved";
        // The user is told and then chooses; OK here answers both questions.
        QTest::newRow("yes that cannot write, then quit anyway")
            << true << int(UserInteraction::OK) << false << true << false << " Bad file path - changes NOT saved!";
    }

    // Shows a bank loaded from a real file, optionally edits slot 5 and breaks the path, then
    // calls MayQuit once and checks the questions asked, the text told, the file's bytes and the
    // changed flag.
    void quitAsksAboutTheShownBank()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, writable);
        QFETCH(bool, mayQuit);
        QFETCH(bool, written);
        QFETCH(QString, told);
        // The test needs a basic program of exactly Program::Size bytes; without one it skips
        // rather than fails.
        if (TextResources::BasicProgram().size() != Program::Size)
            QSKIP("init program not available");
        const QString file = path(QStringLiteral("shown.syx"));
        writeBytes(file, bankFile(10));
        // Loads the freshly written bank as the shown bank; bank 0 is the one checked below.
        showFirst(file);
        if (!writable) {
            // The file's folder is gone: the write must fail.
            BankPaths[0] = path(QStringLiteral("gone/shown.syx"));
            // Both the stored bank path and PhantomPath must point into the missing folder, so
            // that the save really tries the unwritable place.
            PhantomPath = BankPaths[0];
        }
        CurrentSlot = 5;
        // Puts program 555 into CurrentSlot, which is 5 here, and so marks the bank as changed.
        if (changed)
            StoreInCurrent(*program(555));
        // From here on every question is answered with answer, and each question and told text is
        // recorded in order.
        FileTestState::Messages messages(answer);

        QCOMPARE(MayQuit(), mayQuit);

        // Expected question count: 0 when nothing changed. It is 1 when only the save question
        // comes up, whether answered by cancel, no or a successful yes. It is 2 when the save
        // fails and the quit-anyway question follows.
        QCOMPARE(messages.asked.size(), !changed ? 0 : writable ? 1 : 2);
        if (!writable)
            QCOMPARE(messages.asked.last(), QStringLiteral("The changes in the bank were NOT saved. Quit anyway?"));
        if (changed)
            QCOMPARE(messages.asked.first(), QStringLiteral("Save changes in the bank ") + FileFormats::GetFileName(file));
        if (!told.isEmpty())
            QCOMPARE(messages.told.last(), told);
        // Each dump in the bank file is 1178 bytes, so slot 5 starts at byte 5890. The file holds
        // the change only if that slice equals a dump of program 555 addressed to slot 5.
        const bool fileHoldsChange =
            fileBytes(file).mid(5 * 1178, 1178) == ProgramDumps::Format_Program(program(555)->GetData(), 0, 5);
        QCOMPARE(fileHoldsChange, written);
        // Kept running: nothing is lost and the bank still counts as changed.
        if (!mayQuit) {
            // After cancel, the edited program must still sit in slot 5.
            QCOMPARE(PhantomPrograms[0][5]->GetData(), program(555)->GetData());
            QVERIFY(ShownBankChanged());
        }
        // A successful save also clears the changed state.
        if (written)
            QVERIFY(!ShownBankChanged());
    }

    // Rows differ in the drag tag, the bank grid slot set as source, whether the mutator window
    // was opened and whether the drag buffer holds a program.
    void dropSources_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("gridBank"); // -1: no grid named a slot
        QTest::addColumn<bool>("mutatorOpened");
        QTest::addColumn<bool>("bufferHoldsProgram");
        QTest::addColumn<int>("taken"); // 0 nothing, 1 the grid's slot, 2 the drag buffer's first program

        // A grid drag that named bank 3, row 10 copies that grid program into the slot.
        QTest::newRow("bank grid 3, row 10") << "Program" << 3 << false << false << 1;
        QTest::newRow("grid drag without a slot") << "Program" << -1 << false << false << 0;
        // The buffer holds a program, but before the mutator window is open a kid drag takes
        // nothing.
        QTest::newRow("kid before the mutator opened") << "The Kid" << -1 << false << true << 0;
        QTest::newRow("kid") << "The Kid" << -1 << true << true << 2;
        QTest::newRow("top offspring") << "Top Offspring" << -1 << true << true << 2;
        QTest::newRow("top offspring, empty buffer") << "Top Offspring" << -1 << true << false << 0;
        // A library-panel tag is refused outright, even with a grid slot named and a full buffer.
        QTest::newRow("library drag") << "Lib Panel" << 3 << true << true << 0;
    }

    // Drops onto slot 20 of an empty shown bank. When a drop is taken, it checks the slot's data,
    // that the cursor moved on one slot and that the bank counts as changed.
    void dropSources()
    {
        QFETCH(QString, tag);
        QFETCH(int, gridBank);
        QFETCH(bool, mutatorOpened);
        QFETCH(bool, bufferHoldsProgram);
        QFETCH(int, taken);
        // An empty path shows a bank with no file behind it.
        showFirst(QString());
        CurrentSlot = 20;
        // A gridBank of -1 records that no grid slot is the source; the row is always 10.
        BankListSlots::Exchange_SetSource_A(gridBank, 10);
        SharedState::GeneratorShown = mutatorOpened ? 1 : 0;
        // The drag buffer is filled only for the rows that need it, and filling it must succeed.
        if (bufferHoldsProgram)
            QVERIFY(CurrentProgram::DragProgram(program(900).get()));

        // Every tag in these rows is accepted except the library panel's.
        QCOMPARE(PhantomDrops::takesTag(tag), tag != QStringLiteral("Lib Panel"));
        // Drop reports true exactly in the rows where a program is taken.
        QCOMPARE(PhantomDrops::Drop(tag), taken != 0);

        // A refused drop leaves slot 20 empty, keeps the cursor at 20 and leaves the bank
        // unchanged.
        if (taken == 0) {
            QVERIFY(!PhantomPrograms[0][20]->OK());
            QCOMPARE(CurrentSlot, 20);
            QVERIFY(!ShownBankChanged());
            return;
        }
        const QByteArray expected =
            taken == 1 ? SharedState::BankPrograms[3][10]->GetData() : program(900)->GetData();
        QCOMPARE(PhantomPrograms[0][20]->GetData(), expected);
        // A taken drop moves the cursor from slot 20 to 21.
        QCOMPARE(CurrentSlot, 21);
        QVERIFY(ShownBankChanged());
    }

    // Bank cells are checked against a path logged for row 11, and program cells against a program
    // put in slot 4.
    void listTexts()
    {
        showFirst(QString());
        LogPhantomPath(path(QStringLiteral("twelve.syx")), 11);
        // Bank numbers are the row plus one with a dot: row 11 gives "12." and row 99 gives
        // "100.".
        QCOMPARE(PhantomRows::bankCell(11, PhantomRows::BankNumber), QStringLiteral("12."));
        QCOMPARE(PhantomRows::bankCell(11, PhantomRows::BankFile), FileFormats::GetFileName(path(QStringLiteral("twelve.syx"))));
        QCOMPARE(PhantomRows::bankCell(11, PhantomRows::BankPath), path(QStringLiteral("twelve.syx")));
        QCOMPARE(PhantomRows::bankCell(99, PhantomRows::BankNumber), QStringLiteral("100."));
        // Row 10 has no logged path, so its file cell is empty.
        QCOMPARE(PhantomRows::bankCell(10, PhantomRows::BankFile), QString());

        PhantomPrograms[0][4] = program(44);
        // Slot names are one-based and padded to at least two digits, as in S01, but not cut at
        // three: row 99 gives S100.
        QCOMPARE(PhantomRows::programCell(0, PhantomRows::SlotName), QStringLiteral("S01"));
        QCOMPARE(PhantomRows::programCell(99, PhantomRows::SlotName), QStringLiteral("S100"));
        QCOMPARE(PhantomRows::programCell(4, PhantomRows::ProgramName), PhantomPrograms[0][4]->Name());
        QCOMPARE(PhantomRows::programCell(4, PhantomRows::ProgramCategory), PhantomPrograms[0][4]->Category());
        // The send column has no text even for a filled slot.
        QCOMPARE(PhantomRows::programCell(4, PhantomRows::SendCell), QString());
        // Slot 5 is empty, so its name cell is empty.
        QCOMPARE(PhantomRows::programCell(5, PhantomRows::ProgramName), QString());
    }

    // Rows vary whether slot 11 holds a program and how many programs are on the clipboard (0, 1
    // or 3).
    void contextMenuTexts_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("clipboard");
        QTest::newRow("empty slot, empty clipboard") << false << 0;
        QTest::newRow("valid slot, one program") << true << 1;
        QTest::newRow("valid slot, three programs") << true << 3;
    }

    // Builds the menu expected for CurrentSlot 11. The label is "011 " followed by the slot's name
    // when it holds a program. Copy and Rename carry the label only for a filled slot. Paste names
    // the first copied program and, with three copied, adds "..." and the last one. Initialize
    // always carries the label.
    void contextMenuTexts()
    {
        QFETCH(bool, valid);
        QFETCH(int, clipboard);
        showFirst(QString());
        CurrentSlot = 11;
        if (valid)
            PhantomPrograms[0][11] = program(11);
        for (int i = 0; i < clipboard; ++i)
            SharedState::CopiedPrograms.push_back(program(100 + i));
        // The count is set on its own, next to the list, and kept equal to it here.
        SharedState::CopiedProgramCount = clipboard;

        const QString label = QStringLiteral("011 ") + (valid ? PhantomPrograms[0][11]->Name() : QString());
        QString paste = QStringLiteral("Paste");
        if (clipboard >= 1)
            paste += QLatin1Char(' ') + program(100)->Name();
        if (clipboard == 3)
            paste += QStringLiteral("...") + program(102)->Name();
        const QStringList expected = {valid ? QStringLiteral("Copy ") + label : QStringLiteral("Copy"), paste,
                                      valid ? QStringLiteral("Rename ") + label : QStringLiteral("Rename"),
                                      QStringLiteral("-"), QStringLiteral("Initialize ") + label};
        const QList<PhantomRows::MenuItem> items = PhantomRows::contextMenu();
        QCOMPARE(texts(items), expected);
        // The fourth entry is the separator with no tag; the fifth is the initialize entry with
        // its tag.
        QCOMPARE(items.at(3).tag, PhantomRows::NoTag);
        QCOMPARE(items.at(4).tag, PhantomRows::InitTag);
    }

    // Runs SentStatus on given millisecond times, with no real clock. tick reports true only on
    // the tick that clears the text.
    void statusClearsASecondAfterTheLastSend()
    {
        SentStatus status;
        // Before any send the line shows "-", and a tick does not change it.
        QCOMPARE(status.text(), QStringLiteral("-"));
        QVERIFY(!status.tick(5000));
        QCOMPARE(status.text(), QStringLiteral("-"));

        status.sent(QStringLiteral("Warm Pad"), 1000);
        QCOMPARE(status.text(), QStringLiteral("Sent: Warm Pad"));
        // Right after a send the full showing time remains.
        QCOMPARE(status.remaining(1000), SentStatus::ShowMs);
        QVERIFY(!status.tick(1999));
        // This send at 1500 restarts the showing time, so the tick at 2000 does not clear the line
        // and the tick at 2500, one second later, does.
        status.sent(QStringLiteral("Bass"), 1500); // a second send restarts the second
        QVERIFY(!status.tick(2000));
        QCOMPARE(status.text(), QStringLiteral("Sent: Bass"));
        QVERIFY(status.tick(2500));
        QCOMPARE(status.text(), QString());
        QCOMPARE(status.remaining(2500), 0);
        // Once cleared, later ticks report nothing more to clear.
        QVERIFY(!status.tick(9000));
    }
};

QTEST_GUILESS_MAIN(PhantomWindowCoreTest)
#include "tst_phantom_window_core.moc"
