// The harness around the suite: tools/jack-session's server names and its
// strictness under continuous integration, and the missing-fixture rule.
// jackd and jack_lsp are stood in for by small scripts that keep a file per
// running server.
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Set only in the child process started by aMissingFixture. The tests that start sessions skip
// when it is set, and fixtureUser runs only when it is.
const char childVariable[] = "ZEVIVAV6_HARNESS_CHILD";

// Writes its process id to NAME.up, and its trap removes that file on TERM or INT. If the file
// "refuse" exists, it fails at once with an error message.
const char fakeJackd[] = R"(#!/bin/sh
# Stands in for jackd: "-n NAME" runs a server NAME until it is stopped.
while [ $# -gt 0 ]; do
  [ "$1" = -n ] && name=$2
  shift
done
if [ -e "$FAKE_JACK/refuse" ]; then
  echo "Too many servers already active" >&2
  exit 1
fi
trap 'rm -f "$FAKE_JACK/$name.up"; exit 0' TERM INT
echo $$ >"$FAKE_JACK/$name.up"
while :; do sleep 0.05; done
)";

// Its exit status alone reports whether the server named by JACK_DEFAULT_SERVER is running,
// meaning its .up file exists.
const char fakeJackLsp[] = R"(#!/bin/sh
test -e "$FAKE_JACK/$JACK_DEFAULT_SERVER.up"
)";

// Prints the server name, then waits until the file "go" appears.
const char holdingCommand[] = R"(echo "$JACK_DEFAULT_SERVER"; while [ ! -e "$FAKE_JACK/go" ]; do sleep 0.05; done)";

}

