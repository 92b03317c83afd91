/*
 * Tests the Phantom Program Banks window, each case starting from two bank files listed in the
 * bank list file, or from a bank list written for that case. The helpers write the bank files and
 * the list, and turn a row and column of a grid into a point to click. The cases cover opening on
 * bank 0, resizing, switching banks with the save question, sending a slot over MIDI, the category
 * and contextual menus, renaming, drops, the Edit button and the quit path that writes the bank
 * list. A MidiTestBench in each case records the MIDI messages sent and answers prompts from a
 * script. init and cleanup rebuild the shared state and destroy the window, so the cases do not
 * depend on each other.
 */
#include "support/FileTestState.h"
#include "support/FreshState.h"
#include "support/MidiTestBench.h"
#include "support/MouseInput.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"

#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/TextResources.h"
#include "app/core/WindowRegistry.h"
#include "banks/core/BankListSlots.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/PanelButton.h"
#include "files/core/FileFormats.h"
#include "librarian/phantom/PhantomBanksWindow.h"
#include "librarian/phantom/PhantomMenuBar.h"
#include "librarian/phantom/PhantomSetup.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/core/CurrentProgram.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"
#include "programs/RenameDialog.h"
#include "soundtools/OffspringList.h"
#include "soundtools/ProgramListPicker.h"
#include "soundtools/SoundMutatorView.h"
#include "ui/ControlMenus.h"
#include "ui/DragData.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using namespace PhantomBanks;
using SharedState::EditBuffer;
using TestEnvironment::fileBytes;
using TestEnvironment::writeBytes;

