#include "support/FileTestState.h"
#include "support/TestEnvironment.h"

#include "files/FileOperations.h"
#include "files/core/WholeFile.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PhantomBanks;

class PhantomBankFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init()
    {
        AppGlobals::NewLine = QStringLiteral("\n");
        FileTestState::reset();
        reset();
        ChangePhanBank(0);
    }

    void saveAsWritesTheBankAndItsRow()
    {
        ExpectedPrompts prompts;
        const QString path = m_dir.filePath(QStringLiteral("saved.syx"));
        PhantomPrograms[0][7]->SetData(FileTestState::programData(7, 3));
        PhantomBankChanged[0] = true;
        prompts.expectFile(path);
        QVERIFY(FileOperations::Save_Phantom_Bank_As(0, QString()));
        QCOMPARE(QFileInfo(path).size(), BankFileBytes);
        QCOMPARE(BankPaths[0], path);
        QCOMPARE(PhantomPath, path);
        QVERIFY(!PhantomBankChanged[0]);
    }

    void saveAsWithoutProgramsAsksNothing()
    {
        ExpectedPrompts prompts;
        prompts.expectTell(QStringLiteral("Nothing to save."));
        QVERIFY(!FileOperations::Save_Phantom_Bank_As(0, QString()));
    }

    // The program was stopped while it saved a bank: what that save left
    // beside the bank file goes when the bank is shown again, and nothing
    // else in the user's folder is touched.
    void showingABankRemovesWhatACutSaveOfItsFileLeft()
    {
        ExpectedPrompts prompts;
        const QString path = m_dir.filePath(QStringLiteral("cut.syx"));
        for (int i = 0; i < Slots; ++i)
            PhantomPrograms[1][i]->SetData(FileTestState::programData(i, 1));
        QVERIFY(WritePhantomBank(1, path));
        PhantomPrograms[1][3]->SetData(FileTestState::programData(500, 2));
        WholeFile::stopBeforeRename(true);
        prompts.expectTell(QStringLiteral("could not be saved"));
        const bool saved = WritePhantomBank(1, path);
        WholeFile::stopBeforeRename(false);
        QVERIFY(!saved);
        const QStringList leftovers = QDir(m_dir.path()).entryList({QStringLiteral("cut.syx.*")}, QDir::Files);
        QCOMPARE(leftovers.size(), 1);
        const QStringList others = {QStringLiteral("other.syx.zevivav6-saving-Ab12Cd"),
                                    QStringLiteral("cut.syx.zevivav6-saving-Ab12C"), QStringLiteral("cut.syx.bak")};
        for (const QString &other : others)
            TestEnvironment::writeBytes(m_dir.filePath(other), "kept");

        ChangePhanBank(1);

        QVERIFY(!QFile::exists(m_dir.filePath(leftovers[0])));
        for (const QString &other : others)
            QCOMPARE(TestEnvironment::fileBytes(m_dir.filePath(other)), QByteArray("kept"));
        QCOMPARE(PhantomPrograms[1][3]->GetData(), FileTestState::programData(3, 1));
    }

    void loadRefusesAShortFile()
    {
        ExpectedPrompts prompts;
        const QString path = m_dir.filePath(QStringLiteral("short.syx"));
        QByteArray bytes;
        for (int i = 0; i < 99; ++i)
            bytes += ProgramDumps::Format_Program(FileTestState::programData(i, 1), 0, i);
        TestEnvironment::writeBytes(path, bytes);
        PhantomPrograms[0][3]->SetData(FileTestState::programData(500, 2));
        prompts.expectFile(path);
        prompts.expectTell(QStringLiteral("99 of the 100 programs"));
        QVERIFY(!FileOperations::Load_Bank_Phantom_As(0, QString()));
        QCOMPARE(PhantomPrograms[0][3]->GetData(), FileTestState::programData(500, 2));
        QVERIFY(BankPaths[0].isEmpty());

        bytes += ProgramDumps::Format_Program(FileTestState::programData(99, 1), 0, 99);
        TestEnvironment::writeBytes(path, bytes);
        prompts.expectFile(path);
        QVERIFY(FileOperations::Load_Bank_Phantom_As(0, QString()));
        QCOMPARE(PhantomPrograms[0][3]->GetData(), FileTestState::programData(3, 1));
        QCOMPARE(BankPaths[0], path);
    }
};

QTEST_GUILESS_MAIN(PhantomBankFilesTest)
#include "tst_phantom_bank_files.moc"