class tst_test_harness : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Removing CI matters as much as setting it, since the inherited system environment may
    // already hold CI.
    static void setContinuousIntegration(QProcessEnvironment &environment, bool ci)
    {
        if (ci)
            environment.insert(QStringLiteral("CI"), QStringLiteral("true"));
        else
            environment.remove(QStringLiteral("CI"));
    }

    QString jackDir() const { return dir.filePath(QStringLiteral("jack")); }

    void writeScript(const QString &path, const char *text)
    {
        TestEnvironment::writeBytes(path, text);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void session(QProcess &process, const QString &command, bool ci)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), dir.filePath(QStringLiteral("bin")) + QLatin1Char(':') +
                                                       environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("TMPDIR"), dir.path());
        environment.insert(QStringLiteral("FAKE_JACK"), jackDir());
        environment.remove(QStringLiteral("JACK_DEFAULT_SERVER"));
        setContinuousIntegration(environment, ci);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZEVIVAV6_SOURCE_DIR "/tools/jack-session"),
                      {QStringLiteral("sh"), QStringLiteral("-c"), command});
    }

    // The server name a whole session gave its command.
    QString nameOfOneRun()
    {
        // On timeout or a nonzero exit it returns a marker that no server name can equal, so the
        // comparison fails visibly.
        QProcess process;
        session(process, QStringLiteral("echo \"$JACK_DEFAULT_SERVER\""), false);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("(session failed)");
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    static QString firstLine(QProcess &process)
    {
        // Waits up to 30 seconds for output, and returns an empty string if none arrives.
        if (!process.canReadLine() && !process.waitForReadyRead(30000))
            return QString();
        return QString::fromLocal8Bit(process.readLine()).trimmed();
    }

    qint64 serverPid(const QString &name) const
    {
        // A missing or unreadable .up file gives 0, which aKilledSessionsNameIsReclaimed rejects.
        return TestEnvironment::fileBytes(jackDir() + QLatin1Char('/') + name + QStringLiteral(".up"))
            .trimmed().toLongLong();
    }

private slots:
    void initTestCase()
    {
        // The child run only needs fixtureUser, so it skips creating the directories and scripts.
        if (qEnvironmentVariableIsSet(childVariable))
            return;
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkpath(jackDir()));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
        writeScript(dir.filePath(QStringLiteral("bin/jackd")), fakeJackd);
        writeScript(dir.filePath(QStringLiteral("bin/jack_lsp")), fakeJackLsp);
    }

    void init()
    {
        // Clears files left by the previous test: a leftover "go" would release holding commands
        // at once, and a leftover "refuse" would make every server fail.
        QFile::remove(jackDir() + QStringLiteral("/go"));
        QFile::remove(jackDir() + QStringLiteral("/refuse"));
    }

    // Runs one after another reuse one name, so the registry entry of the
    // earlier server is reclaimed instead of a new one being taken.
    void sessionsOneAfterAnotherShareAName()
    {
        if (qEnvironmentVariableIsSet(childVariable))
            QSKIP("not in the child run");
        const QString first = nameOfOneRun();
        QCOMPARE(first, QStringLiteral("zevivav6-tests-1"));
        QCOMPARE(nameOfOneRun(), first);
    }

    void sessionsSideBySideGetTheirOwnNames()
    {
        if (qEnvironmentVariableIsSet(childVariable))
            QSKIP("not in the child run");
        // The holding session keeps server 1 running until the "go" file appears, so a second
        // session started meanwhile must pick another name. Once released, the session must have
        // stopped its server and removed its .up file.
        QProcess holding;
        session(holding, QString::fromLatin1(holdingCommand), false);
        const QString held = firstLine(holding);
        QCOMPARE(held, QStringLiteral("zevivav6-tests-1"));
        const QString other = nameOfOneRun();
        QVERIFY(other.startsWith(QStringLiteral("zevivav6-tests-")));
        QVERIFY(other != held);
        TestEnvironment::writeBytes(jackDir() + QStringLiteral("/go"), "");
        QVERIFY(holding.waitForFinished(30000));
        QCOMPARE(holding.exitCode(), 0);
        QVERIFY(!QFile::exists(jackDir() + QStringLiteral("/zevivav6-tests-1.up")));
    }

    // A session killed outright leaves its server running: that name is
    // passed over while the server lives and reclaimed once it is gone.
    void aKilledSessionsNameIsReclaimed()
    {
        if (qEnvironmentVariableIsSet(childVariable))
            QSKIP("not in the child run");
        QProcess killed;
        session(killed, QString::fromLatin1(holdingCommand), false);
        // SIGKILL gives the session no chance to stop its server, so server 1 stays running and
        // the next run takes name 2.
        const QString name = firstLine(killed);
        QCOMPARE(name, QStringLiteral("zevivav6-tests-1"));
        ::kill(pid_t(killed.processId()), SIGKILL);
        QVERIFY(killed.waitForFinished(30000));

        QCOMPARE(nameOfOneRun(), QStringLiteral("zevivav6-tests-2"));

        // TERM makes the orphaned server's trap remove its .up file. Writing "go" ends any holding
        // command still waiting. Ten runs in a row must then all get the freed name back.
        const qint64 orphan = serverPid(name);
        QVERIFY(orphan > 0);
        ::kill(pid_t(orphan), SIGTERM);
        TestEnvironment::writeBytes(jackDir() + QStringLiteral("/go"), "");
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(jackDir() + QLatin1Char('/') + name + QStringLiteral(".up")),
                                 30000);
        for (int run = 0; run < 10; ++run)
            QCOMPARE(nameOfOneRun(), name);
    }

    void aServerThatDoesNotStart_data()
    {
        QTest::addColumn<bool>("ci");
        QTest::newRow("on a developer's machine the command runs") << false;
        QTest::newRow("under continuous integration the run fails") << true;
    }

    void aServerThatDoesNotStart()
    {
        if (qEnvironmentVariableIsSet(childVariable))
            QSKIP("not in the child run");
        QFETCH(bool, ci);
        TestEnvironment::writeBytes(jackDir() + QStringLiteral("/refuse"), "");
        QProcess process;
        session(process, QStringLiteral("echo ran"), ci);
        QVERIFY(process.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        QCOMPARE(process.exitCode() != 0, ci);
        QCOMPARE(output == QLatin1String("ran"), !ci);
        QVERIFY(QString::fromLocal8Bit(process.readAllStandardError()).contains(QStringLiteral("no JACK server")));
    }

    void aMissingFixture_data()
    {
        QTest::addColumn<bool>("ci");
        QTest::newRow("skips on a developer's machine") << false;
        QTest::newRow("fails under continuous integration") << true;
    }

    // ZV_REQUIRE_FIXTURE in a child run of this program.
    void aMissingFixture()
    {
        // Runs this same program again, with only fixtureUser selected, the fixture directory set
        // to a path that does not exist, and the child variable set. The check reads QTest's
        // result line: FAIL under CI and SKIP otherwise, with a nonzero exit only under CI.
        if (qEnvironmentVariableIsSet(childVariable))
            QSKIP("not in the child run");
        QFETCH(bool, ci);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZEVIVAV6_FIXTURES"), QStringLiteral("/nonexistent"));
        environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        setContinuousIntegration(environment, ci);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("fixtureUser")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        QCOMPARE(child.exitCode() != 0, ci);
        QVERIFY2(output.contains(ci ? QStringLiteral("FAIL!  : tst_test_harness::fixtureUser")
                                    : QStringLiteral("SKIP   : tst_test_harness::fixtureUser")),
                 qPrintable(output));
    }

    // Runs only as the child of the test above.
    void fixtureUser()
    {
        // ZV_REQUIRE_FIXTURE declares path. When the fixture is missing it ends the test, as
        // aMissingFixture checks, before the line after it runs.
        if (!qEnvironmentVariableIsSet(childVariable))
            QSKIP("runs only in the child process of aMissingFixture");
        ZV_REQUIRE_FIXTURE(path, QStringLiteral("factory-programs.syx"));
        QVERIFY(!path.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_test_harness)
#include "tst_test_harness.moc"
