/*
 * Widget tests for the bank manager window and the BankManager model behind it, sharing one
 * temporary home and one MIDI bench for the whole run. initTestCase installs the setup and opens
 * the window twice through the registry: the ".Access" name creates it hidden, and the plain name
 * shows it. init then resets the sent messages, file state, shown category, clipboard count, both
 * auto switches and the chosen bank before each function. The tests drive the window with clicks,
 * row selections, menu choices and drag events built by hand. They check layout, list rows, menu
 * captions and the MIDI bytes the bench records. One function destroys the window, and the last
 * one checks that quit work writes the library and removes the window.
 */
#include "support/FileTestState.h"
#include "support/MidiTestBench.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"

#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/manager/BankManagerMenuBar.h"
#include "banks/manager/BankManagerSetup.h"
#include "banks/manager/BankManagerWindow.h"
#include "banks/manager/ManagerLabel.h"
#include "banks/manager/ManagerList.h"
#include "banks/manager/WriteStatusWindow.h"
#include "banks/manager/core/BankManager.h"
#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/ProgramSenders.h"
#include "transfer/TransmitCommands.h"
#include "ui/DragData.h"
#include "ui/MenuShortcut.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>

#include <memory>

using namespace ProgramLibrary;

namespace {

// The shared model that the window's controls act on; tests read and set its fields directly.
BankManager &core()
{
    return BankManager::instance();
}

// The window, whose controls the tests reach as public members.
BankManagerWindow *window()
{
    return BankManagerWindow::instance();
}

// The default point 5,5 lies inside even the smallest buttons and labels, so a plain click hits
// the widget itself and not a neighbour.
void click(QWidget *widget, const QPoint &at = QPoint(5, 5))
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

// Drops a private drag with the tag, or a file, on the widget; true when it was taken.
bool drop(QWidget *target, QMimeData *data)
{
    // The events only borrow the mime data, so ownership is taken here and the data is freed on
    // every return path.
    std::unique_ptr<QMimeData> owned(data);
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    // A refused enter sends no drop event, as when a real drag leaves without dropping.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

// One local file URL, as a file dragged from the desktop carries; drop() takes ownership of the
// returned object.
QMimeData *fileData(const QString &path)
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

}

class BankManagerWindowTest : public QObject {
    Q_OBJECT

private:
    // Made in initTestCase and kept until the test object dies; its path also names the bank file
    // used in the drop test.
    std::unique_ptr<TestEnvironment::TemporaryHome> home;
    std::unique_ptr<MidiTestBench> bench;

private slots:
    void initTestCase()
    {
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        // One bench for the whole run: the window's connections to the MIDI
        // events live as long as the window.
        bench = std::make_unique<MidiTestBench>();
        // Clearing the registry first means only the setup installed next answers to the window
        // names.
        WindowRegistry::clear();
        BankManagerSetup::install();
        // Reaching for the library creates the window without showing it.
        QVERIFY(!BankManagerWindow::existing());
        QVERIFY(WindowRegistry::open(QStringLiteral("BankManagerWindow.Access")));
        QVERIFY(BankManagerWindow::existing());
        QVERIFY(!window()->isVisible());
        // Win_Lib reads 1 once the window exists, even while hidden; later functions expect 0
        // after destroy and after quit work.
        QCOMPARE(SharedState::Win_Lib(), 1);
        // Opening by the plain name shows the window; waiting for exposure makes the later
        // geometry checks and clicks act on a mapped window.
        QVERIFY(WindowRegistry::open(QStringLiteral("BankManagerWindow")));
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    // Every function starts from bank 0, category 0, an empty clipboard and both auto switches
    // off, with the window shown, whatever the previous function left.
    void init()
    {
        bench->sent.clear();
        FileTestState::reset();
        Libra_DisplayCat(0);
        SharedState::CopiedProgramCount = 0;
        core().AutoBLD = core().AutoLAA = false;
        // The box is cleared apart from the model fields so that one click in
        // selectingARowSendsPerTheSwitch turns Use Loaded Data on.
        window()->AutoBLD->SetValue(false);
        window()->show();
        // Choosing bank 0 through ButB_Changed refills the program grid as a button press would.
        core().ButB_Changed(0);
    }

    void cleanupTestCase() { bench.reset(); }

    void windowAndControlsAsLaidOut()
    {
        BankManagerWindow *w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Zevivav~6 Bank Manager"));
        // The controls' surface is 1000 x 620 below the menu bar.
        QCOMPARE(w->Surface->size(), QSize(1000, 620));
        const int menuHeight = w->menuBar()->height();
        // Both limits add the menu bar's height, so they are built from the bar and not fixed: 200
        // or 620 of surface plus the bar.
        QCOMPARE(w->minimumSize(), QSize(400, 200 + menuHeight));
        QCOMPARE(w->maximumSize(), QSize(1000, 620 + menuHeight));
        QCOMPARE(w->PrGrid->geometry().topLeft(), QPoint(6, 68));
        QCOMPARE(w->LbGrid->geometry().topLeft(), QPoint(731, 68));
        // The program grid ends 20 pixels above the bottom of the surface.
        QCOMPARE(w->PrGrid->geometry().bottom() + 1, w->Surface->height() - 20);
        QCOMPARE(w->ButB[0]->Caption, QStringLiteral("U- 0"));
        QCOMPARE(w->ButB[7]->Caption, QStringLiteral("F- 7"));
        QCOMPARE(w->ButB[9]->geometry(), QRect(366, 46, 38, 18));
        QCOMPARE(w->PushBB.count(4), 0u);
        QCOMPARE(w->PushBB.at(0)->Caption, QStringLiteral("ADD CURRENT PROGRAM"));
        QCOMPARE(w->PushBB.at(8)->Caption, QStringLiteral("IMPORT"));
        QCOMPARE(w->PushTRN->Caption, QStringLiteral("TRANSMIT"));
        QCOMPARE(w->PushEdL->toolTip(), QStringLiteral("Edit Program from Library"));
        QCOMPARE(w->AutoBLD->Caption, QStringLiteral("Use Loaded Data"));
        QCOMPARE(w->AutoLAA->geometry(), QRect(751, 26, 116, 16));
        QCOMPARE(w->SSCommand1->geometry(), QRect(695, 75, 30, 14));
        QCOMPARE(w->CatN[0]->text(), QStringLiteral("Library (Not Assigned)"));
        QCOMPARE(w->CatN[4]->y(), 152);
        QCOMPARE(w->CatNu[2]->y(), 115);
        // Each count label sits one pixel below its name on the same row, for example 152 and 153
        // for row 4.
        QCOMPARE(w->CatNu[4]->y(), 153);
        QCOMPARE(w->CatN[25]->y(), 573);
        QCOMPARE(w->StatusText->text(), QStringLiteral("-"));
    }

    void categoryColumnShowsCountsAndTheShownCategory()
    {
        BankManagerWindow *w = window();
        // Adding program 001 of bank 0 to category 5 raises that category's count label to "(1)",
        // while an empty category shows "-".
        QVERIFY(Libra_AddItem(*SharedState::BankPrograms[0][1], 5));
        QCOMPARE(w->CatNu[5]->text(), QStringLiteral("(1)"));
        QCOMPARE(w->CatNu[6]->text(), QStringLiteral("-"));
        // Clicking a name shows its category: the name turns bold at 13 pixels, the arrow moves 4
        // pixels below the name's top, and the library grid lists the one entry by its number.
        click(w->CatN[5]);
        QCOMPARE(ShownCategory, 5);
        QVERIFY(w->CatN[5]->font().bold());
        QCOMPARE(w->CatN[5]->font().pixelSize(), 13);
        QVERIFY(!w->CatN[0]->font().bold());
        QCOMPARE(w->CatArr->y(), w->CatN[5]->y() + 4);
        QCOMPARE(w->LbGrid->topLevelItemCount(), 1);
        QCOMPARE(w->LbGrid->cellText(0, 0), QStringLiteral("001"));
    }

    void menuBarFollowsTheTable()
    {
        QMenuBar *bar = window()->menuBar();
        QStringList titles;
        for (QAction *menu : bar->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"File", "&Bank", "Librarian", "MIDI", "Options", "Help"}));
        // Every Item entry of the menu table must have a window action found by that name;
        // QVERIFY2 prints the name that is missing.
        for (const BankManagerMenuBar::Entry &entry : BankManagerMenuBar::table()) {
            if (entry.kind != BankManagerMenuBar::Kind::Item)
                continue;
            QAction *item = window()->menuItem(QString::fromLatin1(entry.name));
            QVERIFY2(item, entry.name);
        }
        QCOMPARE(window()->menuItem("mnuLCopy")->shortcut(), MenuShortcut(QStringLiteral("Cmd+Shift+Option+C")));
        QCOMPARE(window()->menuItem("FileAbout")->menuRole(), QAction::AboutRole);
        QVERIFY(window()->menuItem("BankNewBank")->shortcut().isEmpty());
        QCOMPARE(window()->menuItem("Pro21stReleaseBankF3")->text(), QStringLiteral("From Bank F-7"));
    }