namespace {

// Writes one program dump for each of the Slots slots, slot i holding programData(seed + i, 2).
// For example, bankFile(10) puts programData(17, 2) in slot 7, which stored(17) rebuilds for the
// check in the first test.
QByteArray bankFile(int seed)
{
    QByteArray bytes;
    for (int i = 0; i < Slots; ++i)
        bytes += ProgramDumps::Format_Program(FileTestState::programData(seed + i, 2), 0, i);
    return bytes;
}

// The program of a bank file's slot, its seed + slot.
QByteArray stored(int seed)
{
    // Must use the same second argument, 2, as bankFile, or the comparisons against loaded slots
    // fail.
    return FileTestState::programData(seed, 2);
}

// The point of a cell of one of the window's grids (first row at the top).
QPoint cell(const ProgramListGrid *grid, int row, int column)
{
    // Adds up the widths of the columns before the wanted one, then moves 10 pixels right and 8
    // down into the cell. For example, row 5 of column 0 gives (10, 5 * RowHeight + 8).
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += grid->settings().ColWidth[c];
    return QPoint(left + 10, row * grid->settings().RowHeight + 8);
}

int notesOff(const QList<QByteArray> &sent)
{
    // Counts MIDI control change messages (status high nibble 0xB0) for controller 123 with value
    // 0, which is All Notes Off, on any channel.
    int count = 0;
    for (const QByteArray &message : sent)
        count += message.size() == 3 && (static_cast<unsigned char>(message[0]) & 0xF0) == 0xB0 && message[1] == 123
            && message[2] == 0;
    return count;
}

void writeBankList(const QStringList &paths)
{
    // One path per line, each followed by a newline, which is the same form the quit checks
    // compare against.
    writeBytes(BankListFile(), (paths.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

PhantomBanksWindow *openWindow()
{
    // Waits until the window is exposed so that synthesized clicks reach grids that have been laid
    // out. It returns null if the registry opened no window.
    WindowRegistry::open(QStringLiteral("PhantomBanksWindow"));
    PhantomBanksWindow *window = PhantomBanksWindow::current();
    if (window)
        (void)QTest::qWaitForWindowExposed(window);
    return window;
}

}

// The "Phantom Program Banks" window: its opening, lists, buttons, drops and quit.
class PhantomWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Banks 0 and 1 from their files, bank 0 shown.
    PhantomBanksWindow *openTwoBanks()
    {
        // Seeds 10 and 300 keep the programs of the two banks distinct: bank 0 holds seeds 10 to
        // 109 and bank 1 holds seeds 300 to 399.
        writeBytes(path(QStringLiteral("zero.syx")), bankFile(10));
        writeBytes(path(QStringLiteral("one.syx")), bankFile(300));
        writeBankList({path(QStringLiteral("zero.syx")), path(QStringLiteral("one.syx"))});
        return openWindow();
    }

private slots:
    void initTestCase()
    {
        // Sets the application folder to the temporary directory for the whole run.
        AppGlobals::ApplicationFolder = m_dir.path() + QLatin1Char('/');
        AppGlobals::NewLine = QStringLiteral("\n");
    }

    void init()
    {
        // Clears the bank list file after PhantomSetup::install, so each case writes its own list
        // or starts with none.
        FreshState::reset();
        WindowRegistry::clear();
        AppSteps::clearQuitChecks();
        PhantomSetup::install();
        QFile::remove(BankListFile());
    }

    void cleanup()
    {
        // The window is destroyed before the quit work runs, which is what keeps that quit work
        // from writing anything. NoEcho is reset because several cases require it to be false.
        PhantomBanksWindow::destroy();
        AppSteps::runQuitWork(); // no window: writes nothing
        AppSteps::clearQuitChecks();
        BankListSlots::reset();
        AppGlobals::NoEcho = false;
    }

    void opensOnBankZeroAndHidesOnClose()
    {
        MidiTestBench bench;
        PhantomBanksWindow *window = openTwoBanks();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Phantom Program Banks"));
        QCOMPARE(window->size(), QSize(460, 384));
        // The bank list always has 100 rows, numbered from "1." to "100.". Column 1 shows the file
        // name and column 2 shows the full path; rows without a file stay in the list.
        QCOMPARE(window->pathList->Rows(), 100);
        QCOMPARE(window->BankGrid->Rows(), 100);
        QCOMPARE(window->pathList->caption(0, 0), QStringLiteral("1."));
        QCOMPARE(window->pathList->caption(99, 0), QStringLiteral("100."));
        QCOMPARE(window->pathList->caption(1, 1), FileFormats::GetFileName(path(QStringLiteral("one.syx"))));
        QCOMPARE(window->pathList->caption(1, 2), path(QStringLiteral("one.syx")));
        QCOMPARE(window->BankGrid->caption(0, 0), QStringLiteral("S01"));
        QCOMPARE(window->BankGrid->caption(99, 0), QStringLiteral("S100"));
        QCOMPARE(window->pathList->Row(), 0);
        QCOMPARE(ShownBank, 0);
        QCOMPARE(PhantomPrograms[0][7]->GetData(), stored(17));
        QCOMPARE(window->BankGrid->caption(7, 1), PhantomPrograms[0][7]->Name());
        QCOMPARE(window->StatusText->text(), QStringLiteral("-"));
        QCOMPARE(window->ButAdd->Caption, QStringLiteral("ADD CURRENT PROGRAM"));
        QCOMPARE(window->ButEdit->Caption, QStringLiteral("EDIT"));

        QCOMPARE(window->layout()->menuBar(), PhantomMenuBar::instance());

        // The lists follow the window's size; the bank list keeps its height.
        const auto bottomMargin = [window] {
            return window->body->height() - window->BankGrid->geometry().bottom() - 1;
        };
        // The window is created at 460 by 384. When it is resized to 700 by 500, the body grows by
        // 116, both lists grow from 444 to 684 wide, the bank grid keeps a 16-pixel bottom margin
        // and the bank list keeps its bottom at 123.
        QCOMPARE(window->pathList->width(), 444);
        QCOMPARE(bottomMargin(), 16);
        const int bodyHeight = window->body->height();
        window->resize(700, 500);
        // QTRY is used because the new size reaches the body through the layout, not at once.
        QTRY_COMPARE(window->body->height(), bodyHeight + 116);
        QCOMPARE(window->pathList->width(), 684);
        QCOMPARE(window->BankGrid->width(), 684);
        QCOMPARE(bottomMargin(), 16);
        QCOMPARE(window->pathList->y() + window->pathList->height(), 30 + 93);

        // Closing hides; the next opening shows the same window and bank.
        QTest::mouseClick(window->pathList, Qt::LeftButton, {}, cell(window->pathList, 1, 1));
        QCOMPARE(ShownBank, 1);
        const QByteArray listFile = fileBytes(BankListFile());
        // Closing hides the window rather than deleting it, whether through the close box or the
        // menu's FileClose. Reopening returns the same object, still on row 1, and neither path
        // rewrites the bank list or sends MIDI.
        window->close();
        QVERIFY(window->isHidden());
        QCOMPARE(openWindow(), window);
        PhantomMenuBar::instance()->item(QStringLiteral("FileClose"))->trigger();
        QVERIFY(window->isHidden());
        QCOMPARE(openWindow(), window);
        QCOMPARE(window->pathList->Row(), 1);
        QCOMPARE(PhantomPrograms[1][0]->GetData(), stored(300));
        QCOMPARE(fileBytes(BankListFile()), listFile);
        QVERIFY(bench.sent.isEmpty());
    }

    void leavingAChangedBankAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("written");
        // Cancel stays on bank 0 and keeps it changed. No moves to bank 1 and drops the change. OK
        // writes zero.syx and then moves.
        QTest::newRow("cancel keeps the bank") << int(UserInteraction::Cancel) << 0 << false;
        QTest::newRow("no drops the changes") << int(UserInteraction::No) << 1 << false;
        QTest::newRow("yes writes the row's file") << int(UserInteraction::OK) << 1 << true;
    }

    void leavingAChangedBankAsks()
    {
        QFETCH(int, answer);
        QFETCH(int, shown);
        QFETCH(bool, written);
        // Skipped when the init program resource does not have the full Program::Size.
        if (TextResources::BasicProgram().size() != Program::Size)
            QSKIP("init program not available");
        MidiTestBench bench;
        PhantomBanksWindow *window = openTwoBanks();
        const QByteArray before = fileBytes(path(QStringLiteral("zero.syx")));
        QTest::mouseClick(window->BankGrid, Qt::LeftButton, {}, cell(window->BankGrid, 5, 0));
        window->ButAdd->Clicked(); // the edit buffer into slot 5
        QCOMPARE(PhantomPrograms[0][5]->GetData(), EditBuffer->GetData());

        // The question names the bank by its file name, "zero".
        bench.prompts.expectAsk(QStringLiteral("Save changes in the bank zero "), UserInteraction::Answer(answer));
        if (written)
            bench.prompts.expectTell(QStringLiteral("Changes saved"));
        QTest::mouseClick(window->pathList, Qt::LeftButton, {}, cell(window->pathList, 1, 0));

        QCOMPARE(ShownBank, shown);
        QCOMPARE(window->pathList->Row(), shown);
        const QByteArray after = fileBytes(path(QStringLiteral("zero.syx")));
        QCOMPARE(after != before, written);
        if (written)
            QCOMPARE(after.mid(5 * 1178, 1178), ProgramDumps::Format_Program(EditBuffer->GetData(), 0, 5));
        if (shown == 0) {
            QCOMPARE(window->BankGrid->caption(5, 1), EditBuffer->Name());
            QVERIFY(PhantomBankChanged[0]);
        } else {
            // Back on bank 0: it shows what its file holds.
            QTest::mouseClick(window->pathList, Qt::LeftButton, {}, cell(window->pathList, 0, 0));
            QCOMPARE(PhantomPrograms[0][5]->GetData() == EditBuffer->GetData(), written);
        }
    }

    void sendCellAuditionsThenSilences()
    {
        MidiTestBench bench;
        SharedState::LiveEdit = true;
        PhantomBanksWindow *window = openTwoBanks();
        // The injected clock replaces real time, so the status timer can be driven step by step
        // through TimerStat_Action.
        qint64 now = 50000;
        window->setClock([&now] { return now; });

        // An empty slot becomes current and sends nothing.
        PhantomPrograms[0][2] = std::make_shared<Program>();
        QTest::mouseClick(window->BankGrid, Qt::LeftButton, {}, cell(window->BankGrid, 2, 3));
        QCOMPARE(CurrentSlot, 2);
        QVERIFY(bench.sent.isEmpty());
        QCOMPARE(window->StatusText->text(), QStringLiteral("-"));

        QTest::mouseClick(window->BankGrid, Qt::LeftButton, {}, cell(window->BankGrid, 4, 3));
        QCOMPARE(CurrentSlot, 4);
        // The 17 messages are the 1176-byte edit dump of slot 4 followed by 16 All Notes Off
        // messages. The dump is also copied into the edit buffer. Sending a slot does not count as
        // a change to the bank.
        QCOMPARE(bench.sent.size(), 17);
        QCOMPARE(bench.sent.first().size(), 1176);
        QCOMPARE(bench.sent.first(), ProgramDumps::Format_Program_Edit(*PhantomPrograms[0][4]));
        QCOMPARE(notesOff(bench.sent.mid(1)), 16);
        QCOMPARE(EditBuffer->GetData(), PhantomPrograms[0][4]->GetData());
        QCOMPARE(window->StatusText->text(), QStringLiteral("Sent: ") + PhantomPrograms[0][4]->Name());
        QVERIFY(window->TimerStat.isActive());
        QVERIFY(!AppGlobals::NoEcho);
        QVERIFY(!ShownBankChanged());

        // The line clears once a second has passed, not before.
        now += 999;
        window->TimerStat_Action(now);
        QCOMPARE(window->StatusText->text(), QStringLiteral("Sent: ") + PhantomPrograms[0][4]->Name());
        now += 1;
        window->TimerStat_Action(now);
        QCOMPARE(window->StatusText->text(), QString());
    }

    void categoryCellAndContextMenu()
    {
        MidiTestBench bench;
        PhantomBanksWindow *window = openTwoBanks();
        // Column 2 opens the category menu. An empty answer dismisses it and changes nothing; an
        // answer of 3 sets category 3 and marks the bank changed.
        bench.prompts.expectMenu(QString()); // dismissed: nothing changes
        QTest::mouseClick(window->BankGrid, Qt::LeftButton, {}, cell(window->BankGrid, 2, 2));
        QVERIFY(!ShownBankChanged());
        bench.prompts.onMenu = [](const UserInteraction::MenuRequest &) { return 3; };
        QTest::mouseClick(window->BankGrid, Qt::LeftButton, {}, cell(window->BankGrid, 2, 2));
        bench.prompts.onMenu = nullptr;
        QCOMPARE(PhantomPrograms[0][2]->Cat(), 3);
        QVERIFY(ShownBankChanged());
        // The two clicks on the category cell together send 32 All Notes Off messages.
        QCOMPARE(notesOff(bench.sent), 32);

        // A contextual click makes its slot current without selecting the row.
        const int selected = window->BankGrid->Row();
        QStringList rows;
        // Records the row texts of the contextual menu and picks its last row, "Initialize 011 ",
        // which turns the emptied slot 11 into an OK program.
        bench.prompts.chooseFromMenu([&rows](QMenu &menu) {
            rows = ControlMenus::rowTexts(menu);
            return ControlMenus::rowActions(menu).last();
        });
        PhantomPrograms[0][11] = std::make_shared<Program>();
        // A right click moves CurrentSlot to 11 but leaves the grid's selected row where it was.
        QTest::mouseClick(window->BankGrid, Qt::RightButton, {}, cell(window->BankGrid, 11, 1));
        QCOMPARE(CurrentSlot, 11);
        QCOMPARE(window->BankGrid->Row(), selected);
        QCOMPARE(rows, QStringList({QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Rename"),
                                    QStringLiteral("Initialize 011 ")}));
        QVERIFY(PhantomPrograms[0][11]->OK()); // initialised
        QCOMPARE(window->BankGrid->caption(11, 1), PhantomPrograms[0][11]->Name());
    }

    void renameInPlace()
    {
        MidiTestBench bench;
        PhantomBanksWindow *window = openTwoBanks();
        // What the platform sends for a double click: a click, then the double click.
        const auto doubleClick = [window](int row) {
            const QPoint at = cell(window->BankGrid, row, 1);
            QTest::mouseClick(window->BankGrid, Qt::LeftButton, {}, at);
            QMouseEvent twice(QEvent::MouseButtonDblClick, at, window->BankGrid->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window->BankGrid, &twice);
        };
        PhantomPrograms[0][3] = std::make_shared<Program>();
        // Double-clicking an empty slot opens no editor.
        doubleClick(3);
        QVERIFY(window->NameEditor->isHidden());

        doubleClick(6);
        QVERIFY(window->NameEditor->isVisible());
        QCOMPARE(window->lastRow, 6);
        window->NameEditor->clear();
        // Each key typed updates the program at once. The name keeps the first 16 characters
        // typed, padded with spaces to 20, while the editor still shows all 21. Return hides the
        // editor and the grid shows the stored name.
        QTest::keyClicks(window->NameEditor, QStringLiteral("Twenty One Characters"));
        QCOMPARE(PhantomPrograms[0][6]->Name(), QStringLiteral("Twenty One Chara    "));
        QCOMPARE(window->NameEditor->text(), QStringLiteral("Twenty One Characters"));
        QVERIFY(ShownBankChanged());
        QTest::keyClick(window->NameEditor, Qt::Key_Return);
        QVERIFY(window->NameEditor->isHidden());
        QCOMPARE(window->BankGrid->caption(6, 1), QStringLiteral("Twenty One Chara    "));
    }

    void renameCommandOpensTheRenameDialog_data()
    {
        QTest::addColumn<bool>("contextual");
        QTest::addColumn<bool>("ok");
        QTest::newRow("menu bar, OK") << false << true;
        QTest::newRow("menu bar, Cancel") << false << false;
        QTest::newRow("contextual menu, OK") << true << true;
        QTest::newRow("contextual menu, Cancel") << true << false;
    }

    // Name and category in the rename dialog; the bank counts as changed
    // however the dialog ends.
    void renameCommandOpensTheRenameDialog()
    {
        QFETCH(bool, contextual);
        QFETCH(bool, ok);
        MidiTestBench bench;
        PhantomBanksWindow *window = openTwoBanks();
        const QByteArray before = PhantomPrograms[0][8]->GetData();
        const QString name = PhantomPrograms[0][8]->Name().trimmed();
        const QString category = PhantomPrograms[0][8]->Category();
        // Adding 5 modulo 26 gives a category in the range 0 to 25 that differs from the current
        // one. For example, 23 becomes 2.
        const int otherCategory = (PhantomPrograms[0][8]->Cat() + 5) % 26;
        QString shownName;
        QString shownCategory;
        // Answers the dialog once it shows.
        QTimer answer;
        answer.setInterval(0);
        connect(&answer, &QTimer::timeout, this, [&] {
            RenameDialog *dialog = RenameDialog::current();
            if (!dialog || !dialog->isVisible())
                return;
            answer.stop();
            shownName = dialog->EText->text();
            shownCategory = dialog->Categ->text();
            dialog->EText->setText(QStringLiteral("Glass Choir"));
            dialog->setCategory(otherCategory);
            if (ok)
                dialog->PushButton2_Action();
            else
                dialog->PushButton1_Action();
        });
        answer.start();
        if (contextual) {
            // Picks the contextual menu row whose text begins with "Rename ".
            bench.prompts.chooseFromMenu([](QMenu &menu) -> QAction * {
                for (QAction *action : ControlMenus::rowActions(menu))
                    if (action->text().startsWith(QStringLiteral("Rename ")))
                        return action;
                return nullptr;
            });
            QTest::mouseClick(window->BankGrid, Qt::RightButton, {}, cell(window->BankGrid, 8, 1));
        } else {
            // The menu bar command renames the current slot, so slot 8 is selected first.
            window->BankGrid_CellClick(8, 0, false);
            PhantomMenuBar::instance()->item(QStringLiteral("EditRename"))->trigger();
        }
        // Stopped here as well, in case the dialog never appeared and the timer is still polling.
        answer.stop();

        QCOMPARE(shownName, name);
        QCOMPARE(shownCategory, category);
        QVERIFY(window->NameEditor->isHidden());
        // The bank is marked changed even when the dialog is cancelled.
        QVERIFY(ShownBankChanged());
        if (ok) {
            QCOMPARE(PhantomPrograms[0][8]->Name().trimmed(), QStringLiteral("Glass Choir"));
            QCOMPARE(PhantomPrograms[0][8]->Cat(), otherCategory);
        } else {
            QCOMPARE(PhantomPrograms[0][8]->GetData(), before);
        }
        QCOMPARE(window->BankGrid->caption(8, 1), PhantomPrograms[0][8]->Name());
        QCOMPARE(window->BankGrid->caption(8, 2), PhantomPrograms[0][8]->Category());
    }

    void drops_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("taken");
        // Drops tagged "Program" or "Top Offspring" are accepted; a "Lib Panel" drop is refused on
        // entry and has no effect.
        QTest::newRow("bank grid") << "Program" << true;
        QTest::newRow("kept offspring") << "Top Offspring" << true;
        QTest::newRow("library list") << "Lib Panel" << false;
    }

