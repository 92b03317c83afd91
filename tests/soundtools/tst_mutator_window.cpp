/*
 * Exercises a SoundMutatorView on its own, shown at 1147 by 646 and opened in init, against a
 * MidiTestBench that records each sent dump. The tests pick two parents, generate a hundred kids
 * into GeneratorOffspring, audition them through the Kids list, keep copies in TopList with the
 * arrow button or by drops, and drag entries into the library. The helpers act as a user would:
 * pick sets a picker row and emits its signal, clickRow presses and releases the mouse over a
 * row's centre, pressKey sends a key press, and drop sends a drag enter and then a drop with a
 * DragData payload. column reads one column of cell texts.
 */
#include "app/core/SharedState.h"
#include "banks/manager/core/BankManager.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/ArrowButton.h"
#include "controls/PanelButton.h"
#include "controls/ScrollBars.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/CurrentProgram.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"
#include "model/EditBufferUndo.h"
#include "soundtools/OffspringList.h"
#include "soundtools/ProgramListPicker.h"
#include "soundtools/SoundMutatorView.h"
#include "soundtools/core/ProgramPickers.h"
#include "support/MidiTestBench.h"
#include "support/MouseInput.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"
#include "ui/DragData.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QtTest>

#include <optional>

#include <memory>

using namespace SharedState;