    void bankButtonsRetitleTheMenuAndList()
    {
        // Bank 7's button refills the grid with numbers 700 to 799 and retitles the load, save,
        // transmit and receive items with "F7". The button alone sends nothing.
        click(window()->ButB[7]);
        QCOMPARE(core().Cur_Bank, 7);
        QCOMPARE(window()->PrGrid->topLevelItemCount(), 100);
        QCOMPARE(window()->PrGrid->cellText(0, 0), QStringLiteral("700"));
        QCOMPARE(window()->PrGrid->cellText(99, 0), QStringLiteral("799"));
        QCOMPARE(window()->PrGrid->cellText(5, 1), SharedState::BankPrograms[7][5]->Name());
        QCOMPARE(window()->menuItem("BankLoadUserBankData")->text(), QStringLiteral("Load to Bank F7"));
        QCOMPARE(window()->menuItem("BankSaveUserBankDataAs")->text(), QStringLiteral("Save Bank F7"));
        QCOMPARE(window()->menuItem("mnuTR")->text(), QStringLiteral("Transmit Bank F7"));
        QCOMPARE(window()->menuItem("mnuRC")->text(), QStringLiteral("Receive Bank F7"));
        QVERIFY(bench->sent.isEmpty());
    }

    void selectingARowSendsPerTheSwitch()
    {
        click(window()->ButB[7]);
        // With Use Loaded Data off, selecting row 12 sends a bank select (B0 20 07), a program
        // change (C0 0C, 12 in hex) and a short exclusive message naming bank 07 and program 0C.
        window()->PrGrid->selectRow(12);
        QCOMPARE(bench->sent, (QList<QByteArray>{hexBytes("B0 20 07"), hexBytes("C0 0C"),
                                                  hexBytes("F0 01 2D 05 07 0C F7")}));
        bench->sent.clear();
        // With the switch on, the next selection sends the whole program as one 1176-byte message.
        click(window()->AutoBLD);
        QVERIFY(core().AutoBLD);
        window()->PrGrid->selectRow(13);
        QCOMPARE(bench->sent.size(), 1);
        QCOMPARE(bench->sent.at(0).size(), 1176);
    }

