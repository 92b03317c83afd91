/*
 * Widget tests for the bank view inside the main window: ten bank grids on a sliding holder, a
 * category browser, and the main menu's program commands. All functions share one MIDI bench and
 * one main window. Each one installs fresh expected prompts, refills every slot with numbered
 * program data and resets the lists and the panel to USER at the top. The tests click and drag on
 * grids at row positions worked out from RowHeight. They check what reaches the instrument through
 * sent(), the slots in SharedState and the geometry of the panes.
 */
#include "support/ExpectedPrompts.h"
#include "support/MidiTestBench.h"
#include "support/WidgetTestMain.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/core/BankListSlots.h"
#include "banks/panels/BankListsPanel.h"
#include "banks/panels/BankView.h"
#include "banks/panels/BankViewSetup.h"
#include "banks/panels/CategoryBrowserPanel.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/PanelButton.h"
#include "controls/ParameterPicture.h"
#include "controls/ScrollBars.h"
#include "editor/EditorSetup.h"
#include "editor/MainMenuBar.h"
#include "editor/MainWindow.h"
#include "editor/ViewSwitching.h"
#include "editor/core/GroupClipboards.h"
#include "files/core/CategoryNames.h"
#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/CurrentProgram.h"
#include "model/AppGlobals.h"
#include "ui/DragData.h"

#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

