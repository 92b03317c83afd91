/*
 * Closes the main window, answering Yes to its exit question, while bank 0 in the Phantom window
 * holds an unsaved change. Each data row starts bank 0 either from a file with 50 programs or from
 * no file. Scripted prompts then answer the save question, the Save As dialog and, after a failed
 * save, the Quit anyway question. Each row checks whether the close went through, which files
 * exist and what they hold, and what the bank list contains after the quit work runs.
 */
#include "support/EditorState.h"
#include "support/ExpectedPrompts.h"
#include "support/FileTestState.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"

#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "controls/PanelButton.h"
#include "controls/ParameterPicture.h"
#include "editor/EditorSetup.h"
#include "editor/MainWindow.h"
#include "librarian/phantom/PhantomBanksWindow.h"
#include "librarian/phantom/PhantomSetup.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PhantomBanks;
using TestEnvironment::fileBytes;
using TestEnvironment::writeBytes;

namespace {

// Concatenates one dump per message, message i holding programData(40 + i, 3). With 50 messages
// the file fills only half of the 100-slot bank, and the load says so.
QByteArray bankFile(int messages)
{
    QByteArray bytes;
    for (int i = 0; i < messages; ++i)
        bytes += ProgramDumps::Format_Program(FileTestState::programData(40 + i, 3), 0, i);
    return bytes;
}

}

