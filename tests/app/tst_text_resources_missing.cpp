#include "app/core/TextResources.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

// Without the resource file the built-in texts come back empty, and the user
// is told once on stderr. A process of its own: the resource file is opened
// once per run.
class TextResourcesMissingTest : public QObject {
    Q_OBJECT
private slots:
    void missingResourceFileGivesEmptyTextsAndOneMessage()
    {
        QTemporaryDir folder;
        qputenv("ZEVIVAV6_RESOURCES", (folder.path() + QStringLiteral("/absent.rcc")).toLocal8Bit());

        const QString logPath = folder.filePath(QStringLiteral("stderr.txt"));
        std::fflush(stderr);
        const int savedStderr = dup(STDERR_FILENO);
        FILE *log = std::fopen(qPrintable(logPath), "w");
        QVERIFY(log);
        dup2(fileno(log), STDERR_FILENO);

        const QByteArray init = TextResources::BasicProgram();
        const QByteArray again = TextResources::BasicProgram();
        const QByteArray set = TextResources::vi6d_user();

        std::fflush(stderr);
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);
        std::fclose(log);

        QVERIFY(init.isEmpty());
        QVERIFY(again.isEmpty());
        QVERIFY(set.isEmpty());
        QFile logFile(logPath);
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        const QByteArray message = logFile.readAll();
        QCOMPARE(message.count("cannot read the resource file"), 1);
        QVERIFY(message.contains("absent.rcc"));
    }
};

QTEST_GUILESS_MAIN(TextResourcesMissingTest)
#include "tst_text_resources_missing.moc"