namespace {

// Pixel height of one grid row; rowPoint aims inside a row, counting rows from the grid's visible
// top.
constexpr int RowHeight = 46;

MainWindow *window()
{
    return MainWindow::instance();
}

BankView *panel()
{
    return window()->PRBK;
}

ProgramListGrid *bankGrid(int bank)
{
    return panel()->BankHolder->PBGrid(bank);
}

QPoint rowPoint(int row, int x = 50, int inRow = 10)
{
    // For example, rowPoint(7) is 50, 7 * 46 + 10 = 332.
    return QPoint(x, row * RowHeight + inRow);
}

// A program's dump of a slot: F0 01 2D 02 bank program.
bool isDumpTo(const QByteArray &message, int bank, int program)
{
    // A dump is 1178 bytes; bytes 4 and 5 name the slot it writes.
    return message.size() == 1178 && message.startsWith(hexBytes("F0 01 2D 02"))
        && message.at(4) == char(bank) && message.at(5) == char(program);
}

// A drag entering the target, moving over it and dropped there; whether
// the move was accepted.
bool dragAndDrop(QWidget *target, QPoint at, QMimeData *data, Qt::DropAction action)
{
    QDragEnterEvent enter(at, action, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, action, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    // The result reflects only enter and move. The drop event is sent even when they were refused.
    const bool accepted = enter.isAccepted() && move.isAccepted();
    QDropEvent drop(QPointF(at), action, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return accepted;
}

void dropProgram(ProgramListGrid *grid, int row)
{
    std::unique_ptr<QMimeData> data(DragData::make(DragData::ProgramTag));
    // Subtracting the top index turns a slot number into a visible row, so a grid scrolled to 10
    // is dropped on slot 17 at visible row 7.
    dragAndDrop(grid, rowPoint(row - grid->TopIndex()), data.get(), Qt::MoveAction);
}

bool dropFile(QWidget *target, QPoint at, const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    return dragAndDrop(target, at, &data, Qt::CopyAction);
}

} // namespace

class BankViewTest : public QObject {
    Q_OBJECT

    // One bench for the run: the panel's connections to the MIDI events
    // live as long as the main window.
    MidiTestBench bench;
    // The prompts of one test function, installed over the bench's: an
    // expected question that never came fails the function it belongs to.
    std::optional<ExpectedPrompts> prompts;

    // What the editor sent, without the edit-buffer requests that the main
    // window makes whenever it becomes active.
    QList<QByteArray> sent() const
    {
        QList<QByteArray> messages;
        for (const QByteArray &m : bench.sent) {
            // The F0 01 2D 06 messages are the edit-buffer requests; all other messages are kept
            // in their order.
            if (!m.startsWith(hexBytes("F0 01 2D 06")))
                messages << m;
        }
        return messages;
    }

private slots:
    void initTestCase()
    {
        CategoryNames::storeDefaults();
        ParameterPicture::install();
        BankViewSetup::install();
        EditorSetup::install();
        // A yes/no question that a function does not expect is answered no.
        bench.prompts.onYesNo = [](const QString &) { return false; };
        window()->setSize(1024, 746);
        // OrganizeEdit(2) shows another view first; init shows view 1 again only after choosing
        // USER, so the fit runs with the pane in place.
        ViewSwitching::OrganizeEdit(2);
    }

    void init()
    {
        prompts.emplace();
        for (int bank = 0; bank < SharedState::BankRows; ++bank) {
            for (int program = 0; program < SharedState::ProgramsPerBank; ++program) {
                auto p = std::make_shared<Program>();
                // Each slot gets the numbered data for bank * 100 + program.
                p->Data = MidiTestBench::programData(bank * 100 + program);
                SharedState::BankPrograms[bank][program] = p;
            }
        }
        BankListSlots::reset();
        SharedState::CopiedProgramCount = 0;
        window()->setSize(1024, 746);
        ViewSwitching::OrganizeEdit(2);
        // USER first, so that the fit finds the pane at its place under the buttons.
        panel()->BUT_UB_Changed();
        ViewSwitching::OrganizeEdit(1);
        AppGlobals::NoEcho = false;
        // Every grid is scrolled back to the top so that rowPoint rows match slot numbers.
        for (int bank = 0; bank < 10; ++bank)
            bankGrid(bank)->ResetTopIndex();
        // Empties the browser list so no earlier category or bank is still listed.
        panel()->CatBank->PrGD->fill({}, {});
        bench.sent.clear();
    }

    void cleanup() { prompts.reset(); }

    void panelFitsTheMainWindow()
    {
        // These are the numbers BankPanes::fit gives for 1024 x 746: a 958-wide panel, a 479
        // scroller and a 618 pane, with bank grids 24 less at 594.
        QCOMPARE(panel()->geometry(), QRect(33, 100, 958, 646));
        QVERIFY(panel()->BankScr->isVisible());
        QCOMPARE(panel()->BankScr->width(), 479);
        QCOMPARE(panel()->BankHolder->height(), 618);
        QCOMPARE(panel()->CatBank->height(), 618);
        QCOMPARE(bankGrid(9)->height(), 594);

        window()->setSize(1074, 746);
        QCOMPARE(panel()->geometry(), QRect(33, 100, 1008, 646));
        QCOMPARE(panel()->BankScr->width(), 529);

        // A tiny window leaves no room: every height stops at 0.
        window()->setSize(400, 64);
        QCOMPARE(panel()->height(), 0);
        QCOMPARE(panel()->BankHolder->height(), 0);
        QCOMPARE(bankGrid(0)->height(), 0);
        QVERIFY(panel()->BankScr->isHidden());
        // Clicks and keys on a zero-height grid must run without failing; no result is checked.
        QTest::mouseClick(bankGrid(0), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(bankGrid(0), Qt::Key_Down);
    }

    void buttonsAndScrollerSlideThePane()
    {
        BankListsPanel *holder = panel()->BankHolder;
        QCOMPARE(holder->width(), 2609);
        for (int bank = 0; bank < 10; ++bank)
            QCOMPARE(bankGrid(bank)->geometry(), QRect(240 * bank, 20, 230, 594));
        QTest::mouseClick(panel()->BUT_FB, Qt::LeftButton);
        // The FACTORY button slides the holder to bank 4's left, -960, and sets the scroller to 0.
        // Each scroller step moves it another 240.
        QCOMPARE(holder->pos(), QPoint(-960, 26));
        QCOMPARE(panel()->BankScr->Value, 0);
        panel()->BankScr->SetPosition(1, true);
        QCOMPARE(holder->x(), -240);
        panel()->BankScr->SetPosition(9, true);
        QCOMPARE(holder->x(), -2160);

        // The category button hides the holder and shows the browser in its place; the holder
        // keeps its offset.
        QTest::mouseClick(panel()->BUT_CT, Qt::LeftButton);
        QVERIFY(holder->isHidden());
        QVERIFY(panel()->CatBank->isVisible());
        QCOMPARE(panel()->CatBank->pos(), QPoint(0, 26));
        QCOMPARE(holder->x(), -2160);

        // The USER button brings the holder back to 0 while the scroller keeps its value 9.
        QTest::mouseClick(panel()->BUT_UB, Qt::LeftButton);
        QVERIFY(panel()->CatBank->isHidden());
        QVERIFY(holder->isVisible());
        QCOMPARE(holder->pos(), QPoint(0, 26));
        QCOMPARE(panel()->BankScr->Value, 9);

        // Leaving the bank view and coming back keeps the place.
        QTest::mouseClick(panel()->BUT_FB, Qt::LeftButton);
        ViewSwitching::OrganizeEdit(2);
        QVERIFY(panel()->isHidden());
        ViewSwitching::OrganizeEdit(1);
        QCOMPARE(holder->x(), -960);
    }

    void librarianAndPhantomOpenTheirWindows()
    {
        QStringList opened;
        // Each install records the window name it is asked to open instead of opening a window.
        WindowRegistry::install(QStringLiteral("BankManagerWindow"), [&opened](int) { opened << QStringLiteral("BankManagerWindow"); });
        WindowRegistry::install(QStringLiteral("PhantomBanksWindow"), [&opened](int) { opened << QStringLiteral("PhantomBanksWindow"); });
        QTest::mouseClick(panel()->BUT_LB, Qt::LeftButton);
        QTest::mouseClick(panel()->BUT_PH, Qt::LeftButton);
        // The registry is cleared before the list goes out of scope, since the installed handlers
        // hold it by reference.
        WindowRegistry::clear();
        QCOMPARE(opened, (QStringList{QStringLiteral("BankManagerWindow"), QStringLiteral("PhantomBanksWindow")}));
        QVERIFY(panel()->BankHolder->isVisible());
    }

    void gridsShowTheirBanks()
    {
        SharedState::BankPrograms[3][7]->SetNameA(QStringLiteral("Glass Choir"));
        SharedState::BankPrograms[3][7]->Data[91] = 0;
        QCOMPARE(bankGrid(0)->caption(0, 0), QStringLiteral("000"));
        QCOMPARE(bankGrid(9)->caption(99, 0), QStringLiteral("999"));
        QCOMPARE(bankGrid(3)->caption(7, 0), QStringLiteral("307"));
        QVERIFY(bankGrid(3)->caption(7, 1).startsWith(QStringLiteral("Glass Choir")));
        QCOMPARE(bankGrid(3)->caption(7, 4), QString());
        SharedState::BankPrograms[3][7]->Data[91] = 2;
        QCOMPARE(bankGrid(3)->caption(7, 4), QStringLiteral(" (A)"));
        QCOMPARE(bankGrid(3)->caption(7, 3), QString());
        QCOMPARE(bankGrid(3)->Rows(), 100);
        QCOMPARE(bankGrid(3)->index, 3);
    }

    void clickSelectsOnTheInstrument()
    {
        bankGrid(0)->ListIndex(5);
        bankGrid(8)->ListIndex(1);
        QTest::mouseClick(bankGrid(3), Qt::LeftButton, {}, rowPoint(7));
        // A row click sends bank select, program change and a short exclusive message for 3/07;
        // the other grids lose their selections.
        QCOMPARE(sent(), (QList<QByteArray>{hexBytes("B0 20 03"), hexBytes("C0 07"), hexBytes("F0 01 2D 05 03 07 F7")}));
        QCOMPARE(bankGrid(3)->Row(), 7);
        QCOMPARE(bankGrid(0)->Row(), -1);
        QCOMPARE(bankGrid(8)->Row(), -1);
        QCOMPARE(CurrentProgram::SelectedBank, 3);
        QCOMPARE(CurrentProgram::SelectedProgram, 7);

        // A selection made elsewhere is shown in the lists too.
        CurrentProgram::SelectPrg(6, 40);
        // SelectPrg moves the shown selection to grid 6 and clears it in grid 3.
        QCOMPARE(bankGrid(6)->Row(), 40);
        QCOMPARE(bankGrid(3)->Row(), -1);
    }

    void doubleClickShowsTheVoiceView()
    {
        ProgramListGrid *grid = bankGrid(2);
        const QPoint at = rowPoint(4);
        const QPoint global = grid->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &press);
        QCoreApplication::sendEvent(grid, &release);
        // A single press and release selects the row and leaves view 1 shown.
        QCOMPARE(GroupClipboards::LastView, 1);
        QCoreApplication::sendEvent(grid, &twice);
        QCoreApplication::sendEvent(grid, &release);
        // The double click sends no second selection, so the three messages are the first click's.
        // It then shows view 2 and hides the panel.
        QCOMPARE(sent().count(hexBytes("F0 01 2D 05 02 04 F7")), 1);
        QCOMPARE(sent().size(), 3);
        QCOMPARE(GroupClipboards::LastView, 2);
        QVERIFY(panel()->isHidden());
    }

    void categoryZoneRecategorises()
    {
        SharedState::BankPrograms[1][2]->Data[106] = 0;
        prompts->expectMenu(ProgramLibrary::CategoryTitles[5]);
        // x 151 and 31 pixels into row 2 lies in the category zone; the menu picks title 5.
        QTest::mouseClick(bankGrid(1), Qt::LeftButton, {}, rowPoint(2, 151, 31));
        // The new category is stored in byte 106 and sent as one dump to slot 1/2.
        QCOMPARE(SharedState::BankPrograms[1][2]->Data.at(106), char(5));
        QCOMPARE(sent().size(), 1);
        QVERIFY(isDumpTo(sent().first(), 1, 2));
        QCOMPARE(bankGrid(1)->caption(2, 2), ProgramLibrary::CategoryTitles[5]);
        // The zone opens no selection.
        QCOMPARE(bankGrid(1)->Row(), -1);

        // A press left of the zone selects instead.
        QTest::mouseClick(bankGrid(1), Qt::LeftButton, {}, rowPoint(2, 150, 31));
        QCOMPARE(bankGrid(1)->Row(), 2);
    }

    void contextMenuOffersTheSlotCommands()
    {
        SharedState::BankPrograms[4][9]->SetNameA(QStringLiteral("Warm Pad"));
        QStringList offered;
        // The handler picks the row "Copy Warm Pad" by searching the offered rows, so it still
        // works if the row order changes.
        prompts->onMenu = [&offered](const UserInteraction::MenuRequest &request) {
            offered = request.rows;
            return int(request.rows.indexOf(QStringLiteral("Copy Warm Pad")));
        };
        QTest::mouseClick(bankGrid(4), Qt::RightButton, {}, rowPoint(9));
        QCOMPARE(offered, (QStringList{QStringLiteral("Add to Play List"), QStringLiteral("Copy Warm Pad"),
                                       QStringLiteral("Paste Program"),
                                       QStringLiteral("Rename Warm Pad"), QStringLiteral("Save Warm Pad"),
                                       QStringLiteral("Load Program"), QStringLiteral("Initialize ")}));
        // Copy fills the clipboard with one program and sends nothing.
        QCOMPARE(SharedState::CopiedProgramCount, 1);
        QCOMPARE(SharedState::CopiedPrograms[0]->Data, SharedState::BankPrograms[4][9]->Data);
        QVERIFY(sent().isEmpty());
    }

    void dragSwapsTwoSlots()
    {
        const QByteArray was005 = SharedState::BankPrograms[0][5]->Data;
        const QByteArray was317 = SharedState::BankPrograms[3][17]->Data;
        // The signal names slot 005 as the drag's source without a real mouse drag.
        emit bankGrid(0)->exchangeSourceA(0, 5);
        bankGrid(3)->SetPosition(10);
        dropProgram(bankGrid(3), 17);
        QCOMPARE(SharedState::BankPrograms[3][17]->Data, was005);
        QCOMPARE(SharedState::BankPrograms[0][5]->Data, was317);
        const QList<QByteArray> dumps = sent();
        QCOMPARE(dumps.size(), 2);
        // Slot B (3/17) is dumped first, then slot A (0/5).
        QVERIFY(isDumpTo(dumps.at(0), 3, 17));
        QVERIFY(isDumpTo(dumps.at(1), 0, 5));
        QVERIFY(BankListSlots::ExchangeEchoExpected);
        QVERIFY(panel()->BankHolder->TimerEX->isActive());
        QVERIFY(panel()->BankHolder->TimerEX->isSingleShot());
        QCOMPARE(panel()->BankHolder->TimerEX->interval(), 500);
        // The timer is stopped and its action run by hand, so the function does not wait 500 ms to
        // see the guard cleared.
        panel()->BankHolder->TimerEX->stop();
        panel()->BankHolder->TimerEX_Action();
        QVERIFY(!BankListSlots::ExchangeEchoExpected);

        // Dropped on its own slot: nothing is written.
        bench.sent.clear();
        emit bankGrid(3)->exchangeSourceA(3, 17);
        dropProgram(bankGrid(3), 17);
        QVERIFY(sent().isEmpty());
    }

    void dragFromTheBrowserSwapsNothing()
    {
        // A release in a bank list names its slot; a drag then starting in
        // the browser's list must not swap with it.
        QTest::mouseClick(bankGrid(0), Qt::LeftButton, {}, rowPoint(1));
        QTest::mouseClick(panel()->BUT_CT, Qt::LeftButton);
        QTest::mouseClick(panel()->CatBank->ButB(2), Qt::LeftButton);
        QTest::mouseClick(panel()->CatBank->PrGD, Qt::LeftButton, {}, rowPoint(3));
        bench.sent.clear();
        // No drag names a source in a bank grid, so the drop on 4/6 must leave slot 0/1 as it was.
        const QByteArray was001 = SharedState::BankPrograms[0][1]->Data;
        dropProgram(bankGrid(4), 6);
        QVERIFY(sent().isEmpty());
        QCOMPARE(SharedState::BankPrograms[0][1]->Data, was001);
    }

    void allBanksFileDroppedBesideTheGrids()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("banks.ph_6"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file holds the store as it was before slot 2/50 is changed, so a successful load
        // shows as the saved data coming back.
        file.write(FileFormats::Save_Synth_All_Banks());
        file.close();
        const QByteArray saved = SharedState::BankPrograms[2][50]->Data;
        SharedState::BankPrograms[2][50]->Data = MidiTestBench::programData(7);

        BankListsPanel *holder = panel()->BankHolder;
        // On a grid: refused by the grid and not taken by the pane.
        QVERIFY(!dropFile(bankGrid(2), QPoint(40, 40), path));
        // The pane refuses the file 100 pixels down, among the grids.
        QVERIFY(!dropFile(holder, QPoint(490, 100), path));
        QCOMPARE(SharedState::BankPrograms[2][50]->Data, MidiTestBench::programData(7));
        // Another kind of file on the heading strip: refused.
        const QString other = dir.filePath(QStringLiteral("banks.p6_b"));
        QVERIFY(QFile::copy(path, other));
        // A file with another suffix is refused even on the heading strip.
        QVERIFY(!dropFile(holder, QPoint(100, 10), other));
        QCOMPARE(SharedState::BankPrograms[2][50]->Data, MidiTestBench::programData(7));

        prompts->expectAsk(QStringLiteral("Send Programs 000-499 to Zevivav~6?"), UserInteraction::Cancel);
        // On the heading strip the file is loaded into the store. Cancel on the send question
        // leaves the instrument untouched, and nothing is sent.
        QVERIFY(dropFile(holder, QPoint(100, 10), path));
        QCOMPARE(SharedState::BankPrograms[2][50]->Data, saved);
        QVERIFY(sent().isEmpty());
    }

    void browserListsCategoriesAndBanks()
    {
        {
            // Before any button: an empty list.
            CategoryBrowserPanel fresh;
            fresh.show();
            QCOMPARE(fresh.PrGD->Rows(), 0);
            QCOMPARE(fresh.StatusText->text(), QStringLiteral("-"));
            QCOMPARE(fresh.ButB(7)->Caption, QStringLiteral("F - 7"));
            QCOMPARE(fresh.ButC(25)->Caption, ProgramLibrary::CategoryTitles[25]);
            QCOMPARE(fresh.ButC(25)->geometry(), QRect(376, 327, 86, 18));
            // A fresh browser has 26 category buttons and 8 bank buttons.
            QCOMPARE(fresh.findChildren<PanelButton *>().size(), 26 + 8);
        }
        CategoryBrowserPanel *browser = panel()->CatBank;
        QTest::mouseClick(panel()->BUT_CT, Qt::LeftButton);

        for (int bank = 0; bank < 10; ++bank)
            for (int program = 0; program < 100; ++program)
                SharedState::BankPrograms[bank][program]->Data[106] = 1;
        SharedState::BankPrograms[5][7]->Data[106] = 5;
        SharedState::BankPrograms[0][12]->Data[106] = 5;
        SharedState::BankPrograms[3][45]->Data[106] = 5;
        // Bank 10's slot also gets category 5 but is not listed; the browser shows banks 0, 3 and
        // 5 in bank order.
        SharedState::BankPrograms[10][1]->Data[106] = 5;
        QTest::mouseClick(browser->ButC(5), Qt::LeftButton);
        QCOMPARE(browser->PrGD->BN, (QList<int>{0, 3, 5}));
        QCOMPARE(browser->PrGD->PR, (QList<int>{12, 45, 7}));
        QCOMPARE(browser->StatusText->text(), QStringLiteral("Caregory: ") + ProgramLibrary::CategoryTitles[5] + QStringLiteral("   (3)"));
        QCOMPARE(browser->PrGD->caption(1, 0), QStringLiteral("345"));
        SharedState::BankPrograms[3][45]->Data[91] = 1;
        // The browser shows the mark plainly, without the space that the bank grids use.
        QCOMPARE(browser->PrGD->caption(1, 4), QStringLiteral("(A)"));

        // Its rows select on the instrument as the bank lists do.
        QTest::mouseClick(browser->PrGD, Qt::LeftButton, {}, rowPoint(1));
        // C0 2D is program 45 in hex; the browser row sends the same three messages a bank grid
        // would.
        QCOMPARE(sent(), (QList<QByteArray>{hexBytes("B0 20 03"), hexBytes("C0 2D"), hexBytes("F0 01 2D 05 03 2D F7")}));

        QTest::mouseClick(browser->ButC(6), Qt::LeftButton);
        QCOMPARE(browser->PrGD->Rows(), 0);
        QVERIFY(browser->StatusText->text().endsWith(QStringLiteral("   (0)")));

        QTest::mouseClick(browser->ButB(7), Qt::LeftButton);
        QCOMPARE(browser->PrGD->Rows(), 100);
        QCOMPARE(browser->PrGD->caption(0, 0), QStringLiteral("700"));
        QCOMPARE(browser->PrGD->caption(99, 0), QStringLiteral("799"));
        QCOMPARE(browser->StatusText->text(), QStringLiteral("Bank: F - 7   (100)"));
        // The browser grid is 34 less than the 618 pane.
        QCOMPARE(browser->PrGD->height(), 618 - 34);
    }

    void programCommandsNeedASelection_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addRow("Paste") << QStringLiteral("EditPasteProgram");
        QTest::addRow("Initialize") << QStringLiteral("EditInitializeProgram");
    }
    void programCommandsNeedASelection()
    {
        QFETCH(QString, command);
        auto clip = std::make_shared<Program>();
        clip->Data = MidiTestBench::programData(4242);
        SharedState::CopiedPrograms.resize(1);
        SharedState::CopiedPrograms[0] = clip;
        SharedState::CopiedProgramCount = 1;
        // The current program from elsewhere names a slot nobody sees.
        CurrentProgram::SelectedBank = 2;
        CurrentProgram::SelectedProgram = 30;
        MainMenuBar::choose(command);
        QVERIFY(sent().isEmpty());

        // A selection in a list scrolled out of sight does not count.
        bankGrid(8)->ListIndex(3);
        MainMenuBar::choose(command);
        QVERIFY(sent().isEmpty());

        bankGrid(8)->ListIndex(-1);
        // A selection in grid 3, which can be seen, makes the command act on 3/17; Paste first
        // asks a question that mentions "317".
        bankGrid(3)->ListIndex(17);
        if (command == QStringLiteral("EditPasteProgram"))
            prompts->expectAsk(QStringLiteral("317"), UserInteraction::OK);
        MainMenuBar::choose(command);
        QCOMPARE(sent().size(), 1);
        QVERIFY(isDumpTo(sent().first(), 3, 17));
    }

    void pasteOverAnInstrumentSlotAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addRow("OK") << int(UserInteraction::OK);
        QTest::addRow("Cancel") << int(UserInteraction::Cancel);
    }
    // Copy on 000, Paste on 205: the slot is written over only after the
    // same question the bank manager asks.
    void pasteOverAnInstrumentSlotAsksFirst()
    {
        QFETCH(int, answer);
        const QByteArray was205 = SharedState::BankPrograms[2][5]->Data;
        QTest::mouseClick(bankGrid(0), Qt::LeftButton, {}, rowPoint(0));
        MainMenuBar::choose(QStringLiteral("EditCopyProgram"));
        QTest::mouseClick(bankGrid(2), Qt::LeftButton, {}, rowPoint(5));
        // The messages from the two selecting clicks are cleared, so only the paste's own dump is
        // counted.
        bench.sent.clear();
        // The question names the slot between new lines, in the same words the bank manager uses.
        prompts->expectAsk(QStringLiteral("Write/Replace Program: ") + AppGlobals::NewLine + QStringLiteral("205")
                               + AppGlobals::NewLine + QStringLiteral(" in the Bank?"),
                           UserInteraction::Answer(answer));
        MainMenuBar::choose(QStringLiteral("EditPasteProgram"));
        if (answer == UserInteraction::OK) {
            QCOMPARE(sent().size(), 1);
            QVERIFY(isDumpTo(sent().first(), 2, 5));
            QCOMPARE(SharedState::BankPrograms[2][5]->Data, SharedState::BankPrograms[0][0]->Data);
        } else {
            QVERIFY(sent().isEmpty());
            QCOMPARE(SharedState::BankPrograms[2][5]->Data, was205);
        }
    }

    void copyTakesTheSelectedSlot()
    {
        // With nothing selected in any list, Copy leaves the clipboard count at 0.
        MainMenuBar::choose(QStringLiteral("EditCopyProgram"));
        QCOMPARE(SharedState::CopiedProgramCount, 0);
        QTest::mouseClick(panel()->BUT_CT, Qt::LeftButton);
        QTest::mouseClick(panel()->CatBank->ButB(6), Qt::LeftButton);
        // A selection in the browser's bank 6 list counts, so Copy takes slot 6/33.
        panel()->CatBank->PrGD->ListIndex(33);
        MainMenuBar::choose(QStringLiteral("EditCopyProgram"));
        QCOMPARE(SharedState::CopiedProgramCount, 1);
        QCOMPARE(SharedState::CopiedPrograms[0]->Data, SharedState::BankPrograms[6][33]->Data);
    }
};

ZV_WIDGET_TEST_MAIN(BankViewTest)
#include "tst_bank_view.moc"
