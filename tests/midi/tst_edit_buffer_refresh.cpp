/*
 * Tests the timing rule that decides when to ask for the edit buffer after program changes. A
 * change only marks work, and a later tick asks once SettleMs have passed since the last change.
 * Only one request may be outstanding until a reply arrives. The script test drives changed, tick
 * and replied at given times, and its callback records the time of each request.
 */
#include "midi/core/EditBufferRefresh.h"

#include <QStringList>
#include <QTest>

// When the edit buffer is asked for after program changes, stepped through
// scripts of changes, replies and clock ticks.
class EditBufferRefreshTest : public QObject {
    Q_OBJECT

private slots:
    void asksOnceSettledWithOneRequestOutstanding_data()
    {
        // Steps: "c@T" a program change at T ms, "t@T" a tick at T, "r" a reply.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<qint64>>("asked"); // tick times that asked

        // The tick at 149 is too early; 150 ms after the change it asks, and the tick at 400 does
        // not ask again.
        QTest::newRow("one change") << "c@0 t@100 t@149 t@150 t@400" << QList<qint64> {150};
        // Changes every 20 ms from 0 to 980 keep restarting the wait. Then 1100 is only 120 ms
        // after the last change, while 1200 is 220 ms after it.
        QStringList burst;
        for (int i = 0; i < 50; ++i)
            burst << QStringLiteral("c@%1 t@%1").arg(i * 20);
        QTest::newRow("fifty changes in a second") << burst.join(QLatin1Char(' ')) + " t@1100 t@1200"
                                                  << QList<qint64> {1200};
        // The change at 200 waits while the request is out; the tick at 610, after the reply, asks
        // for it.
        QTest::newRow("change while the request is out is asked after the reply")
            << "c@0 t@150 c@200 t@400 t@600 r t@610 t@700" << QList<qint64> {150, 610};
        QTest::newRow("reply without a new change asks no more") << "c@0 t@150 r t@400 t@3000" << QList<qint64> {150};
        // No reply ever comes. At 2000, 1850 ms after the request, it is still waiting, while at
        // 2150, 2000 ms after it, the change at 300 is asked for.
        QTest::newRow("lost reply: the next change is still asked for")
            << "c@0 t@150 c@300 t@2000 t@2150" << QList<qint64> {150, 2150};
        // A reply with nothing asked for starts no request.
        QTest::newRow("no change, no request") << "t@0 r t@1000" << QList<qint64> {};
    }

    void asksOnceSettledWithOneRequestOutstanding()
    {
        QFETCH(QString, script);
        QFETCH(QList<qint64>, asked);
        // The callback captures time by reference, so each request records the time of the step
        // that triggered it.
        qint64 time = 0;
        QList<qint64> requests;
        EditBufferRefresh refresh([&] { requests << time; });
        const QStringList steps = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &step : steps) {
            // A reply step has no '@', so time becomes 0; replied does not take a time.
            time = step.section(QLatin1Char('@'), 1).toLongLong();
            if (step.startsWith(QLatin1Char('c')))
                refresh.changed(time);
            else if (step.startsWith(QLatin1Char('t')))
                refresh.tick(time);
            else
                refresh.replied();
        }
        QCOMPARE(requests, asked);
    }

    // busy holds from a change until the reply, and reset drops a pending change, so the later
    // tick asks nothing more.
    void busyUntilAskedAndAnswered()
    {
        int requests = 0;
        EditBufferRefresh refresh([&] { ++requests; });
        QVERIFY(!refresh.busy());
        refresh.changed(0);
        QVERIFY(refresh.busy());
        refresh.tick(EditBufferRefresh::SettleMs);
        QCOMPARE(requests, 1);
        QVERIFY(refresh.busy());
        refresh.replied();
        QVERIFY(!refresh.busy());
        refresh.changed(500);
        refresh.reset();
        QVERIFY(!refresh.busy());
        refresh.tick(5000);
        QCOMPARE(requests, 1);
    }
};

QTEST_GUILESS_MAIN(EditBufferRefreshTest)
#include "tst_edit_buffer_refresh.moc"
