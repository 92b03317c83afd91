// Whole runs, started and quit as the user does, in an application folder
// that holds files the user put there.
#include "app/SplashWindow.h"
#include "files/core/FileLimits.h"
#include "app/core/TextResources.h"
#include "editor/MainWindow.h"
#include "files/core/FileFormats.h"
#include "support/ExpectedPrompts.h"
#include "support/FreshState.h"
#include "support/TestEnvironment.h"
#include "support/UserRun.h"
#include "ui/DialogInteraction.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>

using FileFormats::DataStart;
using TestEnvironment::fileBytes;
using TestEnvironment::writeBytes;

namespace {

void setAge(const QString &path, int secondsAgo)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

// Starts the program, waits for the main window and quits through its close
// box answered Yes. False when no main window came within the time given.
bool startAndQuit(int patienceMs)
{
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, Application::get(), [&] {
        if (!MainWindow::exists() || !MainWindow::instance()->isVisible())
            return;
        watch.stop();
        shown = true;
        QTimer::singleShot(0, Application::get(), [] { MainWindow::instance()->close(); });
    });
    watch.start(20);
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, Application::get(), [] { QCoreApplication::exit(1); });
    patience.start(patienceMs);
    Application::get()->run();
    UserRun::removeClosedSplash();
    return shown;
}

}

class StartWithTheUsersFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { FreshState::reset(); }

    // Copies the user keeps beside the program's own files, named like them
    // with a dot and six letters or digits; one is a whole set of programs,
    // newer than the data file.
    void theUsersCopiesStayAsTheyAre()
    {
        TestEnvironment::TemporaryHome home;
        ExpectedPrompts prompts;
        prompts.onTell = [](const QString &) {}; // a machine without MIDI
        prompts.onYesNo = [](const QString &text) { return text == QLatin1String("Are you sure you want to exit?"); };
        const QByteArray data = TextResources::vi6d_user();
        const QString dataPath = home.path() + "/vi6d_user.dat";
        writeBytes(dataPath, data);
        setAge(dataPath, 100);
        QByteArray renamed = data;
        renamed.replace(data.indexOf(DataStart) + DataStart.size() + 107, 4, "Mine");
        QMap<QString, QByteArray> copies;
        copies["vi6d_user.dat.before"] = renamed;
        copies["vi6d_user.dat.2024v1"] = data.left(1000);
        copies["Zo6lib.ini.backup"] = "library kept by hand";
        copies["zo6pro.ini.saved1"] = "settings kept by hand";
        for (auto copy = copies.cbegin(); copy != copies.cend(); ++copy) {
            writeBytes(home.path() + "/" + copy.key(), copy.value());
            setAge(home.path() + "/" + copy.key(), 10);
        }

        QVERIFY(startAndQuit(30000));

        for (auto copy = copies.cbegin(); copy != copies.cend(); ++copy)
            QCOMPARE(fileBytes(home.path() + "/" + copy.key()), copy.value());
        QCOMPARE(fileBytes(dataPath), data);
    }

    // The program was stopped while its quit saved every file: what each
    // save left behind is gone after the next start and quit, in the
    // application's folder and in its preferences folder alike; files that
    // only look like it stay.
    void whatCutSavesLeftIsGoneAfterAStartAndQuit()
    {
        TestEnvironment::TemporaryHome home;
        ExpectedPrompts prompts;
        prompts.onTell = [](const QString &) {}; // a machine without MIDI
        prompts.onYesNo = [](const QString &text) { return text == QLatin1String("Are you sure you want to exit?"); };
        QVERIFY(QDir(home.path()).mkpath("preferences"));
        const QStringList leftovers = {
            "vi6d_user.dat.zevivav6-saving-Ab12Cd", "Zo6lib.ini.zevivav6-saving-Cd34Ef",
            "zo6pro.ini.zevivav6-saving-Ef56Gh",    "kwlvevp6.ini.zevivav6-saving-Gh78Ij",
            "zo6rf.ini.zevivav6-saving-Ij90Kl",     "ra2phan.ini.zevivav6-saving-Kl12Mn",
            "preferences/soundGen.prfn.zevivav6-saving-Mn34Op",
            "preferences/soundPad.prfn.zevivav6-saving-Op56Qr",
            "preferences/soundMorph.prfn.zevivav6-saving-Qr78St"};
        const QStringList lookAlikes = {"ra2phan.ini.zevivav6-saving-Kl12M", "ra2phan.ini.bak",
                                        "preferences/soundGen.prfn.zevivav6-saving-Mn-4Op",
                                        "preferences/soundPad.prfn.zevivav6-saving-Op56Qr.mine"};
        for (const QString &name : leftovers + lookAlikes)
            writeBytes(home.path() + "/" + name, "cut short");

        QVERIFY(startAndQuit(30000));

        for (const QString &name : leftovers)
            QVERIFY2(!QFileInfo::exists(home.path() + "/" + name), qPrintable(name));
        for (const QString &name : lookAlikes)
            QCOMPARE(fileBytes(home.path() + "/" + name), QByteArray("cut short"));
    }

    // The MIDI settings file could not be read and was set aside: its message
    // comes while only the splash is up, and the user answers it at once.
    void aMessageAnsweredBeforeTheMainWindowLeavesTheProgramRunning()
    {
        TestEnvironment::TemporaryHome home;
        const QString midiPath = home.path() + "/kwlvevp6.ini";
        {
            QFile tooLong(midiPath);
            QVERIFY(tooLong.open(QIODevice::WriteOnly));
            QVERIFY(tooLong.resize(FileLimits::Settings + 1));
        }
        // The real boxes, each answered OK as soon as it shows. Until the
        // message about the file is answered the splash hands over to no
        // main window, however slowly the machine opens the MIDI ports.
        DialogInteraction dialogs;
        ExpectedPrompts prompts;
        QStringList answered;
        bool fileMessageAnswered = false;
        bool answeredOverTheMainWindow = false;
        prompts.onTell = [&](const QString &text) {
            dialogs.tell(text);
            answered << text;
            answeredOverTheMainWindow =
                answeredOverTheMainWindow || (MainWindow::exists() && MainWindow::instance()->isVisible());
            if (text.contains(QDir::toNativeSeparators(midiPath))) {
                fileMessageAnswered = true;
                SplashWindow::get()->Timer3->blockSignals(false);
            }
        };
        prompts.onYesNo = [](const QString &text) { return text == QLatin1String("Are you sure you want to exit?"); };
        QTimer pressOK;
        QObject::connect(&pressOK, &QTimer::timeout, Application::get(), [&] {
            if (!fileMessageAnswered)
                SplashWindow::get()->Timer3->blockSignals(true);
            if (auto *box = qobject_cast<QuestionBox *>(QApplication::activeModalWidget()))
                box->cmdOK[UserInteraction::OK]->click();
        });
        pressOK.start(10);

        QVERIFY(startAndQuit(30000));

        QVERIFY(!answered.filter(QDir::toNativeSeparators(midiPath + ".bak")).isEmpty());
        QVERIFY(!answeredOverTheMainWindow);
    }

    // A named pipe where the user data file should be: the program starts
    // with its built-in programs, says so, and keeps the pipe aside.
    void aPipeInPlaceOfTheDataFileDoesNotBlockTheStart()
    {
        TestEnvironment::TemporaryHome home;
        ExpectedPrompts prompts;
        QStringList told;
        prompts.onTell = [&told](const QString &text) { told << text; };
        prompts.onYesNo = [](const QString &text) { return text == QLatin1String("Are you sure you want to exit?"); };
        const QString dataPath = home.path() + "/vi6d_user.dat";
        const QByteArray builtIn = TextResources::vi6d_user();
        QCOMPARE(::mkfifo(QFile::encodeName(dataPath).constData(), 0600), 0);

        QVERIFY(startAndQuit(30000));

        QVERIFY(QFileInfo(dataPath + ".bak").exists());
        QVERIFY(!QFileInfo(dataPath + ".bak").isFile());
        QCOMPARE(fileBytes(dataPath), builtIn);
        const QStringList aboutIt = told.filter(QDir::toNativeSeparators(dataPath));
        QCOMPARE(aboutIt.size(), 1);
        QVERIFY2(aboutIt[0].contains(QDir::toNativeSeparators(dataPath + ".bak")), qPrintable(aboutIt[0]));
    }
};

ZV_APP_TEST_MAIN(StartWithTheUsersFilesTest)

#include "tst_start_with_the_users_files.moc"