    // The bank EDIT button takes the selected row of the shown bank, not a
    // current program picked elsewhere; without a row it asks for one.
    void bankEditTakesTheSelectedRowOfTheShownBank()
    {
        click(window()->ButB[4]);
        // With no row selected, EDIT asks "Select destination", keeps the window open and sends
        // nothing.
        core().setBankSelection({}, -1);
        bench->prompts.expectTell(QStringLiteral("Select destination"));
        click(window()->PushEdB);
        QVERIFY(window()->isVisible());
        QVERIFY(bench->sent.isEmpty());

        window()->PrGrid->selectRow(20);
        // The current program points at slot 1/7, which holds other data, so the edit buffer's
        // contents show which slot EDIT took.
        CurrentProgram::SelectedBank = 1;
        CurrentProgram::SelectedProgram = 7;
        QVERIFY(SharedState::BankPrograms[4][20]->Data != SharedState::BankPrograms[1][7]->Data);
        bench->sent.clear();
        click(window()->PushEdB);
        QCOMPARE(SharedState::EditBuffer->Data, SharedState::BankPrograms[4][20]->Data);
        QCOMPARE(bench->sent.size(), 1);
        QCOMPARE(bench->sent.at(0).size(), 1176);
        // A successful EDIT sends one full program and hides the window.
        QVERIFY(!window()->isVisible());
    }