namespace {

// The user selects a row of a picker's list.
void pick(ProgramListPicker *picker, int row)
{
    picker->grid()->ListIndex(row);
    emit picker->grid()->ValueChanged(row);
}

void clickRow(OffspringList *list, int row)
{
    // Press with the left button and release with no button, both at the row's centre, so the
    // viewport receives a full click.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    MouseInput::send(list->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    MouseInput::send(list->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void pressKey(QWidget *widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

void drop(OffspringList *list, const QString &tag)
{
    QMimeData *data = DragData::make(tag);
    const QPointF at(20, 20);
    // Qt delivers a drop only after the widget accepts the drag enter, so the enter goes first.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &dropped);
    // The events do not take the mime data, so it is deleted here after both have used it.
    delete data;
}

QStringList column(const OffspringList *list, int col)
{
    QStringList texts;
    // Collects cellText of column col for every row, top to bottom.
    for (int row = 0; row < list->count(); ++row)
        texts << list->cellText(row, col);
    return texts;
}

}

class TestMutatorWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<MidiTestBench>();
        EditBufferUndo::History = std::make_unique<UndoHistory>();
        m_panel = std::make_unique<SoundMutatorView>();
        // The size is the panel's starting height of 646 that the layout tests compare against.
        m_panel->resize(1147, 646);
        m_panel->show();
        m_panel->OpenMe();
    }
    void cleanup()
    {
        m_panel.reset();
        m_bench.reset();
    }

    void openingListsUserBankZeroForBothParents()
    {
        // OpenMe lists bank 0 in both pickers with no row selected, leaves Auto Audition on and
        // the arrow hidden, and has no kids yet.
        QCOMPARE(GeneratorShown, 1);
        for (ProgramListPicker *picker : {m_panel->PickerM, m_panel->PickerD}) {
            QCOMPARE(picker->buttonCount(), ProgramPickers::MutatorButtons);
            QCOMPARE(picker->grid()->BN.size(), 100);
            QCOMPARE(picker->grid()->BN.first(), 0);
            QCOMPARE(picker->grid()->Row(), -1);
        }
        QVERIFY(m_panel->AutoA->isChecked());
        QVERIFY(m_panel->AButton->isHidden());
        QCOMPARE(m_panel->Kids->count(), 0);
    }

    void generatingNeedsBothParents_data()
    {
        QTest::addColumn<int>("mommy");
        QTest::addColumn<int>("daddy");
        // Each row leaves at least one parent unpicked, marked -1.
        QTest::newRow("none") << -1 << -1;
        QTest::newRow("only Mommy") << 3 << -1;
        QTest::newRow("only Daddy") << -1 << 4;
    }
    void generatingNeedsBothParents()
    {
        QFETCH(int, mommy);
        QFETCH(int, daddy);
        pick(m_panel->PickerM, 1);
        pick(m_panel->PickerD, 2);
        // A first generation through the fourth Generate button fills the list, so a refused
        // second run can be seen to change neither the kid names nor kid 7's data.
        QTest::mouseClick(m_panel->ButGen[3], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_panel->Kids->count(), 100);
        const QStringList before = column(m_panel->Kids, 1);
        const QByteArray kid = GeneratorOffspring[7]->Data;

        // A bank button empties a picker's selection; a pick sets it again.
        m_panel->PickerM->buttonClicked(0);
        m_panel->PickerD->buttonClicked(0);
        if (mommy >= 0)
            pick(m_panel->PickerM, mommy);
        if (daddy >= 0)
            pick(m_panel->PickerD, daddy);
        m_bench->sent.clear();
        // Registers the warning that the refused Generate must show.
        m_bench->prompts.expectTell(QStringLiteral("Please select Parent 1 and 2!"));
        m_panel->Generate(0);
        QCOMPARE(column(m_panel->Kids, 1), before);
        QCOMPARE(GeneratorOffspring[7]->Data, kid);
        QVERIFY(m_bench->sent.isEmpty());
    }

    void generatingListsHundredKidsAndSendsNothing()
    {
        m_panel->AutoA->setChecked(false);
        // With Auto Audition off, picking parents sends nothing.
        pick(m_panel->PickerM, 5);
        pick(m_panel->PickerD, 6);
        QVERIFY(m_bench->sent.isEmpty());
        QCOMPARE(m_panel->Kids->count(), 0);
        m_panel->Generate(1);
        QCOMPARE(m_panel->Kids->count(), 100);
        // Kid numbers are zero-padded to two digits, so row 0 reads 01 and row 98 reads 99, and
        // row 99 widens to 100.
        QCOMPARE(m_panel->Kids->cellText(0, 0), QStringLiteral("01"));
        QCOMPARE(m_panel->Kids->cellText(98, 0), QStringLiteral("99"));
        QCOMPARE(m_panel->Kids->cellText(99, 0), QStringLiteral("100"));
        for (int row = 0; row < 100; ++row)
            QCOMPARE(m_panel->Kids->cellText(row, 1), GeneratorOffspring[row]->Name());
        // Generating selects no kid, sends nothing, shows the arrow and the list's scroll bar, and
        // leaves NoEcho cleared.
        QCOMPARE(m_panel->Kids->selectedRow(), -1);
        QVERIFY(m_bench->sent.isEmpty());
        QVERIFY(m_panel->AButton->isVisible());
        QVERIFY(m_panel->KidsLS->isVisible());
        QVERIFY(!AppGlobals::NoEcho);
    }

    // A selection by the user sends the kid of the row once; selections by
    // code, without Auto Audition or under the re-entry guard send nothing.
    void selectingAKidAuditionsIt_data()
    {
        QTest::addColumn<bool>("autoAudition");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("Auto Audition") << true << false;
        QTest::newRow("no Auto Audition") << false << false;
        QTest::newRow("guard set") << true << true;
    }
    void selectingAKidAuditionsIt()
    {
        QFETCH(bool, autoAudition);
        QFETCH(bool, guarded);
        m_panel->AutoA->setChecked(false);
        pick(m_panel->PickerM, 5);
        pick(m_panel->PickerD, 6);
        m_panel->Generate(2);
        m_panel->AutoA->setChecked(autoAudition);
        const int undoSteps = EditBufferUndo::History->UndoCount();

        // Row 98 is set from code first, so Key_Down moves the selection to the last row, 99.
        m_panel->Kids->setCurrentRow(98);
        QVERIFY(m_bench->sent.isEmpty());
        {
            // The guard exists only in the guarded row, and its scope ends right after the key
            // press, so NoEcho is released before the checks.
            std::optional<AppGlobals::NoEchoGuard> guard;
            if (guarded)
                guard.emplace();
            pressKey(m_panel->Kids, Qt::Key_Down);
        }
        QCOMPARE(m_panel->Kids->selectedRow(), 99);
        const bool sends = autoAudition && !guarded;
        // Under the guard kdrow stays 0; otherwise it follows the selection to 99, whether or not
        // a dump is sent.
        QCOMPARE(m_panel->kdrow, guarded ? 0 : 99);
        QCOMPARE(m_bench->sent.size(), sends ? 1 : 0);
        if (!sends)
            return;
        // The one dump is the 1176-byte edit-buffer dump of kid 99, and the edit buffer now holds
        // that kid.
        QCOMPARE(m_bench->sent.first().size(), 1176);
        QCOMPARE(m_bench->sent.first(), ProgramDumps::Format_Program_Edit(*GeneratorOffspring[99]));
        QCOMPARE(EditBuffer->Data, GeneratorOffspring[99]->Data);

        // After the key press and this click, two dumps have been sent, yet the undo count is only
        // one above the count taken before the key press.
        clickRow(m_panel->Kids, 0);
        QCOMPARE(m_bench->sent.size(), 2);
        QCOMPARE(m_bench->sent.last(), ProgramDumps::Format_Program_Edit(*GeneratorOffspring[0]));
        QCOMPARE(EditBufferUndo::History->UndoCount(), undoSteps + 1);
        QVERIFY(!AppGlobals::NoEcho);
    }

    void everyParentPressSendsTheParent()
    {
        // The same parent row picked twice is sent twice: dump 0 and dump 1 are both program 0-4,
        // and dump 2 is program 0-9, with no kids made.
        pick(m_panel->PickerM, 4);
        pick(m_panel->PickerM, 4);
        pick(m_panel->PickerD, 9);
        QCOMPARE(m_bench->sent.size(), 3);
        QCOMPARE(m_bench->sent.at(1), ProgramDumps::Format_Program_Edit(*BankPrograms[0][4]));
        QCOMPARE(m_bench->sent.at(2), ProgramDumps::Format_Program_Edit(*BankPrograms[0][9]));
        QCOMPARE(m_panel->Kids->count(), 0);
        m_panel->AutoA->setChecked(false);
        // Once Auto Audition is off, a parent pick sends nothing.
        pick(m_panel->PickerD, 10);
        QCOMPARE(m_bench->sent.size(), 3);
    }

    void arrowKeepsTheLastSelectedKidAndClearRestartsNumbering()
    {
        // With no kids generated, the arrow adds nothing.
        m_panel->AButton_Action();
        QCOMPARE(m_panel->TopList->count(), 0);
        m_panel->AutoA->setChecked(false);
        pick(m_panel->PickerM, 5);
        pick(m_panel->PickerD, 6);
        m_panel->Generate(0);
        // No kid selected yet: the arrow takes the first.
        MouseInput::send(m_panel->AButton, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        MouseInput::send(m_panel->AButton, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
        // Row 3 is clicked and its selection then cleared; both later arrow actions still keep kid
        // 3.
        clickRow(m_panel->Kids, 3);
        m_panel->Kids->clearSelection();
        m_panel->AButton_Action();
        m_panel->AButton_Action();
        // Kept rows use three-digit numbers, starting at 001.
        QCOMPARE(column(m_panel->TopList, 0), QStringList({"001", "002", "003"}));
        QCOMPARE(column(m_panel->TopList, 1), QStringList({GeneratorOffspring[0]->Name(), GeneratorOffspring[3]->Name(), GeneratorOffspring[3]->Name()}));
        QCOMPARE(KeptOffspringCount, 3);
        // Kept entries are copies: the second is not the generated kid itself, nor the same object
        // as the third.
        QVERIFY(KeptOffspring[1] != GeneratorOffspring[3] && KeptOffspring[1] != KeptOffspring[2]);
        QVERIFY(m_bench->sent.isEmpty());

        // The clear button empties the kept list, and the next arrow starts numbering again at
        // 001.
        QTest::mouseClick(m_panel->BUT_CT, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(KeptOffspringCount, 0);
        QCOMPARE(m_panel->TopList->count(), 0);
        m_panel->AButton_Action();
        QCOMPARE(column(m_panel->TopList, 0), QStringList({"001"}));
    }

    // On the screen with the event loop running, the kept kid is drawn in
    // its row, not only held by the list.
    void arrowShowsTheKeptKidInTheList()
    {
        m_panel->AutoA->setChecked(false);
        pick(m_panel->PickerM, 5);
        pick(m_panel->PickerD, 6);
        m_panel->Generate(0);
        // Waits until the window is on screen, so the grab below shows what was painted.
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        QTest::mouseClick(m_panel->AButton, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_panel->TopList->count(), 1);
        QVERIFY(m_panel->TopList->isVisible());
        // Counts the row as drawn only when its rect lies inside the viewport and some pixel in it
        // is brighter than gray level 64.
        const auto drawn = [&] {
            const QRect row = m_panel->TopList->visualItemRect(m_panel->TopList->item(0));
            if (row.isEmpty() || !m_panel->TopList->viewport()->rect().contains(row))
                return false;
            const QImage image = m_panel->TopList->viewport()->grab(row).toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) > 64)
                        return true;
            return false;
        };
        // Retries while events are processed until the row is drawn or the timeout ends.
        QTRY_VERIFY(drawn());
    }

    // Three programs in the drag buffer, the middle one not whole.
    void dropsKeepTheBufferedPrograms_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("kept");
        // Drops from the bank list, the kids and the library are kept; drops from TopList itself
        // and from the bank grid are not.
        QTest::newRow("bank list") << BankManager::BankPresetTag << true;
        QTest::newRow("kids") << BankManager::KidTag << true;
        QTest::newRow("library") << BankManager::LibPanelTag << true;
        QTest::newRow("itself") << BankManager::TopOffspringTag << false;
        QTest::newRow("bank grid") << DragData::ProgramTag << false;
    }
    void dropsKeepTheBufferedPrograms()
    {
        QFETCH(QString, tag);
        QFETCH(bool, kept);
        // One entry is kept beforehand, so an accepted drop adds rows 002 and 003: the broken
        // middle program adds no row.
        m_panel->AddToTopOf(*BankPrograms[1][1]);
        // Empties the drag buffer so exactly the three programs below are buffered.
        CurrentProgram::DraggedProgramCount = 0;
        Program broken;
        broken.Data = QByteArray(10, 0);
        for (const Program *program : {BankPrograms[2][2].get(), &broken, BankPrograms[2][3].get()})
            QVERIFY(CurrentProgram::DragProgram(program));
        drop(m_panel->TopList, tag);
        if (kept) {
            QCOMPARE(column(m_panel->TopList, 0), QStringList({"001", "002", "003"}));
            // Entry 2 holds the third buffered program, which shows that the broken one was
            // skipped and not stored.
            QCOMPARE(KeptOffspring[2]->Data, BankPrograms[2][3]->Data);
        } else {
            QCOMPARE(m_panel->TopList->count(), 1);
        }
        // In every case the kept count matches the rows the list shows.
        QCOMPARE(KeptOffspringCount, m_panel->TopList->count());
        // Foreign drags are not taken at all, so they leave the buffer alone.
        QCOMPARE(CurrentProgram::DraggedProgramCount, tag == DragData::ProgramTag ? 3 : 0);
        QVERIFY(m_bench->sent.isEmpty());
    }

    void keptRowsAuditionAndDragTheirEntry()
    {
        for (int entry = 0; entry < 3; ++entry)
            m_panel->AddToTopOf(*BankPrograms[3][entry]);
        // With Auto Audition on, a click on a kept row sets torow and sends that entry.
        clickRow(m_panel->TopList, 2);
        QCOMPARE(m_panel->torow, 2);
        QCOMPARE(m_bench->sent.size(), 1);
        QCOMPARE(m_bench->sent.last(), ProgramDumps::Format_Program_Edit(*KeptOffspring[2]));

        m_panel->AutoA->setChecked(false);
        // With Auto Audition off, the click sends nothing but still starts a drag tagged
        // TopOffspringTag, whose buffer holds a copy of entry 1 rather than the kept object.
        clickRow(m_panel->TopList, 1);
        QCOMPARE(m_bench->sent.size(), 1);
        QCOMPARE(m_panel->TopList->dragTag(1), BankManager::TopOffspringTag);
        QCOMPARE(CurrentProgram::DraggedProgramCount, 1);
        QCOMPARE(DraggedPrograms[0]->Data, BankPrograms[3][1]->Data);
        QVERIFY(DraggedPrograms[0] != KeptOffspring[1]);
    }

    void draggedKidArrivesInTheLibraryAsACopy()
    {
        TestEnvironment::TemporaryHome home;
        // The bank manager starts fresh under the temporary home.
        BankManager::instance().reset();
        pick(m_panel->PickerM, 5);
        pick(m_panel->PickerD, 6);
        m_panel->Generate(3);
        // Clicking kid 4 buffers it for a drag tagged KidTag.
        clickRow(m_panel->Kids, 4);
        QCOMPARE(m_panel->Kids->dragTag(4), BankManager::KidTag);
        QCOMPARE(CurrentProgram::DraggedProgramCount, 1);
        const int category = ProgramLibrary::ShownCategory;
        const int before = ProgramLibrary::LibraryCounts[category];
        // A KidTag drop on the library appends one program at the old end of the shown category.
        BankManager::instance().LbGrid_DropObject(BankManager::KidTag);
        QCOMPARE(ProgramLibrary::LibraryCounts[category], before + 1);
        const ProgramRef arrived = ProgramLibrary::LibraryPrograms[category][before];
        QCOMPARE(arrived->Name(), GeneratorOffspring[4]->Name());
        QVERIFY(arrived != GeneratorOffspring[4]);
        const QByteArray kept = arrived->Data;
        // Flipping one bit of the kid's byte 200 leaves the library entry unchanged, so it holds
        // data of its own.
        GeneratorOffspring[4]->Data[200] = char(GeneratorOffspring[4]->Data[200] ^ 1);
        QCOMPARE(arrived->Data, kept);
    }

    void resize_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("panelHeight");
        QTest::addColumn<int>("lists");
        // Heights up to 320 change the panel height but leave the lists at the 335 set by the 646
        // resize; from 321 on the lists are the height less 311, so 321 gives 10 and 746 gives
        // 435.
        QTest::newRow("9") << 9 << 646 << 335;
        QTest::newRow("320") << 320 << 320 << 335;
        QTest::newRow("321") << 321 << 321 << 10;
        QTest::newRow("746") << 746 << 746 << 435;
    }
    void resize()
    {
        QFETCH(int, height);
        QFETCH(int, panelHeight);
        QFETCH(int, lists);
        // Resizing to 646 first gives every row the same starting state, so rows that leave the
        // lists alone show 335.
        m_panel->ResizeMe(646);
        m_panel->ResizeMe(height);
        QCOMPARE(m_panel->height(), panelHeight);
        for (const QWidget *part : std::initializer_list<const QWidget *> {m_panel->Kids, m_panel->KidsLS,
                                                                          m_panel->TopList, m_panel->TopListLS})
            QCOMPARE(part->height(), lists);
    }

private:
    std::unique_ptr<MidiTestBench> m_bench;
    std::unique_ptr<SoundMutatorView> m_panel;
};

ZV_WIDGET_TEST_MAIN(TestMutatorWindow)
#include "tst_mutator_window.moc"