// Quitting through the main window's close box, answered Yes, while the
// Phantom window shows a bank with unsaved changes.
class PhantomQuitTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    ExpectedPrompts prompts;

    // An empty name stays an empty path, which the file prompt receives as a cancelled Save As.
    QString path(const QString &name) const { return name.isEmpty() ? QString() : m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Only the banks folder is created, so Save As to banks/new.syx can succeed while
        // gone/new.syx names a folder that does not exist and its save fails.
        AppGlobals::ApplicationFolder = m_dir.path() + QLatin1Char('/');
        AppGlobals::NewLine = QStringLiteral("\n");
        EditorState::reset();
        ParameterPicture::install();
        EditorSetup::install();
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("banks")));
    }

    // Quit work left from the previous row runs before the quit checks are cleared. The window and
    // bank state are then rebuilt, and both the bank list and any earlier Save As file are
    // deleted.
    void init()
    {
        AppSteps::runQuitWork();
        AppSteps::clearQuitChecks();
        PhantomBanksWindow::destroy();
        PhantomBanks::reset();
        WindowRegistry::clear();
        PhantomSetup::install();
        QFile::remove(BankListFile());
        QFile::remove(path(QStringLiteral("banks/new.syx")));
    }

    void changedBank_data()
    {
        QTest::addColumn<int>("messagesInFile"); // 0: the place has no file
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosen");     // the Save As answer; empty: cancelled
        QTest::addColumn<int>("quitAnyway");     // after a failed save; -1: not asked
        QTest::addColumn<bool>("quits");

        // For example, the row "no file, changes dropped" answers No, so no file dialog appears,
        // the window closes and the bank list ends up empty.
        const int ok = UserInteraction::OK;
        const int no = UserInteraction::No;
        const int cancel = UserInteraction::Cancel;
        QTest::newRow("half-read file, Save As cancelled") << 50 << ok << "" << -1 << false;
        QTest::newRow("half-read file, saved elsewhere") << 50 << ok << "banks/new.syx" << -1 << true;
        QTest::newRow("no file, saved as a new file") << 0 << ok << "banks/new.syx" << -1 << true;
        QTest::newRow("no file, Save As cancelled") << 0 << ok << "" << -1 << false;
        QTest::newRow("no file, changes dropped") << 0 << no << "" << -1 << true;
        QTest::newRow("no file, question cancelled") << 0 << cancel << "" << -1 << false;
        QTest::newRow("failed save, quit anyway") << 0 << ok << "gone/new.syx" << ok << true;
        QTest::newRow("failed save, keep running") << 0 << ok << "gone/new.syx" << cancel << false;
    }

    void changedBank()
    {
        QFETCH(int, messagesInFile);
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(int, quitAnyway);
        QFETCH(bool, quits);
        ExpectedPrompts asked;
        MainWindow *main = MainWindow::instance();
        main->show();

        const QString file = path(QStringLiteral("banks/half.syx"));
        const QByteArray stored = bankFile(messagesInFile);
        // Only a file that exists on disk gets listed; loading it reports that it fills half the
        // bank.
        if (messagesInFile > 0) {
            writeBytes(file, stored);
            writeBytes(BankListFile(), (file + QLatin1Char('\n')).toUtf8());
            asked.expectTell(QStringLiteral("holds 50 of the 100 programs"));
        }
        WindowRegistry::open(QStringLiteral("PhantomBanksWindow"));
        PhantomBanksWindow *window = PhantomBanksWindow::current();
        QVERIFY(window);
        // Selecting slot 0 and adding the current program marks the shown bank changed, which is
        // what makes the close ask to save.
        window->BankGrid_CellClick(0, 0, false);
        window->ButAdd->Clicked();
        QVERIFY(ShownBankChanged());

        QStringList told;
        // All tells are collected so a failed save can be checked for an explanation. The only
        // yes/no question answered Yes is the exit question.
        asked.onTell = [&told](const QString &text) { told << text; };
        asked.onYesNo = [](const QString &text) { return text == QStringLiteral("Are you sure you want to exit?"); };
        asked.expectAsk(QStringLiteral("Save changes in the bank"), UserInteraction::Answer(answer));
        // A file is asked for only after OK. For the cancelled rows path(chosen) is empty.
        if (answer == UserInteraction::OK)
            asked.expectFile(path(chosen));
        if (quitAnyway >= 0)
            asked.expectAsk(QStringLiteral("Quit anyway?"), UserInteraction::Answer(quitAnyway));

        // close() returns whether the close was accepted, that is, whether the quit went through.
        QCOMPARE(main->close(), quits);

        // Both handlers capture locals of this function, so they are removed before it returns.
        asked.onTell = nullptr;
        asked.onYesNo = nullptr;
        // The file that was not read whole is never written over.
        if (messagesInFile > 0)
            QCOMPARE(fileBytes(file), stored);
        const QString saved = path(QStringLiteral("banks/new.syx"));
        const bool savedAs = chosen == QStringLiteral("banks/new.syx");
        QCOMPARE(QFile::exists(saved), savedAs);
        if (savedAs) {
            // A bank saved by Save As is BankFileBytes long, and its first 1178-byte dump is slot
            // 0, the edit-buffer program. The save also clears the bank's change flag.
            QCOMPARE(fileBytes(saved).size(), BankFileBytes);
            QCOMPARE(fileBytes(saved).left(1178), ProgramDumps::Format_Program(SharedState::EditBuffer->GetData(), 0, 0));
            QVERIFY(!PhantomBankChanged[0]);
        }
        if (quitAnyway >= 0)
            QVERIFY2(!told.isEmpty(), "the failed save says why");
        // A refused quit leaves the main window up and the added program still unsaved in slot 0.
        if (!quits) {
            QVERIFY(main->isVisible());
            QVERIFY(ShownBankChanged());
            QCOMPARE(PhantomPrograms[0][0]->GetData(), SharedState::EditBuffer->GetData());
            return;
        }
        QVERIFY(!main->isVisible());
        // The bank list is written only by the quit work. It names the Save As file, else the
        // half-read file, else nothing.
        AppSteps::runQuitWork();
        const QString listed = savedAs ? saved : messagesInFile > 0 ? file : QString();
        QCOMPARE(QString::fromUtf8(fileBytes(BankListFile())), listed.isEmpty() ? QString() : listed + QLatin1Char('\n'));
    }
};

ZV_WIDGET_TEST_MAIN(PhantomQuitTest)
#include "tst_phantom_quit.moc"
