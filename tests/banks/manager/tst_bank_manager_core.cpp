/*
 * Drives the bank manager singleton against a MIDI test bench that records each outgoing message
 * and answers scripted prompts. The tests cover bank selection and captions, paste, moves between
 * bank and library, drag and drop, context menus, the library file across runs, new-bank and
 * initialize actions, and activation blocking. The manager, SharedState, CurrentProgram and
 * ProgramLibrary keep their state between tests, so init rebuilds a known starting point before
 * every slot. The helpers fill the clipboard and library categories with made-up program data, and
 * they pick written bank slots out of the sent messages.
 */
#include "support/FileTestState.h"
#include "support/MidiTestBench.h"
#include "support/TestEnvironment.h"

#include "app/core/SharedState.h"
#include "banks/manager/core/BankManager.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/CurrentProgram.h"
#include "model/AppGlobals.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ProgramLibrary;
using SharedState::BankPrograms;

namespace {

// Every test acts on this one shared instance, so init resets it each time.
BankManager &manager()
{
    return BankManager::instance();
}

// The program dumps sent, as (bank, slot) pairs.
QList<std::pair<int, int>> writtenSlots(const QList<QByteArray> &sent)
{
    // Keeps only messages of exactly 1178 bytes that start with the four-byte header. Bytes 4 and
    // 5 are read as bank and slot, so a message whose bytes 4 and 5 are 0 and 97 yields {0, 97}.
    // Other traffic is skipped, such as the 1176-byte message in the selection test.
    QList<std::pair<int, int>> written;
    for (const QByteArray &message : sent) {
        if (message.size() == 1178 && message.startsWith(hexBytes("F0 01 2D 02")))
            written << std::pair{int(message.at(4)), int(message.at(5))};
    }
    return written;
}

Program programOf(const QByteArray &data)
{
    // Wraps raw bytes in a Program so they can go to the library add call.
    Program program;
    program.SetData(data);
    return program;
}

void fillClipboard(int count)
{
    // Clears both the list and the count. The code reads CopiedProgramCount apart from the list
    // size, and rangeTexts lowers the count while four programs stay in the list.
    SharedState::CopiedPrograms.clear();
    SharedState::CopiedProgramCount = 0;
    for (int i = 0; i < count; ++i) {
        auto program = std::make_shared<Program>();
        // Seeds 500 + i give each clipboard entry its own data.
        program->SetData(FileTestState::programData(500 + i, 2));
        SharedState::CopiedPrograms.push_back(program);
        ++SharedState::CopiedProgramCount;
    }
}

// Library category `category` holding `count` made-up programs, shown.
void fillCategory(int category, int count)
{
    // The seed 700 + category * 10 + i keeps entries apart: category 3, row 1 gives 731.
    for (int i = 0; i < count; ++i)
        QVERIFY(AddPresetToLibLg(programOf(FileTestState::programData(700 + category * 10 + i, category)), category));
    // Showing the category makes later library selections, pastes and moves act on it.
    Libra_DisplayCat(category);
}

}

class BankManagerCoreTest : public QObject {
    Q_OBJECT

private:
    // Recreated for each test, so recorded messages and scripted prompts never carry over.
    std::unique_ptr<MidiTestBench> bench;
    // Gives each test its own home, so the library file path starts absent, as
    // aWindowNeverOpenedWritesNoFile checks.
    std::unique_ptr<TestEnvironment::TemporaryHome> home;

private slots:
    void init()
    {
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        bench = std::make_unique<MidiTestBench>();
        // The globals below are zeroed here as well, so that a previous test's clipboard, drag or
        // generator state cannot leak in.
        FileTestState::reset();
        manager().reset();
        SharedState::CopiedProgramCount = 0;
        CurrentProgram::DraggedProgramCount = 0;
        SharedState::GeneratorShown = 0;
        SharedState::LiveEdit = true;
        // Each test starts with the bank list displayed.
        manager().Bank_DisplayAll();
    }

