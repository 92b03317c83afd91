/*
 * Runs the Add to Lib path once for each Manager state, on a library fixture started with category
 * Chosen and the bank manager setup installed. ExpectedPrompts answers the category menu,
 * PushButton2 confirms, and the checks follow the copy into LibraryPrograms, the bank manager list
 * and, after runQuitWork, the library file read back. cleanup deletes any add window left and runs
 * the quit work before dropping the fixture.
 */
#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/manager/BankManagerSetup.h"
#include "banks/manager/BankManagerWindow.h"
#include "banks/manager/ManagerList.h"
#include "controls/PanelButton.h"
#include "files/core/ProgramLibrary.h"
#include "soundtools/AddToLibraryWindow.h"
#include "soundtools/ExcludedParametersList.h"
#include "support/ExpectedPrompts.h"
#include "support/LibraryFileState.h"
#include "support/WidgetTestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <memory>

using namespace ProgramLibrary;

namespace {

// Category that starts the fixture and is picked from the menu; it holds three programs before the
// add, so the copy lands at index 3 and the count becomes 4.
constexpr int Chosen = 7;

// State of the bank manager when the copy is added.
enum class Manager { NotOpened, ShownOnAnotherCategory, Hidden };

}

// "Add to Lib" of the sound generator's exclusion panel through to the bank
// manager: the copy of the edit buffer joins the chosen category under the
// typed name, the bank manager's library list shows that category with it,
// and the library written at quit keeps it beside the file's programs.
class AddToLibraryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LibraryFileState::Start> start;

private slots:
    void init()
    {
        start = std::make_unique<LibraryFileState::Start>(Chosen);
        BankManagerSetup::install();
    }

    void cleanup()
    {
        // Deleting null does nothing when the window has already closed itself.
        delete AddToLibraryWindow::current();
        AppSteps::runQuitWork();
        start.reset();
    }

    void addedCopyShowsInTheBankManagerAndIsSavedAtQuit_data()
    {
        QTest::addColumn<Manager>("manager");
        QTest::newRow("bank manager not opened yet") << Manager::NotOpened;
        QTest::newRow("bank manager shown on another category") << Manager::ShownOnAnotherCategory;
        QTest::newRow("bank manager hidden") << Manager::Hidden;
    }

    void addedCopyShowsInTheBankManagerAndIsSavedAtQuit()
    {
        QFETCH(Manager, manager);
        if (manager != Manager::NotOpened) {
            QVERIFY(WindowRegistry::open(QStringLiteral("BankManagerWindow")));
            // Category 2 is shown first, so both opened cases start away from Chosen.
            BankManagerWindow::instance()->SelectCurCat(2);
            if (manager == Manager::Hidden)
                BankManagerWindow::instance()->hide();
        }
        const bool shown = manager == Manager::ShownOnAnotherCategory;

        Program &edit = *SharedState::EditBuffer;
        // Two leading spaces: the name field shows the name trimmed.
        edit.SetNameA(QStringLiteral("  Glass Bell"));
        const QByteArray editData = edit.Data;
        ExcludedParametersList panel;
        panel.show();
        // The panel is shown so the click at (5, 5) reaches the button.
        QTest::mouseClick(panel.BUT_ADD, Qt::LeftButton, {}, QPoint(5, 5));
        AddToLibraryWindow *window = AddToLibraryWindow::current();
        QVERIFY(window);
        QCOMPARE(window->EText->text(), QStringLiteral("Glass Bell"));
        ExpectedPrompts prompts;
        // Picks the menu action titled as the chosen category; null when none matches.
        prompts.chooseFromMenu([](QMenu &menu) -> QAction * {
            for (QAction *action : menu.actions())
                if (action->text() == CategoryTitles[Chosen])
                    return action;
            return nullptr;
        });
        QTest::mouseClick(window->Categ, Qt::LeftButton);
        QCOMPARE(window->Categ->text(), CategoryTitles[Chosen]);
        window->PushButton2->click();

        // The copy: the edit buffer under the padded name, in the chosen category.
        QByteArray copy = editData;
        // Name padded with spaces to 20 characters, category byte set to Chosen.
        copy.replace(Program::NameByte, Program::NameLength, QByteArrayLiteral("Glass Bell          "));
        copy[Program::CategoryByte] = char(Chosen);
        QCOMPARE(LibraryCounts[Chosen], 4);
        QCOMPARE(LibraryPrograms[Chosen][3]->Data, copy);

        // The add creates the bank manager when it was never opened, but it is visible only when
        // it was already shown.
        BankManagerWindow *bankManager = BankManagerWindow::existing();
        QVERIFY(bankManager);
        QCOMPARE(bankManager->isVisible(), shown);
        // In every case the manager switches to the chosen category, listing the copy after the
        // category's three programs.
        QCOMPARE(ShownCategory, Chosen);
        QCOMPARE(bankManager->LbGrid->topLevelItemCount(), 4);
        QCOMPARE(bankManager->LbGrid->topLevelItem(0)->text(1), QStringLiteral("Program 1           "));
        QCOMPARE(bankManager->LbGrid->topLevelItem(3)->text(1), QStringLiteral("Glass Bell          "));
        // The add window closes itself after the add.
        QTRY_VERIFY(!AddToLibraryWindow::current());

        AppSteps::runQuitWork();
        // The file read back holds the category's file programs plus the copy, in the order saving
        // uses.
        QCOMPARE(LibraryFileState::read(),
                 LibraryFileState::savedOrder(LibraryFileState::filePrograms(Chosen) << copy));
    }
};

ZV_WIDGET_TEST_MAIN(AddToLibraryTest)
#include "tst_add_to_library.moc"
