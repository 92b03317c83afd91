/*
 * Presses the Patch Maker's add button against a library file set up for category 7, once for each
 * of three bank manager states, then checks the library lists, the bank manager's visibility and
 * grid, and the file written by the quit work.
 */
#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/manager/BankManagerSetup.h"
#include "banks/manager/BankManagerWindow.h"
#include "banks/manager/ManagerList.h"
#include "controls/PanelButton.h"
#include "files/core/ProgramLibrary.h"
#include "patchmaker/PatchMakerSetup.h"
#include "patchmaker/PatchMakerWindow.h"
#include "support/LibraryFileState.h"
#include "support/MidiTestBench.h"
#include "support/WidgetTestMain.h"

#include <memory>

using namespace ProgramLibrary;

namespace {

// The category given to the edit program and to the library start state; the third row shows the
// bank manager on it.
constexpr int Chosen = 7;

enum class Manager { NotOpened, Hidden, ShownOnTheCopysCategory };

}

// "ADD TO LIBRARY" of the Patch Maker through to the library file: the copy
// of the edit program joins its own category beside the file's programs and
// is written with them at quit, whether or not the bank manager was opened.
class PatchMakerAddToLibraryTest : public QObject {
    Q_OBJECT

private:
    // Recreated by init for each row and released last in cleanup, after the quit work.
    std::unique_ptr<LibraryFileState::Start> start;

private slots:
    void init()
    {
        start = std::make_unique<LibraryFileState::Start>(Chosen);
        BankManagerSetup::install();
        PatchMakerSetup::install();
    }

    void cleanup()
    {
        delete PatchMakerWindow::current();
        // Runs the quit work again, so a row that stopped at a failed check still goes through it
        // before the start state is released.
        AppSteps::runQuitWork();
        start.reset();
    }

    void addedCopyIsSavedWithTheLibraryFile_data()
    {
        QTest::addColumn<Manager>("manager");
        QTest::newRow("bank manager not opened yet") << Manager::NotOpened;
        QTest::newRow("bank manager hidden") << Manager::Hidden;
        QTest::newRow("bank manager shown on the copy's category") << Manager::ShownOnTheCopysCategory;
    }

    void addedCopyIsSavedWithTheLibraryFile()
    {
        QFETCH(Manager, manager);
        MidiTestBench bench;
        if (manager != Manager::NotOpened) {
            QVERIFY(WindowRegistry::open(QStringLiteral("BankManagerWindow")));
            // The hidden manager is left on category 2, not the copy's category, so only the shown
            // row checks the grid.
            BankManagerWindow::instance()->SelectCurCat(manager == Manager::Hidden ? 2 : Chosen);
            if (manager == Manager::Hidden)
                BankManagerWindow::instance()->hide();
        }
        const bool shown = manager == Manager::ShownOnTheCopysCategory;

        Program &edit = *SharedState::EditBuffer;
        edit.SetNameA(QStringLiteral("Patched Strings"));
        edit.SetCat(Chosen);
        const QByteArray copy = edit.Data;
        WindowRegistry::open(QStringLiteral("PatchMakerWindow.ShowMe"));
        PatchMakerWindow *window = PatchMakerWindow::current();
        QVERIFY(window);
        QTest::mouseClick(window->ButF[2], Qt::LeftButton, {}, QPoint(5, 5));

        // The copy is appended at index 3, after the category's earlier entries, which gives the
        // count of 4.
        QCOMPARE(LibraryCounts[Chosen], 4);
        QCOMPARE(LibraryPrograms[Chosen][3]->Data, copy);
        BankManagerWindow *bankManager = BankManagerWindow::existing();
        QVERIFY(bankManager);
        QCOMPARE(bankManager->isVisible(), shown);
        if (shown) {
            QCOMPARE(bankManager->LbGrid->topLevelItemCount(), 4);
            // Column 1 shows the name padded to 20 characters: 15 for the name plus 5 spaces.
            QCOMPARE(bankManager->LbGrid->topLevelItem(3)->text(1), QStringLiteral("Patched Strings     "));
        }

        AppSteps::runQuitWork();
        // The file must hold the category's original programs with the copy appended, in the order
        // the library saves them.
        QCOMPARE(LibraryFileState::read(),
                 LibraryFileState::savedOrder(LibraryFileState::filePrograms(Chosen) << copy));
    }
};

ZV_WIDGET_TEST_MAIN(PatchMakerAddToLibraryTest)
#include "tst_patchmaker_add_to_library.moc"
