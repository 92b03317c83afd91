// Two copies of the program on one application folder: the one started
// second says so and leaves the folder as it is; a lock left behind by a
// copy that was killed, or cut short before it was written, is taken over;
// one of another computer, or anything else in its place, is told by name.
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

#include <fcntl.h>
#include <sys/stat.h>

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

// Sets the entry's modification time that many seconds back.
void age(const QString &path, int seconds)
{
    const timespec when {QDateTime::currentSecsSinceEpoch() - seconds, 0};
    const timespec times[2] {when, when};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

// A run that is let start: any message but the question whether to exit is
// taken (a machine without MIDI has one); true when the main window showed
// and the quit ended with 0.
bool startedAndQuit()
{
    ExpectedPrompts prompts;
    prompts.onTell = [](const QString &) {};
    prompts.onYesNo = [](const QString &text) { return text == QLatin1String("Are you sure you want to exit?"); };
    bool shown = false;
    return UserRun::startUseAndQuit([&shown](MainWindow &) { shown = true; }) == 0 && shown;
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

    // What a start does with a lock file nobody holds now: an empty or
    // unreadable one (a crash between its making and its writing) is taken
    // over once it is older than a copy takes to write it; one of another
    // computer, or a folder in its place, is left and named.
    void aLockThatNoCopyHoldsHere_data()
    {
        QTest::addColumn<QByteArray>("content"); // "folder": a folder of that name
        QTest::addColumn<int>("age");            // seconds
        QTest::addColumn<QStringList>("refusal"); // what the message says; empty: the program starts
        QTest::addColumn<bool>("namesTheFile");
        QTest::newRow("empty, an hour old") << QByteArray() << 3600 << QStringList() << false;
        QTest::newRow("junk, an hour old") << QByteArray("\x01\x02junk\n") << 3600 << QStringList() << false;
        QTest::newRow("empty, just made") << QByteArray() << 0 << QStringList {InUse} << false;
        QTest::newRow("another computer's, its process number unused here")
            << QByteArray("999999999\nzevivav6\nstudio-computer\n0123456789abcdef0123456789abcdef\n"
                          "fedcba98-7654-3210-fedc-ba9876543210\n")
            << 3600 << QStringList {QStringLiteral("\"studio-computer\""), QStringLiteral("can be deleted")} << true;
        QTest::newRow("a folder of that name") << QByteArray("folder") << 3600 << QStringList() << true;
    }

    void aLockThatNoCopyHoldsHere()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, age);
        QFETCH(QStringList, refusal);
        QFETCH(bool, namesTheFile);
        TestEnvironment::TemporaryHome home;
        const QString lock = lockPath(home.path());
        if (content == "folder")
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("zevivav6.lock")));
        else
            writeBytes(lock, content);
        ::age(lock, age);

        if (refusal.isEmpty() && !namesTheFile) {
            QVERIFY(startedAndQuit());
            // Given back at quit like any lock of this program.
            QVERIFY(!QFileInfo::exists(lock));
            return;
        }
        const QStringList before = folderState(home.path());
        ExpectedPrompts prompts;
        prompts.onTell = [](const QString &) {};
        QCOMPARE(startRefused(), 1);
        QCOMPARE(prompts.shown.size(), 1);
        const QString message = prompts.shown[0];
        for (const QString &part : refusal)
            QVERIFY2(message.contains(part), qPrintable(message));
        QCOMPARE(message.contains(QDir::toNativeSeparators(lock)), namesTheFile);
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

        QVERIFY(startedAndQuit());
        // Given back at quit: the next copy may use the folder.
        QVERIFY(!QFileInfo::exists(lockPath(home.path())));
        QLockFile next(lockPath(home.path()));
        QVERIFY(next.tryLock());
    }
};

ZV_APP_TEST_MAIN(OneEditorPerFolderTest)

#include "tst_one_editor_per_folder.moc"
