/*
 * Checks the riff tables in RiffOffsets. MakeChord turns a riff name into its list of semitone
 * offsets, RiffNames gives the names in a fixed order, and RandomizeSteps builds a list of random
 * offsets. The data rows pin each list exactly, including names that match only as spelled. The
 * random tests check the list's size, its leading zero and its bounds, and that a seeded
 * std::mt19937 repeats its output.
 */
#include "sequencer/model/RiffOffsets.h"

#include <QSet>
#include <QTest>

using namespace RiffOffsets;

class RiffTablesTest : public QObject {
    Q_OBJECT

private slots:
    void namesGiveTheirLists_data();
    void namesGiveTheirLists();
    void theWindowOffersTheElevenRiffs();
    void randomOffsetsStayWithinHalfTheRange_data();
    void randomOffsetsStayWithinHalfTheRange();
    void aFixedSeedRepeatsTheList();
};

void RiffTablesTest::namesGiveTheirLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("offsets");
    QTest::newRow("Basic") << "Basic" << QList<int> {0, 4};
    QTest::newRow("Major") << "Major" << QList<int> {0, 4, 7};
    QTest::newRow("Minor") << "Minor" << QList<int> {0, 3, 7};
    QTest::newRow("Major(2)") << "Major(2)" << QList<int> {0, 7, 12, 16, 19};
    QTest::newRow("Minor(2)") << "Minor(2)" << QList<int> {0, 7, 12, 15, 19};
    QTest::newRow("Major 7") << "Major 7" << QList<int> {0, 4, 7, 10};
    QTest::newRow("Minor 7") << "Minor 7" << QList<int> {0, 3, 7, 10};
    QTest::newRow("Major 7 (2)") << "Major 7 (2)" << QList<int> {0, 7, 10, 12, 16, 19};
    QTest::newRow("Minor 7 (2)") << "Minor 7 (2)" << QList<int> {0, 7, 10, 12, 15, 19};
    QTest::newRow("Roll Up") << "Roll Up" << QList<int> {0, 1, 2, 3, 4};
    QTest::newRow("Roll Down") << "Roll Down" << QList<int> {0, -1, -2, -3, -4};
    // The two transpose names give one-element lists, yet they are not among the names RiffNames
    // returns below.
    QTest::newRow("Transpose Up") << "Transpose Up" << QList<int> {1};
    QTest::newRow("Transpose Down") << "Transpose Down" << QList<int> {-1};
    // Matching is exact. A space before the parenthesis, a different case or an empty name all
    // fall back to the single offset 0.
    QTest::newRow("blank before the parenthesis") << "Major (2)" << QList<int> {0};
    QTest::newRow("other case") << "major" << QList<int> {0};
    QTest::newRow("empty") << "" << QList<int> {0};
}

void RiffTablesTest::namesGiveTheirLists()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, offsets);
    QCOMPARE(MakeChord(name), offsets);
}

void RiffTablesTest::theWindowOffersTheElevenRiffs()
{
    QCOMPARE(RiffNames(), (QStringList {"Basic", "Major", "Minor", "Major(2)", "Minor(2)", "Major 7", "Minor 7",
                                        "Major 7 (2)", "Minor 7 (2)", "Roll Up", "Roll Down"}));
}

void RiffTablesTest::randomOffsetsStayWithinHalfTheRange_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("half");
    // size is count + 2 and half is range / 2 in integer division. 63 steps of range 12 give 65
    // offsets within -6..6, range 5 gives half 2, and count -1 still yields one offset, the
    // leading 0.
    QTest::newRow("whole sequence") << 63 << 12 << 65 << 6;
    QTest::newRow("one step") << 0 << 12 << 2 << 6;
    QTest::newRow("range 0") << 20 << 0 << 22 << 0;
    QTest::newRow("odd range") << 30 << 5 << 32 << 2;
    QTest::newRow("negative count") << -1 << 12 << 1 << 0;
}

void RiffTablesTest::randomOffsetsStayWithinHalfTheRange()
{
    QFETCH(int, count);
    QFETCH(int, range);
    QFETCH(int, size);
    QFETCH(int, half);
    // Twenty rounds of the unseeded overload make an out-of-bounds draw likely to show up.
    for (int round = 0; round < 20; ++round) {
        const QList<int> offsets = RandomizeSteps(count, range);
        QCOMPARE(offsets.size(), size);
        QCOMPARE(offsets.first(), 0);
        for (int offset : offsets)
            QVERIFY(offset >= -half && offset <= half);
    }
}

void RiffTablesTest::aFixedSeedRepeatsTheList()
{
    // Two generators with the same seed must give the same list through the overload that takes a
    // generator.
    std::mt19937 first(1234);
    std::mt19937 second(1234);
    const QList<int> offsets = RandomizeSteps(63, 12, first);
    QCOMPARE(RandomizeSteps(63, 12, second), offsets);
    // Over 64 draws from 13 values a fair generator uses more than a few.
    QVERIFY(QSet<int>(offsets.begin(), offsets.end()).size() > 5);
}

QTEST_GUILESS_MAIN(RiffTablesTest)
#include "tst_riff_tables.moc"
