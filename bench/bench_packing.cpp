/*
 * Benchmarks the 7-in-8 packing and sysex file splitting. initTestCase makes one program of seeded
 * random bytes and its dump. When the factory file is found, it also keeps the file whole, its
 * dumps and their unpacked data. Every factory case skips through REQUIRE_FACTORY_FILE when the
 * file was missing or gave a different number of dumps. The unpacked factory data is the reference
 * for packing and the dumps are the reference for unpacking.
 */
#include "BenchTiming.h"

#include "files/core/FileFormats.h"
#include "midi/protocol/ProgramDumps.h"
#include "midi/protocol/SysexFormat.h"
#include "midi/protocol/SysexPacking.h"
#include "support/FactoryDumps.h"
#include "support/TestEnvironment.h"

#include <QList>
#include <QRandomGenerator>
#include <QTest>

// Checking the count rather than emptiness also skips when the file was read but held the wrong
// number of dumps.
#define REQUIRE_FACTORY_FILE()                                   \
    if (m_factoryDumps.size() != FactoryDumps::Count)            \
    QSKIP("factory-programs.syx not found (set ZEVIVAV6_FIXTURES)")

// The 7-in-8 packing and the splitting of sysex files, over one program and
// over the instrument's 500-program factory file. Bytes are those of the
// sysex side: what the wire would carry.
class PackingBench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_data.resize(SysexFormat::ProgramDataLength);
        // A fixed seed gives the same program on every run, so timings of different runs handle
        // the same bytes.
        QRandomGenerator random(1);
        for (char &byte : m_data)
            byte = static_cast<char>(random.bounded(256));
        // The dump unpackOneProgram must turn back into m_data.
        m_dump = ProgramDumps::Format_Program(m_data, 0, 0);

        const QString path = BenchTiming::fixturePath(FactoryDumps::FileName);
        // Without the file, the factory members stay empty, so their size of 0 makes
        // REQUIRE_FACTORY_FILE skip those cases.
        if (path.isEmpty())
            return;
        m_factoryFile = TestEnvironment::fileBytes(path);
        m_factoryDumps = FactoryDumps::read(path);
        for (const QByteArray &dump : std::as_const(m_factoryDumps))
            m_factoryData << SysexPacking::UnPackData(dump);
    }

    void packOneProgram()
    {
        QByteArray packed;
        // Counted as the packed bytes, the sysex side's size, not the program's own length.
        BenchTiming::measure(SysexFormat::PackedLength, [&] { packed = SysexPacking::PackData(m_data); });
        QCOMPARE(packed.size(), SysexFormat::PackedLength);
    }

    void unpackOneProgram()
    {
        QByteArray data;
        // Counted as the whole dump, since UnPackData is given the whole dump.
        BenchTiming::measure(SysexFormat::ProgramDumpLength, [&] { data = SysexPacking::UnPackData(m_dump); });
        QCOMPARE(data, m_data);
    }

    void parseFactoryFile()
    {
        REQUIRE_FACTORY_FILE();
        int count = 0;
        BenchTiming::measure(m_factoryFile.size(),
                             [&] { count = FileFormats::SortSysexFile(m_factoryFile); });
        QCOMPARE(count, FactoryDumps::Count);
    }

    // The acceptance case: the whole factory file split and every program unpacked.
    void parseAndUnpackFactoryFile()
    {
        REQUIRE_FACTORY_FILE();
        QList<QByteArray> programs;
        BenchTiming::measure(m_factoryFile.size(), [&] {
            // SortSysexFile refills FileFormats::SplitMessages, which the loop below reads, so it
            // must run first in each run.
            FileFormats::SortSysexFile(m_factoryFile);
            programs.clear();
            programs.reserve(FileFormats::SplitMessages.size());
            for (const QByteArray &message : std::as_const(FileFormats::SplitMessages))
                programs << SysexPacking::UnPackData(message);
        });
        QCOMPARE(programs, m_factoryData);
    }

    void pack500Programs()
    {
        REQUIRE_FACTORY_FILE();
        QList<QByteArray> packed(m_factoryData.size());
        // 500 programs × PackedLength bytes a run.
        BenchTiming::measure(qsizetype(m_factoryData.size()) * SysexFormat::PackedLength, [&] {
            for (qsizetype k = 0; k < m_factoryData.size(); ++k)
                packed[k] = SysexPacking::PackData(m_factoryData[k]);
        });
        for (qsizetype k = 0; k < packed.size(); ++k)
            QCOMPARE(packed[k], m_factoryDumps[k].mid(SysexFormat::ProgramDumpDataOffset, SysexFormat::PackedLength));
    }

    void unpack500Programs()
    {
        REQUIRE_FACTORY_FILE();
        QList<QByteArray> data(m_factoryDumps.size());
        BenchTiming::measure(qsizetype(m_factoryDumps.size()) * SysexFormat::ProgramDumpLength, [&] {
            for (qsizetype k = 0; k < m_factoryDumps.size(); ++k)
                data[k] = SysexPacking::UnPackData(m_factoryDumps[k]);
        });
        QCOMPARE(data, m_factoryData);
    }

private:
    QByteArray m_data;
    QByteArray m_dump;
    QByteArray m_factoryFile;
    // Whole dumps in file order, as FactoryDumps::read gives them.
    QList<QByteArray> m_factoryDumps;
    // Unpacked program data, index for index with m_factoryDumps.
    QList<QByteArray> m_factoryData;
};

QTEST_GUILESS_MAIN(PackingBench)
#include "bench_packing.moc"
