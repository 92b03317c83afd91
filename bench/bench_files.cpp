/*
 * Benchmarks formatting, saving and loading the system's files. initTestCase resets the shared
 * state and builds each reference file once. Each case times one path through
 * BenchTiming::measure, passing the reference's size as the bytes of one run, then compares its
 * result with the reference, so a fast but wrong path still fails. Load cases first write the
 * reference into the temporary home, then check what they loaded by formatting it again. All cases
 * share the global bank store and program library.
 */
#include "BenchTiming.h"
#include "files/core/FileLimits.h"

#include "app/core/SharedState.h"
#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/WholeFile.h"
#include "support/FileTestState.h"
#include "support/TestEnvironment.h"

#include <QTest>

using namespace FileFormats;

// Loading and saving the system's files: the all-banks data file (five
// banks), a bank file (100 program dumps) and a library of 5,000 programs.
// The "format" cases build the bytes in memory; "load" and "save" read or
// write the file as well.
class FileBench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FileTestState::reset();
        // Made before any case loads anything, so every later comparison is against the freshly
        // reset state.
        m_dataFile = Save_Synth_All_Banks();
        m_bankFile = FormatBankDumps(0);
        // k % 26 cycles the second argument through 0 to 25, and each program's data depends on
        // its index.
        for (int k = 0; k < LibraryPrograms; ++k)
            QVERIFY(ProgramLibrary::AppendRecord(FileTestState::programData(k, k % 26), k % 26));
        m_libraryFile = Save_Library_File();
        // The data file is its body with the start and end markers around it.
        QCOMPARE(m_dataFile.size(), AllBanksBodyBytes + DataStart.size() + DataEnd.size());
        // 117,800 bytes for 100 program dumps is 1,178 bytes a dump.
        QCOMPARE(m_bankFile.size(), 117800);
    }

    void formatDataFile()
    {
        QByteArray file;
        BenchTiming::measure(m_dataFile.size(), [&] { file = Save_Synth_All_Banks(); });
        QCOMPARE(file, m_dataFile);
    }

    void saveDataFile()
    {
        const QString path = m_home.path() + QStringLiteral("/banks.ph_6");
        bool saved = false;
        // Every run overwrites the same file; only the last run's result and file are checked.
        BenchTiming::measure(m_dataFile.size(), [&] { saved = Save_Synth(path, false); });
        QVERIFY(saved);
        QCOMPARE(TestEnvironment::fileBytes(path), m_dataFile);
    }

    void loadDataFile()
    {
        const QString path = m_home.path() + QStringLiteral("/load.ph_6");
        TestEnvironment::writeBytes(path, m_dataFile);
        // The load itself returns nothing to check, so formatting the loaded state again must give
        // back the reference bytes.
        BenchTiming::measure(m_dataFile.size(), [&] { PreLoad_App(WholeFile::Open_File(path, FileLimits::AllBanks)); });
        QCOMPARE(Save_Synth_All_Banks(), m_dataFile);
    }

    void formatBankFile()
    {
        QByteArray file;
        BenchTiming::measure(m_bankFile.size(), [&] { file = FormatBankDumps(0); });
        QCOMPARE(file, m_bankFile);
    }

    void saveBankFile()
    {
        const QString path = m_home.path() + QStringLiteral("/bank.syx");
        bool saved = false;
        BenchTiming::measure(m_bankFile.size(), [&] { saved = WholeFile::Save_File(path, FormatBankDumps(0)); });
        QVERIFY(saved);
        QCOMPARE(TestEnvironment::fileBytes(path), m_bankFile);
    }

    void loadBankFile()
    {
        const QString path = m_home.path() + QStringLiteral("/load.syx");
        TestEnvironment::writeBytes(path, m_bankFile);
        bool loaded = false;
        // The file was formatted from bank 0 and is loaded into bank 1, so bank 1 must match bank
        // 0 program by program.
        BenchTiming::measure(m_bankFile.size(), [&] { loaded = LoadBankMessages(WholeFile::Open_File(path, FileLimits::Bank), 1); });
        QVERIFY(loaded);
        for (int p = 0; p < SharedState::ProgramsPerBank; ++p)
            QCOMPARE(SharedState::BankPrograms[1][p]->Data, SharedState::BankPrograms[0][p]->Data);
    }

    void formatLibrary5000()
    {
        QByteArray file;
        BenchTiming::measure(m_libraryFile.size(), [&] { file = Save_Library_File(); });
        QCOMPARE(file, m_libraryFile);
    }

    void loadLibrary5000()
    {
        const QString path = m_home.path() + QStringLiteral("/library.p6_l");
        TestEnvironment::writeBytes(path, m_libraryFile);
        BenchTiming::measure(m_libraryFile.size(), [&] {
            // Counts are cleared before each run so that every run starts from an empty library,
            // as the comparison after the timing expects.
            ProgramLibrary::LibraryCounts.fill(0);
            Load_Library_File(WholeFile::Open_File(path, FileLimits::Library));
        });
        QCOMPARE(Save_Library_File(), m_libraryFile);
    }

private:
    static constexpr int LibraryPrograms = 5000;

    // Holds the files the save and load cases write.
    TestEnvironment::TemporaryHome m_home;
    FileTestState::Messages m_messages;
    QByteArray m_dataFile;
    QByteArray m_bankFile;
    QByteArray m_libraryFile;
};

QTEST_GUILESS_MAIN(FileBench)
#include "bench_files.moc"