    void rowsFollowWritesOfTheShownBankOnly()
    {
        click(window()->ButB[3]);
        CurrentProgram::SelectedBank = 1;
        Program renamed;
        renamed.CopyFrom(*SharedState::BankPrograms[1][5]);
        renamed.SetNameA(QStringLiteral("Written Elsewhere"));
        // Bank 1 is not the shown bank 3, so row 5 of the grid must keep its name.
        ProgramSenders::Send_Write_Program(renamed, 1, 5);
        QVERIFY(!window()->PrGrid->cellText(5, 1).startsWith("Written"));
        renamed.SetNameA(QStringLiteral("Written Here"));
        // The same write aimed at bank 3 slot 5 updates row 5 of the grid.
        ProgramSenders::Send_Write_Program(renamed, 3, 5);
        QVERIFY(window()->PrGrid->cellText(5, 1).startsWith("Written Here"));
    }

    void pasteShowsItsProgressWindow()
    {
        fillClipboard();
        // Five programs are pasted from row 97, but only rows 97 to 99 fit, so three messages are
        // sent.
        window()->PrGrid->selectRow(97);
        QStringList seen;
        // Each status signal must come while the progress window exists; the handler records its
        // text.
        connect(&core(), &BankManager::statusText, this, [&] {
            QVERIFY(WriteStatusWindow::current());
            QCOMPARE(WriteStatusWindow::current()->windowTitle(), QStringLiteral("-"));
            seen << WriteStatusWindow::current()->StatusText->text();
        });
        bench->sent.clear();
        bench->prompts.expectAsk("Write/Replace Programs: ", UserInteraction::OK);
        core().PasteTo_Bank();
        // Disconnects the handler before the function returns, because the handler holds the local
        // list by reference.
        disconnect(&core(), &BankManager::statusText, this, nullptr);
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen.first(), QStringLiteral("Transmitting..."));
        QVERIFY(seen.at(3).startsWith(QStringLiteral("Transmitting... 099  ")));
        // The progress window closes after the paste, possibly later; QTRY_VERIFY polls until it
        // has gone.
        QTRY_VERIFY(!WriteStatusWindow::current());
        QCOMPARE(bench->sent.size(), 3);
    }

    void moveTargetFromCountsAndTheColumn()
    {
        BankManagerWindow *w = window();
        // Clicking a count label makes its row the move target and moves SSCommand1 to that row's
        // y, 153 for row 4.
        click(w->CatNu[4]);
        QCOMPARE(core().Cur_MoveTo, 4);
        QCOMPARE(w->SSCommand1->y(), 153);
        click(w->Surface, QPoint(700, w->CatNu[12]->y() + 3));
        QCOMPARE(core().Cur_MoveTo, 12);
        // Neither click, at x 695 or 13 pixels lower in row 14, changes the target, which stays
        // 12.
        click(w->Surface, QPoint(695, w->CatNu[14]->y() + 3));
        click(w->Surface, QPoint(700, w->CatNu[14]->y() + 16));
        QCOMPARE(core().Cur_MoveTo, 12);
        // init does not reset Cur_MoveTo, so the target goes back to row 0 for later functions.
        click(w->CatNu[0]);
    }

    void dropsReachTheModel()
    {
        BankManagerWindow *w = window();
        w->PrGrid->selectRow(3);
        // With no programs counted as dragged, the grid's drag row carries the bank preset tag.
        CurrentProgram::DraggedProgramCount = 0;
        QCOMPARE(core().PrGrid_DragRow(), BankManager::BankPresetTag);
        // The private drag on category 9's name adds one library entry and updates the count
        // label.
        QVERIFY(drop(w->CatN[9], DragData::make(BankManager::BankPresetTag)));
        QCOMPARE(LibraryCounts[9], 1);
        QCOMPARE(w->CatNu[9]->text(), QStringLiteral("(1)"));
        // Plain text or another application's data is refused.
        auto *text = new QMimeData;
        text->setText(BankManager::BankPresetTag);
        QVERIFY(!drop(w->CatN[9], text));
        // Files: a bank file on the library list is refused.
        QVERIFY(!drop(w->LbGrid->viewport(), fileData(home->path() + "/x.p6_b")));
    }

    void transmitCommandsKeepTheListsOnlyWhileTheWindowExists()
    {
        // With the window present, transmitting bank 0 sets BlockMe even though the prompt is
        // answered no.
        core().BlockMe = false;
        bench->prompts.expectYesNo("This will replace Bank U: 000...099", false);
        TransmitCommands::Menu_Transmit_Bank(0);
        QVERIFY(core().BlockMe);

        // Once the window is destroyed, the same command leaves BlockMe false.
        BankManagerWindow::destroy();
        QCOMPARE(SharedState::Win_Lib(), 0);
        core().BlockMe = false;
        bench->prompts.expectYesNo("This will replace Bank U: 000...099", false);
        TransmitCommands::Menu_Transmit_Bank(0);
        QVERIFY(!core().BlockMe);
    }

    void quitOnlyHidesAndQuitWorkWritesTheLibrary()
    {
        click(window()->ButB[2]);
        // FileQuit only hides the window; opening it again shows the same window with bank 2 still
        // chosen.
        window()->choose(QStringLiteral("FileQuit"));
        QVERIFY(!window()->isVisible());
        QVERIFY(BankManagerWindow::existing());
        QVERIFY(WindowRegistry::open(QStringLiteral("BankManagerWindow")));
        QVERIFY(window()->isVisible());
        QCOMPARE(core().Cur_Bank, 2);
        QCOMPARE(SharedState::Win_Lib(), 1);

        QVERIFY(Libra_AddItem(*SharedState::BankPrograms[0][1], 3));
        // After one library entry, quit work writes a file of 26 + 1024 bytes and removes the
        // window.
        AppSteps::runQuitWork();
        QCOMPARE(QFile(BankManager::LibraryFilePath()).size(), 26 + 1024);
        QVERIFY(!BankManagerWindow::existing());
        QCOMPARE(SharedState::Win_Lib(), 0);
    }

private:
    // Copies the first five programs of bank 4 into separate Program objects, so a later paste
    // cannot change the bank's own programs, and sets the count that paste reads.
    void fillClipboard()
    {
        SharedState::CopiedPrograms.clear();
        for (int i = 0; i < 5; ++i) {
            auto program = std::make_shared<Program>();
            program->CopyFrom(*SharedState::BankPrograms[4][i]);
            SharedState::CopiedPrograms.push_back(program);
        }
        SharedState::CopiedProgramCount = 5;
    }
};

ZV_WIDGET_TEST_MAIN(BankManagerWindowTest)
#include "tst_bank_manager_window.moc"