    void cleanup()
    {
        // The bench goes before the home, the reverse of their creation in init.
        bench.reset();
        home.reset();
    }

    void captionsFollowTheShownBank_data()
    {
        // Banks 0 to 4 carry a U tag and banks 7 and 9 an F tag, as the rows give.
        QTest::addColumn<int>("bank");
        QTest::addColumn<QString>("tag");
        QTest::newRow("user 0") << 0 << "U0";
        QTest::newRow("user 4") << 4 << "U4";
        QTest::newRow("factory 7") << 7 << "F7";
        QTest::newRow("factory 9") << 9 << "F9";
    }
    void captionsFollowTheShownBank()
    {
        QFETCH(int, bank);
        QFETCH(QString, tag);
        // The spy is made before the change, so it counts exactly one bankListed emission, which
        // carries the bank number.
        QSignalSpy listed(&manager(), &BankManager::bankListed);
        manager().ButB_Changed(bank);
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.at(0).at(0).toInt(), bank);
        QCOMPARE(CurrentProgram::SelectedBank, bank);
        // Captions 0 to 3 are load, save, transmit and receive, each ending with the bank tag.
        const auto captions = BankManager::BankCaptions(bank);
        QCOMPARE(captions.at(0).second, "Load to Bank " + tag);
        QCOMPARE(captions.at(1).second, "Save Bank " + tag);
        QCOMPARE(captions.at(2).second, "Transmit Bank " + tag);
        QCOMPARE(captions.at(3).second, "Receive Bank " + tag);
        // Switching banks and building captions send nothing.
        QVERIFY(bench->sent.isEmpty());
    }

    void selectingABankRowSelectsOrSendsTheStoredProgram()
    {
        // Bank 7 is shown and row 12 chosen with AutoBLD off. The selection sends three short
        // messages carrying bank 07 and slot 0C (12) in hex, and it records row 12.
        manager().ButB_Changed(7);
        // The snapshot shows later that the AutoBLD path leaves the edit buffer alone.
        const QByteArray editBefore = SharedState::EditBuffer->GetData();
        manager().setBankSelection({12}, 12);
        manager().Change_BankSelection(12);
        QCOMPARE(bench->sent, (QList<QByteArray>{hexBytes("B0 20 07"), hexBytes("C0 0C"),
                                                  hexBytes("F0 01 2D 05 07 0C F7")}));
        QCOMPARE(ProgramLibrary::SelectedBankRow, 12);

        bench->sent.clear();
        // With AutoBLD on, row 13 sends one 1176-byte message instead of the three, and it still
        // records 13 as the selected program.
        manager().AutoBLD = true;
        manager().Change_BankSelection(13);
        QCOMPARE(bench->sent.size(), 1);
        QCOMPARE(bench->sent.at(0).size(), 1176);
        QVERIFY(bench->sent.at(0).startsWith(hexBytes("F0 01 2D 03")));
        QCOMPARE(SharedState::EditBuffer->GetData(), editBefore);
        QCOMPARE(CurrentProgram::SelectedProgram, 13);
    }

    void auditionSendsOnlyWhenSwitchedOn()
    {
        // Category 3 holds two programs. Selecting row 1 sends nothing while AutoLAA is off. Once
        // it is on, the same selection sends one message and copies the library program into the
        // edit buffer.
        fillCategory(3, 2);
        manager().Change_LibSelection(1);
        QVERIFY(bench->sent.isEmpty());
        manager().AutoLAA = true;
        manager().Change_LibSelection(1);
        QCOMPARE(bench->sent.size(), 1);
        QCOMPARE(SharedState::EditBuffer->GetData(), LibraryPrograms[3][1]->GetData());
    }

    void pasteAsksThenWritesWhatFitsWithProgress()
    {
        // Five clipboard programs from row 97: only 97, 98 and 99 fit, so the prompt names 097 to
        // 099. Cancel sends nothing and shows no status.
        fillClipboard(5);
        manager().setBankSelection({97}, 97);
        QSignalSpy status(&manager(), &BankManager::statusText);
        QSignalSpy closed(&manager(), &BankManager::statusClosed);
        const QString nl = AppGlobals::NewLine;
        bench->prompts.expectAsk("Write/Replace Programs: " + nl + "097  . . . 099" + nl + " in the Bank?",
                                 UserInteraction::Cancel);
        manager().PasteTo_Bank();
        QVERIFY(bench->sent.isEmpty());
        QCOMPARE(status.size(), 0);

        bench->prompts.expectAsk("Write/Replace Programs: ", UserInteraction::OK);
        manager().PasteTo_Bank();
        // After OK, only the three slots that fit in bank 0 are written.
        QCOMPARE(writtenSlots(bench->sent), (QList<std::pair<int, int>>{{0, 97}, {0, 98}, {0, 99}}));
        // Four status texts appear: the plain "Transmitting..." and then one per written program,
        // followed by one close.
        QCOMPARE(status.size(), 4);
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("Transmitting..."));
        QCOMPARE(status.at(1).at(0).toString(), "Transmitting... 097  " + BankPrograms[0][97]->Name());
        // Names are 20 characters with padding kept, so the status text carries the untrimmed
        // name.
        QCOMPARE(BankPrograms[0][97]->Name().size(), 20);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(BankPrograms[0][99]->GetData(), SharedState::CopiedPrograms[2]->GetData());
    }

    void pasteNeedsAClipboardAndARow()
    {
        // A row with an empty clipboard, and then a clipboard with row -1, both send nothing.
        manager().setBankSelection({4}, 4);
        manager().PasteTo_Bank();
        fillClipboard(1);
        manager().setBankSelection({}, -1);
        manager().PasteTo_Bank();
        QVERIFY(bench->sent.isEmpty());
    }

    void bankRowsToTheLibrary()
    {
        // One row: its own category, no question.
        const int ownCategory = BankPrograms[0][5]->Cat();
        // A single row moves with no question into its own category, which then becomes the shown
        // one.
        manager().setBankSelection({5}, 5);
        manager().Move(0);
        QCOMPARE(LibraryCounts[ownCategory], 1);
        QCOMPARE(ShownCategory, ownCategory);

        // Several rows, OK: each to its own category.
        Libra_DisplayCat(0);
        // Category 0 is shown first, so the sort path is not confused with the shown category. OK
        // sends each row to its own category.
        manager().setBankSelection({1, 2, 3}, 1);
        bench->prompts.expectAsk("Sort programs into corresponding library categories?", UserInteraction::OK);
        manager().Move(0);
        for (int row : {1, 2, 3})
            QCOMPARE(LibraryCounts[BankPrograms[0][row]->Cat()], row == ownCategory ? 2 : 1);

        // No: all to the shown category with its category byte set.
        Libra_DisplayCat(20);
        manager().setBankSelection({1, 2, 3}, 1);
        // Answering No puts all three rows into the shown category 20 and rewrites each category
        // byte to 20.
        bench->prompts.expectAsk("Sort programs", UserInteraction::No);
        manager().Move(0);
        QCOMPARE(LibraryCounts[20], 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(int(LibraryPrograms[20][i]->GetData().at(Program::CategoryByte)), 20);
        // Moves into the library never transmit.
        QVERIFY(bench->sent.isEmpty());
    }

    void libraryToAnotherCategoryNeedsNoBankRow()
    {
        // Rows 1 and 2 of category 2 go to 9. That leaves one program in 2 and two in 9, and old
        // row 1 now heads category 9 with its category byte set to 9.
        fillCategory(2, 3);
        const QByteArray second = LibraryPrograms[2][1]->GetData();
        manager().setLibrarySelection({1, 2}, 1);
        manager().setMoveTarget(9);
        manager().Move(2);
        QCOMPARE(LibraryCounts[2], 1);
        QCOMPARE(LibraryCounts[9], 2);
        QCOMPARE(LibraryPrograms[9][0]->GetData().mid(Program::NameByte, 20), second.mid(Program::NameByte, 20));
        QCOMPARE(int(LibraryPrograms[9][0]->GetData().at(Program::CategoryByte)), 9);

        // The shown category as target: nothing.
        manager().setLibrarySelection({0}, 0);
        // A target equal to the shown category changes no counts.
        manager().setMoveTarget(2);
        manager().Move(2);
        QCOMPARE(LibraryCounts[2], 1);
    }

    void libraryToBankAsksWithTheSlotsReplaced()
    {
        // Three library rows go to bank row 0, so the question names 000 through 002 by trimmed
        // names in the USER 1 bank.
        fillCategory(4, 3);
        manager().setLibrarySelection({0, 1, 2}, 0);
        manager().setBankSelection({0}, 0);
        const QString expected = "Write/Replace Program: " + AppGlobals::NewLine + "000  " + BankPrograms[0][0]->Name().trimmed()
            + "... to 002  " + BankPrograms[0][2]->Name().trimmed() + AppGlobals::NewLine + " in the USER 1 Bank?";
        bench->prompts.onAsk = [&](const QString &text, UserInteraction::Buttons) {
            // QCOMPARE returns from its function on failure. It therefore sits in a void lambda,
            // while the callback still returns a button.
            [&] { QCOMPARE(text, expected); }();
            return UserInteraction::OK;
        };
        manager().Move(1);
        QCOMPARE(writtenSlots(bench->sent), (QList<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}}));
        // Slot 1 gets library row 1: rows map in order onto consecutive slots.
        QCOMPARE(BankPrograms[0][1]->GetData(), LibraryPrograms[4][1]->GetData());
    }

    void droppedLibraryRowsNeedADestination()
    {
        fillCategory(1, 2);
        manager().setLibrarySelection({0, 1}, 0);
        // Marks a dragged program, so the drop has a source while still lacking a bank row.
        CurrentProgram::DragProgram(LibraryPrograms[1][0].get());
        manager().setBankSelection({}, -1);
        // With no bank row, the drop only tells the user to select a destination and sends
        // nothing.
        bench->prompts.expectTell("Select destination");
        manager().PrGrid_DropObject(BankManager::LibPanelTag);
        QVERIFY(bench->sent.isEmpty());

        // Row 10 with two library rows writes 10 and 11. The three status texts are the opening
        // one plus one per program.
        manager().setBankSelection({10}, 10);
        QSignalSpy status(&manager(), &BankManager::statusText);
        bench->prompts.expectAsk("010  . . . 011", UserInteraction::OK);
        manager().PrGrid_DropObject(BankManager::LibPanelTag);
        QCOMPARE(writtenSlots(bench->sent), (QList<std::pair<int, int>>{{0, 10}, {0, 11}}));
        QCOMPARE(status.size(), 3);

        // One program onto row 99: written without the status window.
        bench->sent.clear();
        // A single program onto row 99 is written, and the status count stays at 3, so no status
        // text is emitted.
        manager().setLibrarySelection({1}, 1);
        manager().setBankSelection({99}, 99);
        bench->prompts.expectAsk("Write/Replace Program: ", UserInteraction::OK);
        manager().PrGrid_DropObject(BankManager::LibPanelTag);
        QCOMPARE(writtenSlots(bench->sent), (QList<std::pair<int, int>>{{0, 99}}));
        QCOMPARE(status.size(), 3);
    }

    // Rows 1 and 2 selected, row 2 dragged onto the last slot: the slot
    // takes the dragged row.
    void oneSlotDropWritesTheDraggedRow()
    {
        fillCategory(3, 3);
        // The drag starts from a fresh list press, as in dropsOnListsAndCategoryLabels.
        manager().listPressed();
        manager().setLibrarySelection({1, 2}, 1);
        // Dragging row 2 while rows 1 and 2 are selected makes slot 99 take row 2's data rather
        // than the first selected row's.
        QCOMPARE(manager().LbGrid_DragRow(2), BankManager::LibPanelTag);
        manager().setBankSelection({99}, 99);
        bench->prompts.expectAsk("Write/Replace Program: " + AppGlobals::NewLine + "099" + AppGlobals::NewLine
                                     + " in the Bank?",
                                 UserInteraction::OK);
        manager().PrGrid_DropObject(BankManager::LibPanelTag);
        QCOMPARE(writtenSlots(bench->sent), (QList<std::pair<int, int>>{{0, 99}}));
        QCOMPARE(BankPrograms[0][99]->GetData(), LibraryPrograms[3][2]->GetData());
    }

    void offspringDropWritesTheSelectedRowOnly()
    {
        // The dragged program comes from bank 3, while bank 2 is shown.
        CurrentProgram::DragProgram(BankPrograms[3][3].get());
        manager().ButB_Changed(2);
        bench->prompts.expectTell("Select destination");
        // With no bank row, a KidTag drop asks for a destination and sends nothing.
        manager().PrGrid_DropObject(BankManager::KidTag);
        QVERIFY(bench->sent.isEmpty());
        manager().setBankSelection({42}, 42);
        manager().PrGrid_DropObject(BankManager::TopOffspringTag);
        // The TopOffspringTag drop writes into the shown bank 2 at row 42, not into the dragged
        // program's bank.
        QCOMPARE(writtenSlots(bench->sent), (QList<std::pair<int, int>>{{2, 42}}));
        // Bank rows dropped back on the bank list change nothing.
        bench->sent.clear();
        manager().PrGrid_DropObject(BankManager::BankPresetTag);
        QVERIFY(bench->sent.isEmpty());
    }

    void dropsOnListsAndCategoryLabels()
    {
        // Category 6 is shown, and bank rows 3 to 5 are dragged, which sets the drag count to 3.
        Libra_DisplayCat(6);
        manager().setBankSelection({3, 4, 5}, 3);
        QCOMPARE(manager().PrGrid_DragRow(), BankManager::BankPresetTag);
        QCOMPARE(CurrentProgram::DraggedProgramCount, 3);
        manager().LbGrid_DropObject(BankManager::BankPresetTag);
        QCOMPARE(LibraryCounts[6], 3);
        // The last added program carries row 5's name, so order follows the rows.
        QCOMPARE(LibraryPrograms[6][2]->Name(), BankPrograms[0][5]->Name());

        // Dropping on label 11 adds another three copies and clears the drag count.
        manager().CatN_DropObject(BankManager::BankPresetTag, 11);
        QCOMPARE(LibraryCounts[11], 3);
        QCOMPARE(CurrentProgram::DraggedProgramCount, 0);

        // A library row onto another label moves it; onto the shown label nothing.
        manager().listPressed();
        manager().setLibrarySelection({1}, 1);
        // Library row 1 holds bank row 4's copy, as the later name check on category 12 confirms.
        QCOMPARE(manager().LbGrid_DragRow(1), BankManager::LibPanelTag);
        // Label 6 is the shown category, so this drop moves nothing.
        manager().CatN_DropObject(BankManager::LibPanelTag, 6);
        QCOMPARE(LibraryCounts[6], 3);
        manager().CatN_DropObject(BankManager::LibPanelTag, 12);
        QCOMPARE(LibraryCounts[6], 2);
        QCOMPARE(LibraryCounts[12], 1);
        QCOMPARE(LibraryPrograms[12][0]->Name(), BankPrograms[0][4]->Name());

        // A foreign or empty tag does nothing.
        manager().listPressed();
        // The bank drag count is already zero after the drop on label 11, so this drop adds
        // nothing.
        manager().CatN_DropObject(BankManager::BankPresetTag, 13);
        QCOMPARE(LibraryCounts[13], 0);
    }

    void libraryFileKeepsCategoriesInOrderAcrossRuns()
    {
        // Opening comes first, so the later close writes the file.
        manager().Event_Open();
        QVERIFY(AddPresetToLibLg(programOf(FileTestState::programData(1, 3)), 3));
        QVERIFY(AddPresetToLibLg(programOf(FileTestState::programData(2, 7)), 7));
        QVERIFY(AddPresetToLibLg(programOf(FileTestState::programData(3, 3)), 3));
        manager().Event_Close();
        QFile file(BankManager::LibraryFilePath());
        // Three programs are stored, so the file is 26 bytes plus 1024 for each program.
        QCOMPARE(file.size(), 26 + 1024 * 3);

        FileTestState::reset();
        manager().reset();
        manager().Event_Open();
        // After a reset and reopen, category 3 keeps its insertion order: seed 1, then seed 3.
        QCOMPARE(LibraryCounts[3], 2);
        QCOMPARE(LibraryCounts[7], 1);
        QCOMPARE(LibraryPrograms[3][0]->GetData(), FileTestState::programData(1, 3));
        QCOMPARE(LibraryPrograms[3][1]->GetData(), FileTestState::programData(3, 3));

        // A library emptied (New Library, No) stays empty at the next run.
        bench->prompts.expectAsk("Would you like to save changes to the library?", UserInteraction::No);
        // New Library answered with No empties the library, and the close still writes a bare
        // 26-byte file, so the next open finds nothing.
        Libra_NewLibrary();
        manager().Event_Close();
        QCOMPARE(QFile(BankManager::LibraryFilePath()).size(), 26);
        FileTestState::reset();
        manager().reset();
        manager().Event_Open();
        QCOMPARE(LibraryCounts[3], 0);
    }

    void aWindowNeverOpenedWritesNoFile()
    {
        // Closing without opening creates no library file.
        manager().Event_Close();
        QVERIFY(!QFile::exists(BankManager::LibraryFilePath()));
    }

    void rangeTexts()
    {
        // Bank and program format as three digits, so 3 and 5 give 305. A single program shows the
        // untrimmed name, two adjacent ones join trimmed names with " and ", and wider ranges use
        // "... to ".
        const auto name = [](int program) { return BankPrograms[3][program]->Name(); };
        QCOMPARE(manager().String_ProgramRange(3, 5, 3, 5), "305  " + name(5));
        QCOMPARE(manager().String_ProgramRange(3, 5, 3, 6),
                 "305  " + name(5).trimmed() + " and 306  " + name(6).trimmed());
        QCOMPARE(manager().String_ProgramRange(3, 5, 3, 9),
                 "305  " + name(5).trimmed() + "... to 309  " + name(9).trimmed());
        // Negative inputs fall back to 000 and bank 0, program 0.
        QCOMPARE(manager().String_ProgramRange(-1, -4, -1, -4), "000  " + BankPrograms[0][0]->Name());

        // An empty clipboard gives an empty string.
        QCOMPARE(manager().String_CopyRange(true), QString());
        fillClipboard(4);
        const auto clip = [](int i) { return SharedState::CopiedPrograms[i]->Name().trimmed(); };
        // With false only the first name is shown. With true, a count of 4 gives first " ... "
        // last, and a count lowered to 2 gives " and ". So the count, not the list size, decides.
        QCOMPARE(manager().String_CopyRange(false), clip(0));
        QCOMPARE(manager().String_CopyRange(true), clip(0) + " ... " + clip(3));
        SharedState::CopiedProgramCount = 2;
        QCOMPARE(manager().String_CopyRange(true), clip(0) + " and " + clip(1));
    }

    void bankContextMenuNamesTheSelection()
    {
        // Bank 1 with rows 3, 4 and 9 selected and row 3 current. The copy caption is checked
        // against the range 103 to 105, while the copy itself takes the three selected rows.
        manager().ButB_Changed(1);
        manager().setBankSelection({3, 4, 9}, 3);
        const QStringList items = manager().bankMenuItems();
        QCOMPARE(items.at(0), "Copy: " + manager().String_ProgramRange(1, 3, 1, 5));
        QCOMPARE(items.at(1), QStringLiteral("Paste: "));
        // Rename names only the current row, 103.
        QCOMPARE(items.at(2), "Rename: 103  " + BankPrograms[1][3]->Name());
        manager().runBankMenu(0);
        QCOMPARE(SharedState::CopiedProgramCount, 3);
        QCOMPARE(SharedState::CopiedPrograms[2]->GetData(), BankPrograms[1][9]->GetData());
        // Index -1 runs no item and sends nothing.
        manager().runBankMenu(-1);
        QVERIFY(bench->sent.isEmpty());
    }

    void libraryContextMenuPasteAndCut()
    {
        // Pasting three programs into category 2, which already holds three, gives six. The
        // program marked with category 5 is stored with category byte 2.
        fillCategory(2, 3);
        fillClipboard(3);
        SharedState::CopiedPrograms[0]->SetCat(5);
        manager().runLibraryMenu(1);
        QCOMPARE(LibraryCounts[2], 6);
        QCOMPARE(int(LibraryPrograms[2][3]->GetData().at(Program::CategoryByte)), 2);
        manager().setLibrarySelection({0, 1}, 0);
        const QByteArray first = LibraryPrograms[2][0]->GetData();
        // Cutting rows 0 and 1 puts them on the clipboard in order and leaves four in the
        // category.
        manager().runLibraryMenu(2);
        QCOMPARE(SharedState::CopiedProgramCount, 2);
        QCOMPARE(SharedState::CopiedPrograms[0]->GetData(), first);
        QCOMPARE(LibraryCounts[2], 4);
    }

    void loadFromBankData()
    {
        Libra_DisplayCat(8);
        // Cancel adds nothing to the shown category 8.
        bench->prompts.expectAsk("Sort bank programs into corresponding library categories?", UserInteraction::Cancel);
        manager().mnuLFUB();
        QCOMPARE(LibraryCounts[8], 0);
        bench->prompts.expectAsk("Sort bank programs", UserInteraction::No);
        // Answering No loads all 100 bank programs into category 8 and sets each category byte to
        // 8.
        manager().mnuLFUB();
        QCOMPARE(LibraryCounts[8], 100);
        QCOMPARE(int(LibraryPrograms[8][99]->GetData().at(Program::CategoryByte)), 8);

        // Counts are zeroed directly, so the sorted total can be checked as exactly 100.
        LibraryCounts.fill(0);
        manager().ButB_Changed(6);
        bench->prompts.expectAsk("Sort bank programs", UserInteraction::OK);
        manager().mnuLFUB();
        int total = 0;
        for (int category = 0; category < ShownCategoryCount; ++category)
            total += LibraryCounts[category];
        QCOMPARE(total, 100);
        QCOMPARE(LibraryCounts[25], 3);   // slots 25, 51 and 77 of the made-up bank
    }

    void newBankResetsOnlyWhenSafe()
    {
        // Bank 2 is shown. Cancel leaves the bank store as the snapshot has it.
        manager().ButB_Changed(2);
        const QByteArray before = MidiTestBench::bankStoreSnapshot();
        bench->prompts.expectAsk("Would you like to save Zevivav~6 bank?", UserInteraction::Cancel);
        manager().BankNewBank();
        QString suggested;
        // The dialog hook records the suggested name, and returning false aborts, so the store
        // stays unchanged.
        manager().saveBankDialog = [&](int, const QString &name) {
            suggested = name;
            return false;
        };
        bench->prompts.expectAsk("Would you like to save", UserInteraction::OK);
        manager().BankNewBank();
        QCOMPARE(suggested, QStringLiteral("Zevivav 6 Bank U 200-299"));
        QCOMPARE(MidiTestBench::bankStoreSnapshot(), before);

        // Answering No initializes every slot of bank 2 from 0 to 99, leaves bank 1 untouched and
        // transmits nothing.
        bench->prompts.expectAsk("Would you like to save", UserInteraction::No);
        manager().BankNewBank();
        Program init;
        init.INITIALIZE();
        QCOMPARE(BankPrograms[2][0]->GetData(), init.GetData());
        QCOMPARE(BankPrograms[2][99]->GetData(), init.GetData());
        QVERIFY(BankPrograms[1][99]->GetData() != init.GetData());
        QVERIFY(bench->sent.isEmpty());
        // The hook is cleared because the singleton outlives this test.
        manager().saveBankDialog = {};
    }

    void initializeActsOnTheSelectedRow()
    {
        // With no row selected, initializing only asks for a destination.
        bench->prompts.expectTell("Select destination");
        manager().BankIniatializeProgram();
        QVERIFY(bench->sent.isEmpty());
        manager().ButB_Changed(3);
        manager().setBankSelection({42}, 42);
        // Bank 3, row 42 is written, and the stored data matches a freshly initialized program.
        manager().BankIniatializeProgram();
        QCOMPARE(writtenSlots(bench->sent), (QList<std::pair<int, int>>{{3, 42}}));
        Program init;
        init.INITIALIZE();
        QCOMPARE(BankPrograms[3][42]->GetData(), init.GetData());
    }

    void blockedActivationKeepsTheListButEnablesIt()
    {
        QSignalSpy listed(&manager(), &BankManager::bankListed);
        QSignalSpy enabled(&manager(), &BankManager::listsEnabledChanged);
        QSignalSpy selected(&manager(), &BankManager::bankRowSelected);
        bool transmitted = false;
        // Records whether the factory transmit runs without touching the device.
        manager().transmitFactoryCategorized = [&] { transmitted = true; };
        bench->prompts.expectAsk("Factory Programs 500 to 999 will be replaced", UserInteraction::Cancel);
        // Cancel leaves the hook uncalled and BlockMe set.
        manager().FileReplaceFactory();
        QVERIFY(!transmitted);
        QVERIFY(manager().BlockMe);
        manager().Event_Deactivate();
        // Reactivation clears the block and enables the lists but emits no bankListed.
        manager().Event_Activate();
        QVERIFY(!manager().BlockMe);
        QVERIFY(manager().ListsEnabled);
        QCOMPARE(listed.size(), 0);
        CurrentProgram::SelectedProgram = 17;
        // A second activation with program 17 selected relists the bank once and selects row 17.
        manager().Event_Activate();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 17);
        QVERIFY(bench->sent.isEmpty());

        bench->prompts.expectAsk("Factory Programs", UserInteraction::OK);
        // OK runs the transmit hook and clears BlockMe.
        manager().FileReplaceFactory();
        QVERIFY(transmitted);
        QVERIFY(!manager().BlockMe);
        // The hook is cleared because the singleton outlives this test.
        manager().transmitFactoryCategorized = {};
    }

    void offspringToTheLibrary()
    {
        // With the generator hidden, the copy only tells the user there is nothing to paste.
        bench->prompts.expectTell("Nothing to paste!");
        manager().CopyFromTopToLib();
        SharedState::GeneratorShown = 1;
        SharedState::KeptOffspring = {std::make_shared<Program>(programOf(FileTestState::programData(1, 9)))};
        SharedState::KeptOffspringCount = 1;
        Libra_DisplayCat(4);
        // One kept offspring goes into the shown category 4, and the kept object's own category
        // becomes 4 too.
        manager().CopyFromTopToLib();
        QCOMPARE(LibraryCounts[4], 1);
        QCOMPARE(SharedState::KeptOffspring[0]->Cat(), 4);
        // The offspring globals are cleared so later tests start without them.
        SharedState::KeptOffspring.clear();
        SharedState::KeptOffspringCount = 0;
    }
};

// Runs every private slot without a GUI. The moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(BankManagerCoreTest)
#include "tst_bank_manager_core.moc"
