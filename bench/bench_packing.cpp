#include "midi/protocol/VEV_Zip.h"
#include "midi/protocol/ZZZZZ_Dumps.h"

#include <QRandomGenerator>
#include <QTest>

class PackingBench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_data.resize(1024);
        QRandomGenerator random(1);
        for (char &byte : m_data)
            byte = static_cast<char>(random.bounded(256));
        m_dump = ZZZZZ::Format_P6_program(m_data, 0, 0);
    }

    void packOneProgram()
    {
        QByteArray packed;
        QBENCHMARK {
            packed = VEV_Zip::PackData(m_data);
        }
        QCOMPARE(packed.size(), 1171);
    }

    void unpackOneProgram()
    {
        QByteArray data;
        QBENCHMARK {
            data = VEV_Zip::UnPackData(m_dump);
        }
        QCOMPARE(data, m_data);
    }

private:
    QByteArray m_data;
    QByteArray m_dump;
};

QTEST_GUILESS_MAIN(PackingBench)
#include "bench_packing.moc"
