#include "app/core/AppSteps.h"
#include "app/core/Declaration_Module.h"
#include "app/core/WindowRegistry.h"
#include "banks/manager/BankManagerSetup.h"
#include "banks/manager/MBANK.h"
#include "banks/manager/ManagerList.h"
#include "banks/manager/core/BankManager.h"
#include "controls/KwlBut.h"
#include "files/core/CategoryNames.h"
#include "files/core/PROG_Lib_Module.h"
#include "files/core/VEV_FileL_Module.h"
#include "soundtools/AddToWin.h"
#include "soundtools/GenFilters_cont.h"
#include "support/ExpectedPrompts.h"
#include "support/FileTestState.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <memory>

using namespace PROG_Lib_Module;

namespace {

constexpr int Chosen = 7;

enum class Manager { NotOpened, ShownOnAnotherCategory, Hidden };

// The programs of the library file: three of the chosen category, one of another.
QList<QByteArray> filePrograms()
{
    return {FileTestState::programData(1, Chosen), FileTestState::programData(2, 2),
            FileTestState::programData(3, Chosen), FileTestState::programData(4, Chosen)};
}

QList<QByteArray> libraryFileRecords()
{
    const QByteArray body = VEV_FileL_Module::GET_DATA_FROM_FILE(
        VEV_FileL_Module::LibraryStart, VEV_FileL_Module::LibraryEnd,
        TestEnvironment::fileBytes(BankManager::LibraryFilePath()));
    QList<QByteArray> records;
    for (qsizetype at = 0; at + P6_program::Size <= body.size(); at += P6_program::Size)
        records << body.mid(at, P6_program::Size);
    return records;
}

}

// "Add to Lib" of the sound generator's exclusion panel through to the bank
// manager: the copy of the edit buffer joins the chosen category under the
// typed name, the bank manager's library list shows that category with it,
// and the library written at quit keeps it beside the file's programs.
class AddToLibraryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment::TemporaryHome> home;

private slots:
    void init()
    {
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        FileTestState::reset();
        CategoryNames::storeDefaults();
        WindowRegistry::clear();
        BankManagerSetup::install();
        QByteArray body;
        for (const QByteArray &program : filePrograms())
            body += program;
        TestEnvironment::writeBytes(
            BankManager::LibraryFilePath(),
            VEV_FileL_Module::Frame(VEV_FileL_Module::LibraryStart, body, VEV_FileL_Module::LibraryEnd));
    }

    void cleanup()
    {
        delete AddToWin::current();
        AppSteps::runQuitWork();
        home.reset();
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
            QVERIFY(WindowRegistry::open(QStringLiteral("MBANK")));
            MBANK::instance()->SelectCurCat(2);
            if (manager == Manager::Hidden)
                MBANK::instance()->hide();
        }
        const bool shown = manager == Manager::ShownOnAnotherCategory;

        P6_program &edit = *Declaration_Module::EVL_EDIT;
        edit.SetNameA(QStringLiteral("  Glass Bell"));
        const QByteArray editData = edit.Data;
        GenFilters_cont panel;
        panel.show();
        QTest::mouseClick(panel.BUT_ADD, Qt::LeftButton, {}, QPoint(5, 5));
        AddToWin *window = AddToWin::current();
        QVERIFY(window);
        QCOMPARE(window->EText->text(), QStringLiteral("Glass Bell"));
        ExpectedPrompts prompts;
        prompts.chooseFromMenu([](QMenu &menu) -> QAction * {
            for (QAction *action : menu.actions())
                if (action->text() == CatLabel[Chosen])
                    return action;
            return nullptr;
        });
        QTest::mouseClick(window->Categ, Qt::LeftButton);
        QCOMPARE(window->Categ->text(), CatLabel[Chosen]);
        window->PushButton2->click();

        // The copy: the edit buffer under the padded name, in the chosen category.
        QByteArray copy = editData;
        copy.replace(P6_program::NameByte, P6_program::NameLength, QByteArrayLiteral("Glass Bell          "));
        copy[P6_program::CategoryByte] = char(Chosen);
        QCOMPARE(LIB_SIZE[Chosen], 4);
        QCOMPARE(LIB_PRG[Chosen][3]->Data, copy);

        MBANK *bankManager = MBANK::existing();
        QVERIFY(bankManager);
        QCOMPARE(bankManager->isVisible(), shown);
        QCOMPARE(Cur_Cat, Chosen);
        QCOMPARE(bankManager->LbGrid->topLevelItemCount(), 4);
        QCOMPARE(bankManager->LbGrid->topLevelItem(0)->text(1), QStringLiteral("Program 1           "));
        QCOMPARE(bankManager->LbGrid->topLevelItem(3)->text(1), QStringLiteral("Glass Bell          "));
        QTRY_VERIFY(!AddToWin::current());

        AppSteps::runQuitWork();
        QList<QByteArray> saved = filePrograms();
        saved.append(copy); // the library is written category by category
        std::stable_sort(saved.begin(), saved.end(), [](const QByteArray &a, const QByteArray &b) {
            return quint8(a[P6_program::CategoryByte]) < quint8(b[P6_program::CategoryByte]);
        });
        QCOMPARE(libraryFileRecords(), saved);
    }
};

ZV_WIDGET_TEST_MAIN(AddToLibraryTest)
#include "tst_add_to_library.moc"
