// Two copies of the program on one application folder: the one started
// second says so and leaves the folder as it is; a lock left behind by a
// copy that was killed is taken over.
#include "editor/MainWindow.h"
#include "files/core/FileLimits.h"
#include "support/ExpectedPrompts.h"
#include "support/FreshState.h"
#include "support/TestEnvironment.h"
#include "support/UserRun.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

using TestEnvironment::writeBytes;

namespace {

const QString InUse = QStringLiteral("is in use by another copy of the program");

QString lockPath(const QString &folder)
{
    return folder + QStringLiteral("/zevivav6.lock");
}

// Every entry under the folder with its kind, size, time and content.
QStringList folderState(const QString &folder)
{
    QStringList state;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        QByteArray content;
        if (entry.isFile() && !entry.isSymLink())
            content = QCryptographicHash::hash(TestEnvironment::fileBytes(entry.filePath()), QCryptographicHash::Sha256)
                          .toHex();
        state << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(entry.filePath(), entry.isDir() ? QStringLiteral("folder") : QStringLiteral("file"))
                     .arg(entry.size())
                     .arg(entry.lastModified().toMSecsSinceEpoch())
                     .arg(QString::fromLatin1(content));
    }
    state.sort();
    return state;
}

// Starts the program where the start should be refused; should the main
// window come all the same, the run is ended there.
int startRefused()
{
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, Application::get(), [] {
        if (MainWindow::exists() && MainWindow::instance()->isVisible())
            QCoreApplication::exit(2);
    });
    watch.start(20);
    return Application::get()->run();
}

}

class OneEditorPerFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init() { FreshState::reset(); }

    // Another copy holds the folder. The files a start would change (a
    // leftover of a cut save, a settings file that cannot be read) stay.
    void aSecondStartSaysTheFolderIsInUseAndTouchesNothing()
    {
        TestEnvironment::TemporaryHome home;
        QLockFile otherCopy(lockPath(home.path()));
        QVERIFY(otherCopy.tryLock());
        writeBytes(home.path() + "/vi6d_user.dat.zevivav6-saving-Ab12Cd", "cut short");
        writeBytes(home.path() + "/zo6pro.ini", QByteArray(FileLimits::Settings + 1, '5'));
        writeBytes(home.path() + "/Zo6lib.ini", "not a library");
        const QStringList before = folderState(home.path());
        ExpectedPrompts prompts;
        prompts.expectTell(InUse);

        QCOMPARE(startRefused(), 1);

        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown[0].contains(QDir::toNativeSeparators(home.path())), qPrintable(prompts.shown[0]));
        QVERIFY(!MainWindow::exists());
        QCOMPARE(folderState(home.path()), before);
    }

    // The program itself runs on the folder, then is killed.
    void aLockLeftByAKilledCopyIsTakenOver()
    {
        TestEnvironment::TemporaryHome home;
        QProcess first;
        first.setProgram(QStringLiteral(ZEVIVAV6_EDITOR));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        first.setProcessEnvironment(environment);
        first.setStandardOutputFile(QProcess::nullDevice());
        first.setStandardErrorFile(QProcess::nullDevice());
        first.start();
        QVERIFY2(first.waitForStarted(), qPrintable(first.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockPath(home.path())), 60000);
        {
            ExpectedPrompts prompts;
            prompts.expectTell(InUse);
            QCOMPARE(startRefused(), 1);
        }

        first.kill();
        QVERIFY(first.waitForFinished());
        QVERIFY(QFileInfo::exists(lockPath(home.path())));

        ExpectedPrompts prompts;
        prompts.onTell = [](const QString &) {}; // a machine without MIDI
        prompts.onYesNo = [](const QString &text) { return text == QLatin1String("Are you sure you want to exit?"); };
        bool shown = false;
        QCOMPARE(UserRun::startUseAndQuit([&shown](MainWindow &) { shown = true; }), 0);
        QVERIFY(shown);
        // Given back at quit: the next copy may use the folder.
        QVERIFY(!QFileInfo::exists(lockPath(home.path())));
        QLockFile next(lockPath(home.path()));
        QVERIFY(next.tryLock());
    }
};

ZV_APP_TEST_MAIN(OneEditorPerFolderTest)

#include "tst_one_editor_per_folder.moc"
