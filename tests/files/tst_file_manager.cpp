/*
 * Drives the load and save dialogs chosen by type code, and the program, bank, library and drop
 * operations, from start to finish. A Chooser answers every file dialog and records what it was
 * asked. init resets the shared state before each test, and most tests work in a scratch home
 * folder. The tests check the bytes written, what landed in the banks, edit buffer or library, and
 * the messages and dialog requests produced. Refused loads must leave the banks and the edit
 * buffer as they were. Saves with nothing to save must open no dialog.
 */
#include "support/FileTestState.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"

#include "app/core/SharedState.h"
#include "files/FileDialogs.h"
#include "files/FileOperations.h"
#include "files/core/FileEvents.h"
#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/TemplateLists.h"
#include "midi/core/MidiWire.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/ProgramEvents.h"
#include "support/ExpectedPrompts.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using SharedState::BankPrograms;
using FileTestState::programData;

using TestEnvironment::fileBytes;
using TestEnvironment::writeBytes;

namespace {

// Answers every dialog with one path and remembers what it was asked.
class Chooser {
public:
    // Every request is appended to requests and gets the same answer. An empty answer makes the
    // operations return false with no message, just as a cancelled dialog would.
    explicit Chooser(const QString &answer) : m_answer(answer)
    {
        m_prompts.onFile = [this](const UserInteraction::FileRequest &request) {
            requests << request;
            return m_answer;
        };
    }
    // Copying is deleted because the handler captures this, so a copy would go on recording into
    // the original.
    Chooser(const Chooser &) = delete;
    Chooser &operator=(const Chooser &) = delete;

    QList<UserInteraction::FileRequest> requests;
    ExpectedPrompts &prompts() { return m_prompts; }

private:
    ExpectedPrompts m_prompts;
    QString m_answer;
};

// Builds 100 program dumps in positions 0 to 99, so position p holds programData(firstSeed + p,
// 1), which the load tests check by position.
QByteArray bankFile(int firstSeed)
{
    QByteArray file;
    for (int p = 0; p < 100; ++p)
        file += ProgramDumps::Format_Program(programData(firstSeed + p, 1), 7, p);
    return file;
}

}

class FileManagerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { FileTestState::reset(); }

    void savesWithTheTypesExtension_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("all banks, bare") << 6 << "Banks" << "Banks.ph_6";
        QTest::newRow("all banks, own extension") << 6 << "Banks.ph_6" << "Banks.ph_6";
        // An upper-case extension of the type counts as its own and is kept.
        QTest::newRow("all banks, upper case") << 6 << "BANKS.PH_6" << "BANKS.PH_6";
        // Any other extension is kept for the all-banks type.
        QTest::newRow("all banks, other extension") << 6 << "Banks.p6_b" << "Banks.p6_b";
        QTest::newRow("sysex kept") << 15 << "Dump.syx" << "Dump.syx";
        QTest::newRow("sysex bare") << 15 << "Dump" << "Dump.syx";
        // The sysex type keeps only .syx, so "Dump.p6_b" gets .syx added.
        QTest::newRow("sysex, five-letter extension") << 15 << "Dump.p6_b" << "Dump.p6_b.syx";
        QTest::newRow("templates") << 12 << "Bass.p6sq" << "Bass.p6sq";
        QTest::newRow("templates bare") << 12 << "Bass" << "Bass.p6sq";
    }

    void savesWithTheTypesExtension()
    {
        QFETCH(int, code);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        TestEnvironment::TemporaryHome home;
        // The count is zeroed and one template set is loaded, so code 12 has something to save; an
        // empty list opens no dialog.
        TemplateLists::SequencerTemplateCount = 0;
        FileFormats::Load_Sequencer_Templates_Data(programData(1, 1));
        Chooser chooser(home.path() + "/" + typed);
        FileDialogs::F_SAVE(code, QString());
        QCOMPARE(chooser.requests.size(), 1);
        QCOMPARE(chooser.requests[0].kind, UserInteraction::FileRequest::Save);
        QVERIFY(QFile::exists(home.path() + "/" + written));
        // DialogPath holds the final path with its extension.
        QCOMPARE(FileFormats::DialogPath, home.path() + "/" + written);
    }

    void typeCodedDialogsAreTitledAndFiltered_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("loadTitle");
        QTest::addColumn<QString>("filter");
        QTest::newRow("all banks") << 6 << "Load Zevivav 6 All Banks Data" << "Zevivav 6 All Banks Data (*.ph_6)";
        QTest::newRow("sequencer") << 12 << "Load Zevivav 6 Sequencer Templates"
                                   << "Zevivav 6 Sequencer Templates (*.p6sq)";
        QTest::newRow("sysex") << 15 << "Load Raw Sysex Data" << "Raw Sysex Data (*.syx)";
        QTest::newRow("arp") << 16 << "Load Zevivav 6 Arp Templates" << "Zevivav 6 Arp Templates (*.p6ap)";
        QTest::newRow("filter") << 17 << "Load Zevivav 6 Filter Templates" << "Zevivav 6 Filter Templates (*.p6ft)";
    }

    void typeCodedDialogsAreTitledAndFiltered()
    {
        QFETCH(int, code);
        QFETCH(QString, loadTitle);
        QFETCH(QString, filter);
        // FileBytes is set first, so the isEmpty check shows that F_LOAD clears it even when the
        // dialog is cancelled.
        FileDialogs::FileBytes = "old bytes";
        // Braces are used because Chooser chooser(QString()) would declare a function instead of
        // an object.
        Chooser chooser{QString()};
        FileDialogs::F_LOAD(code, QString(), 0);
        QCOMPARE(chooser.requests.size(), 1);
        QCOMPARE(chooser.requests[0].title, loadTitle);
        QCOMPARE(chooser.requests[0].nameFilters, QStringList{filter});
        QVERIFY(FileDialogs::FileBytes.isEmpty());
        QCOMPARE(FileFormats::DialogTitle, loadTitle);
    }

    void emptyTemplateListsOpenNoSaveDialog()
    {
        Chooser chooser("/nowhere/x.p6ap");
        FileDialogs::F_SAVE(16, QString());
        QVERIFY(chooser.requests.isEmpty());
    }

    void loadingByTypeCodeReachesTheReader()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages(2);
        // The banks are saved before the reset, so saved holds the starting banks.
        const QByteArray saved = FileFormats::Save_Synth_All_Banks();
        writeBytes(home.path() + "/all.ph_6", saved);
        writeBytes(home.path() + "/nine", "123456789");
        FileTestState::reset();
        // Bank 2 is overwritten, so a load that changed nothing would fail the comparison below.
        for (ProgramRef &program : BankPrograms[2])
            program->SetData(programData(0, 0));
        {
            // The nine-byte file is refused under code 6 without a question. The block ends this
            // Chooser before the next one is made.
            Chooser chooser(home.path() + "/nine");
            FileDialogs::F_LOAD(6, QString(), 0);
        }
        QVERIFY(messages.asked.isEmpty());
        Chooser chooser(home.path() + "/all.ph_6");
        FileDialogs::F_LOAD(6, QString(), 0);
        QCOMPARE(messages.asked.size(), 1);
        QCOMPARE(FileFormats::Save_Synth_All_Banks(), saved);

        // The same Chooser answers all.ph_6 again; code 15 reads the raw bytes into FileBytes
        // unchanged.
        FileDialogs::F_LOAD(15, QString(), 0);
        QCOMPARE(FileDialogs::FileBytes, saved);
    }

    void sysexIntoTheLibraryReallyLoads()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages(1);
        writeBytes(home.path() + "/x.syx", ProgramDumps::Format_Program(programData(1, 6), 0, 0));
        Chooser chooser(home.path() + "/x.syx");
        // The second argument of programData decides which slot of LibraryCounts the program is
        // counted in, here 6.
        FileDialogs::F_LOAD(15, QString(), FileDialogs::SysexToLibrary);
        QCOMPARE(ProgramLibrary::LibraryCounts[6], 1);
    }

    void savesAProgramByTheNameItIsGiven_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        // A .syx name, in any case, gives a 1176-byte sysex file. Other names give the raw 1024
        // bytes, with .p6_p added unless the name already ends in it, so "v1.2" becomes
        // "v1.2.p6_p".
        QTest::newRow("syx") << "a.syx" << "a.syx" << 1176;
        QTest::newRow("SyX") << "a.SyX" << "a.SyX" << 1176;
        QTest::newRow("program") << "a.p6_p" << "a.p6_p" << 1024;
        QTest::newRow("no extension") << "program" << "program.p6_p" << 1024;
        QTest::newRow("name with a space") << "Basic Program" << "Basic Program.p6_p" << 1024;
        QTest::newRow("foreign extension") << "v1.2" << "v1.2.p6_p" << 1024;
    }

    void savesAProgramByTheNameItIsGiven()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(int, size);
        TestEnvironment::TemporaryHome home;
        Chooser chooser(home.path() + "/" + name);
        Program program;
        program.SetData(programData(3, 3));
        QVERIFY(FileOperations::Save_Single_Program_As(program));
        const QString path = home.path() + "/" + file;
        QCOMPARE(FileOperations::ChosenPath, path);
        const QByteArray written = fileBytes(path);
        QCOMPARE(written.size(), size);
        // PickSingleProgram reads both forms back to the program's data.
        QCOMPARE(FileFormats::PickSingleProgram(written), program.GetData());
        QCOMPARE(chooser.requests[0].title, QStringLiteral("Save Zevivav 6 Program"));
        QCOMPARE(chooser.requests[0].suggestedName, QStringLiteral("Program 3"));
        QCOMPARE(chooser.requests[0].nameFilters,
                 (QStringList{"Zevivav 6 Program (*.p6_p)", "Raw Sysex Data (*.syx)"}));
    }

    void aProgramNameWithASlashIsNotSuggested()
    {
        Chooser chooser{QString()};
        Program program;
        program.SetData(programData(3, 3));
        program.SetNameA(" A/B ");
        // The name with a slash gives no suggestion, and the empty answer cancels, so the save
        // returns false.
        QVERIFY(!FileOperations::Save_Single_Program_As(program));
        QCOMPARE(chooser.requests[0].suggestedName, QString());
    }

    void loadsAProgramIntoTheEditBuffer()
    {
        TestEnvironment::TemporaryHome home;
        QList<QByteArray> sent;
        // Each outgoing message is recorded instead of sent, and the output reports success.
        MidiWire::setOutput([&](const QByteArray &message) {
            sent << message;
            return true;
        });
        QSignalSpy shown(&ProgramEvents::instance(), &ProgramEvents::programShown);
        // The trailing 'x' after the dump still lets the file load.
        writeBytes(home.path() + "/p.syx", ProgramDumps::Format_Program(programData(5, 5), 1, 1) + 'x');
        writeBytes(home.path() + "/wrong", QByteArray(1100, 'x'));
        {
            Chooser chooser(home.path() + "/wrong");
            chooser.prompts().expectTell(QStringLiteral("This file holds no Zevivav 6 program"));
            QVERIFY(!FileOperations::Load_RAM_Program_As());
        }
        Chooser chooser(home.path() + "/p.syx");
        QVERIFY(FileOperations::Load_RAM_Program_As());
        // The output is cleared before the checks, because the lambda refers to the local list.
        MidiWire::setOutput({});
        QCOMPARE(SharedState::EditBuffer->GetData(), programData(5, 5));
        // Exactly one edit-buffer dump of the loaded program goes out.
        QCOMPARE(sent, QList<QByteArray>{ProgramDumps::Format_Program_Edit(programData(5, 5))});
        QCOMPARE(shown.size(), 1);
    }

    void bankFilesRoundTripAndLoadByPosition()
    {
        TestEnvironment::TemporaryHome home;
        const QString path = home.path() + "/bank.p6_b";
        Chooser chooser(path);
        QVERIFY(FileOperations::Save_Single_Bank_As(3, "Bank"));
        const QByteArray saved = fileBytes(path);
        // The file holds 100 dumps of 1178 bytes each.
        QCOMPARE(saved.size(), 117800);
        // The last dump starts at 1178 * 99 = 116622.
        QCOMPARE(saved.mid(1178 * 99, 6), QByteArray::fromHex("F0012D020363"));

        // Read back into its own bank after the bank changed, it saves again byte for byte.
        const QByteArray first = BankPrograms[3][0]->GetData();
        for (const ProgramRef &program : BankPrograms[3])
            program->SetData(programData(77, 7));
        QVERIFY(FileOperations::Load_Single_Bank_As(3));
        QCOMPARE(BankPrograms[3][0]->GetData(), first);
        // The file is removed so the comparison sees only what the second save writes.
        QVERIFY(QFile::remove(path));
        QVERIFY(FileOperations::Save_Single_Bank_As(3, "Bank"));
        QCOMPARE(fileBytes(path), saved);

        // Another bank's file loads by position; bytes between its dumps are not read.
        QByteArray file = bankFile(400);
        // "xx" goes in after the fourth dump, at 4712. Position 4 still holds seed 404, so the
        // bytes between dumps are skipped.
        file.insert(1178 * 4, "xx");
        writeBytes(path, file);
        // A file built for another bank still loads into bank 8 by position.
        QVERIFY(FileOperations::Load_Single_Bank_As(8));
        QCOMPARE(BankPrograms[8][0]->GetData(), programData(400, 1));
        QCOMPARE(BankPrograms[8][4]->GetData(), programData(404, 1));
        QCOMPARE(BankPrograms[8][99]->GetData(), programData(499, 1));
        QCOMPARE(chooser.requests.last().title, QStringLiteral("Load Zevivav 6 Program Bank"));
    }

    // Bank and library saves add their type's extension to a bare name.
    void bankAndLibrarySavesAddTheirExtension()
    {
        TestEnvironment::TemporaryHome home;
        Chooser chooser(home.path() + "/Basic Bank");
        QVERIFY(FileOperations::Save_Single_Bank_As(3, "Bank"));
        QCOMPARE(fileBytes(home.path() + "/Basic Bank.p6_b").size(), 117800);
        Program program;
        program.SetData(programData(1, 3));
        ProgramLibrary::Libra_AddItem(program, 3);
        QVERIFY(FileOperations::Save_Library_As(QString()));
        // A library with one program is 26 bytes plus the 1024-byte program.
        QCOMPARE(fileBytes(home.path() + "/Basic Bank.p6_l").size(), 26 + 1024);
        // The bare name the dialog answered was not written as a file of its own.
        QVERIFY(!QFile::exists(home.path() + "/Basic Bank"));
    }

    void aBankFileOfAnotherCountChangesNothing_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("99") << 99;
        QTest::newRow("101") << 101;
    }

    void aBankFileOfAnotherCountChangesNothing()
    {
        QFETCH(int, count);
        TestEnvironment::TemporaryHome home;
        const QString path = home.path() + "/bank.p6_b";
        QByteArray file = bankFile(0);
        // For 99, the first 99 dumps are kept (116622 bytes); for 101, all 100 dumps are followed
        // by the first one again (118978 bytes).
        file = count < 100 ? file.left(1178 * count) : file + file.left(1178);
        writeBytes(path, file);
        const QByteArray kept = BankPrograms[2][0]->GetData();
        Chooser chooser(path);
        chooser.prompts().expectTell(QStringLiteral("This file is not a Zevivav 6 program bank of 100 programs"));
        QVERIFY(!FileOperations::Load_Single_Bank_As(2));
        QCOMPARE(BankPrograms[2][0]->GetData(), kept);
    }

    void malformedFilesAreRefusedWithAMessage_data()
    {
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QString program = "This file holds no Zevivav 6 program; nothing was loaded:";
        const QString bank = "This file is not a Zevivav 6 program bank of 100 programs; the bank was left as it was:";
        QTest::newRow("program of no program size") << false << QByteArray(1100, 'x') << program;
        QTest::newRow("program of a dump's size without a dump") << false << QByteArray(1178, 'x') << program;
        QTest::newRow("program, a few bytes") << false << QByteArray("abc") << program;
        QTest::newRow("bank of 99 programs") << true << bankFile(0).left(1178 * 99) << bank;
        QTest::newRow("bank, a text") << true << QByteArray("not a bank at all") << bank;
    }

    void malformedFilesAreRefusedWithAMessage()
    {
        QFETCH(bool, bank);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        const QString path = home.path() + "/chosen";
        writeBytes(path, file);
        const QByteArray kept = BankPrograms[2][0]->GetData();
        const QByteArray edit = SharedState::EditBuffer->GetData();
        Chooser chooser(path);
        QVERIFY(!(bank ? FileOperations::Load_Single_Bank_As(2) : FileOperations::Load_RAM_Program_As()));
        // Exactly one message: the text, a newline, then the path.
        QCOMPARE(messages.told, QStringList{message + "\n" + path});
        QCOMPARE(BankPrograms[2][0]->GetData(), kept);
        // The bank and the edit buffer are checked on both paths, so neither kind of load may
        // touch the other's target.
        QCOMPARE(SharedState::EditBuffer->GetData(), edit);
    }

    void aCancelledOrOversizedLoadSaysNoMoreThanItMust()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        {
            Chooser cancel{QString()};
            QVERIFY(!FileOperations::Load_RAM_Program_As());
            QVERIFY(!FileOperations::Load_Single_Bank_As(2));
        }
        // Cancelling either load says nothing.
        QVERIFY(messages.told.isEmpty());
        // Larger than any bank file: one message, and the file is not read.
        const QString path = home.path() + "/huge.p6_b";
        // Ten bank files make 1178000 bytes.
        writeBytes(path, bankFile(0).repeated(10));
        Chooser chooser(path);
        QVERIFY(!FileOperations::Load_Single_Bank_As(2));
        QCOMPARE(messages.told.size(), 1);
        QVERIFY(messages.told[0].contains("larger than any file of its kind"));
    }

    void anIncompleteBankIsRefused()
    {
        FileTestState::Messages messages;
        // An empty Program in position 50 makes bank 1 incomplete.
        BankPrograms[1][50] = std::make_shared<Program>();
        Chooser chooser("/somewhere/bank.p6_b");
        QVERIFY(!FileOperations::Save_Single_Bank_As(1, QString()));
        QCOMPARE(messages.told, QStringList{"Program Bank not complete!"});
        // The bank is refused before any dialog opens.
        QVERIFY(chooser.requests.isEmpty());
    }

    void libraryFilesThroughTheirDialogs()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages(1);
        const QString path = home.path() + "/lib.p6_l";
        Chooser chooser(path);
        // With an empty library, the save says "Nothing to save." and opens no dialog.
        QVERIFY(!FileOperations::Save_Library_As(QString()));
        QCOMPARE(messages.told, QStringList{"Nothing to save."});
        QVERIFY(chooser.requests.isEmpty());

        Program program;
        program.SetData(programData(1, 3));
        ProgramLibrary::Libra_AddItem(program, 3);
        QVERIFY(FileOperations::Save_Library_As(QString()));
        QCOMPARE(chooser.requests[0].title, QStringLiteral("Save Zevivav 6 Program Library"));
        QCOMPARE(fileBytes(path).size(), 26 + 1024);

        // The import answers the same path, adding the saved program to the one already there,
        // which makes 2, and it offers four filters.
        QVERIFY(FileOperations::Load_Library_Import_As());
        QCOMPARE(ProgramLibrary::LibraryCounts[3], 2);
        QCOMPARE(chooser.requests[1].nameFilters.size(), 4);

        // With the hook installed, starting a new library saves the two programs first (26 + 2048
        // bytes) and then empties the library. The hook is removed afterwards.
        FileOperations::InstallLibrarySave();
        ProgramLibrary::Libra_NewLibrary();
        ProgramLibrary::setSaveLibraryHook({});
        QCOMPARE(ProgramLibrary::LibraryCounts[3], 0);
        QCOMPARE(fileBytes(path).size(), 26 + 2 * 1024);
    }

    void aFailedSaveKeepsTheOldFileAndSaysSo()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages;
        const QString path = home.path() + "/prog.p6_p";
        Chooser chooser(path);
        writeBytes(path, "previous content");
        // 512 bytes is less than the 1024-byte program, so the write fails partway.
        WholeFile::failWritesAfter(512);
        Program program;
        program.SetData(programData(1, 1));
        const bool saved = FileOperations::Save_Single_Program_As(program);
        // The hook is switched off before the checks, so a failed check cannot leave it on.
        WholeFile::failWritesAfter(-1);
        QVERIFY(!saved);
        QCOMPARE(fileBytes(path), QByteArray("previous content"));
        QCOMPARE(messages.told.size(), 1);
    }

    void droppedFiles()
    {
        TestEnvironment::TemporaryHome home;
        FileTestState::Messages messages(1);
        // Writes the file, then drops it with the given kind and bank.
        const auto drop = [&](const QString &name, const QByteArray &bytes, const QString &kind, int bank) {
            writeBytes(home.path() + "/" + name, bytes);
            FileOperations::Drop_File(home.path() + "/" + name, kind, bank);
        };
        drop("p.p6_p", programData(8, 8), "ProgEdit", 0);
        QCOMPARE(SharedState::EditBuffer->GetData(), programData(8, 8));
        // The bank file's position 10 lands in bank 6 as seed 610.
        drop("b", bankFile(600), "BankData", 6);
        QCOMPARE(BankPrograms[6][10]->GetData(), programData(610, 1));
        const QByteArray all = FileFormats::Save_Synth_All_Banks();
        // The state is reset so that the AllData drop must bring the banks back.
        FileTestState::reset();
        drop("a", all, "AllData", 0);
        QCOMPARE(FileFormats::Save_Synth_All_Banks(), all);
        // No 200-byte minimum for a drop on the library list.
        drop("l", FileFormats::Frame(FileFormats::LibraryStart, QByteArray(120, 'x'),
                                          FileFormats::LibraryEnd), "Library", 0);
        // A raw program dropped on the library is counted under 9.
        drop("l2", programData(9, 9), "Library", 0);
        QCOMPARE(ProgramLibrary::LibraryCounts[9], 1);
        // A nine-byte file and an unknown kind add nothing, so LibraryCounts[10] stays 0.
        drop("nine", QByteArray(9, 'x'), "Library", 0);
        drop("other", programData(10, 10), "Something", 0);
        QCOMPARE(ProgramLibrary::LibraryCounts[10], 0);
    }
};

ZV_WIDGET_TEST_MAIN(FileManagerTest)
#include "tst_file_manager.moc"