    void drops()
    {
        QFETCH(QString, tag);
        QFETCH(bool, taken);
        MidiTestBench bench;
        PhantomBanksWindow *window = openTwoBanks();
        // Slot 20 is made current and slot 21 empty before the drag. The MIDI sent by selecting
        // slot 20 is then cleared, so only what the drop itself sends is checked.
        PhantomPrograms[0][21] = std::make_shared<Program>();
        window->BankGrid_CellClick(20, 0, false);
        bench.sent.clear();
        BankListSlots::Exchange_SetSource_A(3, 10);
        SharedState::GeneratorShown = 1;
        // DragProgram loads bank 3, slot 10 of the program banks as the dragged program.
        QVERIFY(CurrentProgram::DragProgram(SharedState::BankPrograms[3][10].get()));

        std::unique_ptr<QMimeData> data(DragData::make(tag));
        // The drop is let go over row 40, but it lands in the current slot, 20, and an accepted
        // drop moves the current slot on to 21.
        const QPoint at = cell(window->BankGrid, 40, 1);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->BankGrid, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->BankGrid, &drop);

        // The drop lands in the current slot, not where it was let go.
        QCOMPARE(PhantomPrograms[0][20]->GetData() == SharedState::BankPrograms[3][10]->GetData(), taken);
        QCOMPARE(CurrentSlot, taken ? 21 : 20);
        QCOMPARE(ShownBankChanged(), taken);
        QVERIFY(bench.sent.isEmpty());
    }

    void mutatorDrags_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("kid") << false;
        QTest::newRow("kept offspring") << true;
    }

    // A row dragged from the sound mutator's lists, as a real drag carries it.
    void mutatorDrags()
    {
        QFETCH(bool, kept);
        MidiTestBench bench;
        SoundMutatorView panel;
        panel.show();
        // Turns AutoA off, picks rows 5 and 6 in the two pickers and generates 100 kids. Offspring
        // 2 and then offspring 7 are added to the top list; offspring 7 is row 7 of Kids or row 1
        // of the top list.
        panel.OpenMe();
        panel.AutoA->setChecked(false);
        for (auto [picker, row] : {std::pair{panel.PickerM, 5}, std::pair{panel.PickerD, 6}}) {
            picker->grid()->ListIndex(row);
            emit picker->grid()->ValueChanged(row);
        }
        panel.Generate(3);
        QCOMPARE(panel.Kids->count(), 100);
        panel.AddToTopOf(*SharedState::GeneratorOffspring[2]);
        panel.AddToTopOf(*SharedState::GeneratorOffspring[7]);
        OffspringList *list = kept ? panel.TopList : panel.Kids;
        const QByteArray program = SharedState::GeneratorOffspring[7]->GetData();
        const QPoint row = list->visualItemRect(list->item(kept ? 1 : 7)).center();
        // A press and release on the row selects it as a real click would, before the list builds
        // its drag data.
        MouseInput::send(list->viewport(), QEvent::MouseButtonPress, row, Qt::LeftButton);
        MouseInput::send(list->viewport(), QEvent::MouseButtonRelease, row, Qt::NoButton);

        PhantomBanksWindow *window = openTwoBanks();
        window->BankGrid_CellClick(20, 0, false);
        bench.sent.clear();
        std::unique_ptr<QMimeData> data(list->dragData());
        QVERIFY(data);
        // The drag data holds exactly one program, and the drop consumes it. The slot gets a
        // separate object with the same bytes, and the count drops back to 0.
        QCOMPARE(CurrentProgram::DraggedProgramCount, 1);
        const QPoint at = cell(window->BankGrid, 40, 1);
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->BankGrid, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->BankGrid, &drop);

        QCOMPARE(PhantomPrograms[0][20]->GetData(), program);
        QVERIFY(PhantomPrograms[0][20] != SharedState::GeneratorOffspring[7]);
        QVERIFY(ShownBankChanged());
        QCOMPARE(CurrentProgram::DraggedProgramCount, 0);
        QVERIFY(bench.sent.isEmpty());

        // The emptied buffer brings nothing to a second drop.
        window->BankGrid_CellClick(30, 0, false);
        const QByteArray before = PhantomPrograms[0][30]->GetData();
        // Replaying the same drop event onto slot 30 changes nothing, because the drag buffer is
        // now empty.
        QApplication::sendEvent(window->BankGrid, &drop);
        QCOMPARE(PhantomPrograms[0][30]->GetData(), before);
    }

    void editButton()
    {
        MidiTestBench bench;
        PhantomBanksWindow *window = openTwoBanks();
        int shown = 0;
        // Replaces the hook that brings up the main window with a counter; the scope guard sets
        // the hook back to null when the case ends.
        PhantomBanksWindow::showMainWindow = [&shown] { ++shown; };
        const auto restore = qScopeGuard([] { PhantomBanksWindow::showMainWindow = nullptr; });

        PhantomPrograms[0][9] = std::make_shared<Program>();
        window->BankGrid_CellClick(9, 0, false);
        // Edit on an empty slot sends nothing and keeps the window open.
        window->ButEdit->Clicked();
        QVERIFY(bench.sent.isEmpty());
        QVERIFY(window->isVisible());

        window->BankGrid_CellClick(8, 0, false);
        bench.sent.clear();
        // Edit on slot 8 sends its edit dump as the only message, copies it into the edit buffer,
        // hides this window and calls the hook once.
        window->ButEdit->Clicked();
        QCOMPARE(bench.sent, QList<QByteArray>({ProgramDumps::Format_Program_Edit(*PhantomPrograms[0][8])}));
        QCOMPARE(EditBuffer->GetData(), PhantomPrograms[0][8]->GetData());
        QVERIFY(window->isHidden());
        QCOMPARE(shown, 1);
        QVERIFY(!AppGlobals::NoEcho);
    }

    void quitAsksThenWritesTheBankList_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("cancel keeps the program running") << int(UserInteraction::Cancel) << false;
        QTest::newRow("no quits without saving") << int(UserInteraction::No) << true;
    }

    void quitAsksThenWritesTheBankList()
    {
        QFETCH(int, answer);
        QFETCH(bool, quits);
        MidiTestBench bench;
        writeBytes(path(QStringLiteral("zero.syx")), bankFile(10));
        writeBytes(path(QStringLiteral("two.syx")), bankFile(500));
        writeBankList({path(QStringLiteral("zero.syx"))});
        PhantomBanksWindow *window = openWindow();
        // Row 2 gets a file, row 1 stays without one.
        LogPhantomPath(path(QStringLiteral("two.syx")), 2);
        LogPhantomPath(path(QStringLiteral("ninety-nine.syx")), 99);
        window->BankGrid_CellClick(0, 0, false);
        // Adding the current program to slot 0 of bank 0 is what makes mayQuit ask its question.
        window->ButAdd->Clicked();

        const QByteArray listBefore = fileBytes(BankListFile());
        bench.prompts.expectAsk(QStringLiteral("Save changes in the bank zero "), UserInteraction::Answer(answer));
        // mayQuit only asks and answers; it never touches the bank list file. Cancel refuses the
        // quit and leaves the window and its change in place.
        QCOMPARE(AppSteps::mayQuit(), quits);
        QCOMPARE(fileBytes(BankListFile()), listBefore);
        if (!quits) {
            QVERIFY(PhantomBanksWindow::current());
            QVERIFY(ShownBankChanged());
            return;
        }
        // The quit work destroys the window and writes one path per line in row order, skipping
        // rows that have no file. Here that gives zero, two, then ninety-nine.
        AppSteps::runQuitWork();
        QVERIFY(!PhantomBanksWindow::current());
        const QString expected = path(QStringLiteral("zero.syx")) + QLatin1Char('\n') + path(QStringLiteral("two.syx"))
            + QLatin1Char('\n') + path(QStringLiteral("ninety-nine.syx")) + QLatin1Char('\n');
        QCOMPARE(QString::fromUtf8(fileBytes(BankListFile())), expected);

        // The next run lists them in row order and shows bank 0 from its file.
        FreshState::reset();
        PhantomSetup::install();
        window = openWindow();
        QCOMPARE(window->pathList->caption(1, 2), path(QStringLiteral("two.syx")));
        QCOMPARE(window->pathList->caption(2, 2), path(QStringLiteral("ninety-nine.syx")));
        QCOMPARE(PhantomPrograms[0][0]->GetData(), stored(10));

        // A bank whose file is gone is shown empty and keeps its place in
        // the list, so the file is found again once it is back.
        QFile::remove(path(QStringLiteral("ninety-nine.syx")));
        bench.prompts.expectTell(QStringLiteral("Cannot locate file: \n") + path(QStringLiteral("ninety-nine.syx")));
        QTest::mouseClick(window->pathList, Qt::LeftButton, {}, cell(window->pathList, 2, 0));
        QCOMPARE(window->pathList->caption(2, 2), path(QStringLiteral("ninety-nine.syx")));
        QVERIFY(!PhantomPrograms[2][0]->OK());
        AppSteps::runQuitWork();
        QCOMPARE(QString::fromUtf8(fileBytes(BankListFile())), expected);
    }

    // With no window open, mayQuit asks nothing and the quit work leaves the bank list byte for
    // byte as it was, even though the listed file does not exist.
    void quitWithoutTheWindowLeavesTheBankList()
    {
        writeBankList({path(QStringLiteral("kept.syx"))});
        const QByteArray before = fileBytes(BankListFile());
        QVERIFY(AppSteps::mayQuit());
        AppSteps::runQuitWork();
        QCOMPARE(fileBytes(BankListFile()), before);
    }
};

ZV_WIDGET_TEST_MAIN(PhantomWindowTest)
#include "tst_phantom_window.moc"
