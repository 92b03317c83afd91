#include "app/core/AppFolders.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTest>

class AppFoldersTest : public QObject {
    Q_OBJECT
private slots:
    void homeVariableDecidesEveryFolder()
    {
        TestEnvironment::TemporaryHome home;
        QCOMPARE(AppFolders::applicationFolder(), home.path());
        QCOMPARE(AppFolders::preferencesFolder(), home.path() + QStringLiteral("/preferences"));
        QVERIFY(QDir(AppFolders::preferencesFolder()).exists());
    }

    void withoutHomeVariableTheUsersDataFolderIsUsed()
    {
        const QByteArray saved = qgetenv("ZEVIVAV6_HOME");
        qunsetenv("ZEVIVAV6_HOME");
        qputenv("XDG_DATA_HOME", QDir::tempPath().toLocal8Bit() + "/zv-xdg-data");
        const QString folder = AppFolders::applicationFolder();
        qputenv("ZEVIVAV6_HOME", saved);
        QCOMPARE(folder, QDir::tempPath() + QStringLiteral("/zv-xdg-data/zevivav6"));
        QVERIFY(!folder.startsWith(QCoreApplication::applicationDirPath()));
    }
};

QTEST_GUILESS_MAIN(AppFoldersTest)
#include "tst_app_folders.moc"
