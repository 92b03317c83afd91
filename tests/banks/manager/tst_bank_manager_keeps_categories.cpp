// A run in which the user looks at a bank: showing programs whose category
// byte names no category changes nothing that is written at quit.
#include "app/core/TextResources.h"
#include "banks/manager/BankManagerWindow.h"
#include "banks/manager/ManagerList.h"
#include "editor/MainWindow.h"
#include "files/core/FileFormats.h"
#include "model/Program.h"
#include "support/ExpectedPrompts.h"
#include "support/FreshState.h"
#include "support/TestEnvironment.h"
#include "support/UserRun.h"

#include <QTest>

using FileFormats::DataStart;

namespace {

// Bank U-0's slots whose category bytes name no category, and those bytes.
constexpr std::pair<int, int> StrayCategories[] = {{3, 26}, {4, 30}, {5, 200}};

qsizetype categoryOffset(const QByteArray &dataFile, int slot)
{
    return dataFile.indexOf(DataStart) + DataStart.size() + qsizetype(slot) * Program::Size + Program::CategoryByte;
}

}

class BankManagerKeepsCategoriesTest : public QObject {
    Q_OBJECT

    // The built-in program set, taken before a run lets the resource texts go.
    QByteArray builtIn;

private slots:
    void initTestCase()
    {
        builtIn = TextResources::vi6d_user();
        QVERIFY(builtIn.startsWith(DataStart));
    }

    void init() { FreshState::reset(); }

    void strayCategoryBytesSurviveAQuit_data()
    {
        QTest::addColumn<bool>("openBankManager");
        QTest::newRow("bank manager opened with Ctrl+L") << true;
        QTest::newRow("bank manager never opened") << false;
    }

    void strayCategoryBytesSurviveAQuit()
    {
        QFETCH(bool, openBankManager);
        TestEnvironment::TemporaryHome home;
        const QString dataPath = home.path() + QStringLiteral("/vi6d_user.dat");
        QByteArray data = builtIn;
        for (const auto &[slot, category] : StrayCategories)
            data[categoryOffset(data, slot)] = char(category);
        TestEnvironment::writeBytes(dataPath, data);

        ExpectedPrompts prompts;
        prompts.onTell = [](const QString &) {}; // a machine without MIDI says so
        prompts.expectYesNo(QStringLiteral("Are you sure you want to exit?"), true);
        const int code = UserRun::startUseAndClose([openBankManager](MainWindow &window) {
            if (!openBankManager)
                return;
            UserRun::typeShortcut(window, QStringLiteral("Cmd+L"));
            QVERIFY(BankManagerWindow::existing());
            const BankManagerWindow *manager = BankManagerWindow::instance();
            QVERIFY(manager->isVisible());
            // Bank U-0 is listed once the window is active; such a program shows as not assigned.
            QTRY_COMPARE(manager->PrGrid->topLevelItemCount(), 100);
            for (const auto &[slot, category] : StrayCategories)
                QCOMPARE(manager->PrGrid->topLevelItem(slot)->text(2), QStringLiteral("- Not Assigned -"));
        });
        QCOMPARE(code, 0);

        const QByteArray written = TestEnvironment::fileBytes(dataPath);
        QCOMPARE(written.size(), data.size());
        for (const auto &[slot, category] : StrayCategories)
            QCOMPARE(int(quint8(written.at(categoryOffset(written, slot)))), category);
    }
};

ZV_APP_TEST_MAIN(BankManagerKeepsCategoriesTest)

#include "tst_bank_manager_keeps_categories.moc"
