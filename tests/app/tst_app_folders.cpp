/*
 * Checks how the application folder is chosen from the environment. With ZEVIVAV6_HOME set, the
 * folder is that path, and the preferences folder lies inside it and exists on disk. When the path
 * cannot be made, applicationFolderProblem returns a text naming the path and the system's reason.
 * Without the variable, the folder is zevivav6 under XDG_DATA_HOME. Each test that changes
 * ZEVIVAV6_HOME puts it back before its checks, so a failed comparison does not leave the variable
 * pointing elsewhere.
 */
#include "app/core/AppFolders.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>

class AppFoldersTest : public QObject {
    Q_OBJECT
private slots:
    void homeVariableDecidesEveryFolder()
    {
        TestEnvironment::TemporaryHome home;
        QCOMPARE(AppFolders::applicationFolder(), home.path());
        QCOMPARE(AppFolders::preferencesFolder(), home.path() + QStringLiteral("/preferences"));
        // The folder is checked on disk, not only by its name.
        QVERIFY(QDir(AppFolders::preferencesFolder()).exists());
    }

    void aFolderThatCannotBeMadeIsNamedWithItsCause()
    {
        TestEnvironment::TemporaryHome home;
        QCOMPARE(AppFolders::applicationFolderProblem(), QString());
        QFile file(home.path() + QStringLiteral("/plain-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A path below a plain file cannot be created as a folder because its parent is not a
        // directory, which gives the system reason checked below.
        const QString blocked = file.fileName() + QStringLiteral("/zevivav6");
        qputenv("ZEVIVAV6_HOME", blocked.toLocal8Bit());
        const QString problem = AppFolders::applicationFolderProblem();
        // The variable is put back before the checks, so a failure below still leaves the home
        // pointing at the temporary folder.
        qputenv("ZEVIVAV6_HOME", home.path().toLocal8Bit());
        QVERIFY2(problem.contains(QDir::toNativeSeparators(blocked)), qPrintable(problem));
        QVERIFY2(problem.contains(QStringLiteral("Not a directory")), qPrintable(problem));
    }

    void withoutHomeVariableTheUsersDataFolderIsUsed()
    {
        const QByteArray saved = qgetenv("ZEVIVAV6_HOME");
        qunsetenv("ZEVIVAV6_HOME");
        qputenv("XDG_DATA_HOME", QDir::tempPath().toLocal8Bit() + "/zv-xdg-data");
        const QString folder = AppFolders::applicationFolder();
        qputenv("ZEVIVAV6_HOME", saved);
        QCOMPARE(folder, QDir::tempPath() + QStringLiteral("/zv-xdg-data/zevivav6"));
        // The data folder must not lie under the test program's own folder.
        QVERIFY(!folder.startsWith(QCoreApplication::applicationDirPath()));
    }
};

QTEST_GUILESS_MAIN(AppFoldersTest)
#include "tst_app_folders.moc"
