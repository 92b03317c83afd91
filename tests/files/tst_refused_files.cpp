// Files the user chooses for the load commands that cannot be read as they
// are: a damaged library file is refused whole with a message and nothing
// is imported, replaced or written; an empty or invalid file is told.
#include "banks/manager/BankManagerWindow.h"
#include "banks/manager/ManagerList.h"
#include "controls/PanelButton.h"
#include "editor/MainWindow.h"
#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/SnapshotList.h"
#include "librarian/SnapshotsWindow.h"
#include "support/ExpectedPrompts.h"
#include "support/FileTestState.h"
#include "support/FreshState.h"
#include "support/MidiTestBench.h"
#include "support/TestEnvironment.h"
#include "support/UserRun.h"

#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using FileFormats::Frame;
using FileFormats::LibraryEnd;
using FileFormats::LibraryStart;
using FileTestState::programData;
using TestEnvironment::fileBytes;
using TestEnvironment::writeBytes;

namespace {

const QString DamagedMessage = QStringLiteral("This Zevivav 6 Program Library file is damaged; nothing was loaded:");
const QString NoProgramsMessage = QStringLiteral("No Zevivav~6 Programs Data found in this file!");
const QString NotAllBanksMessage =
    QStringLiteral("This file is not a Zevivav 6 All Banks Data file; the banks were left as they were:");

QByteArray libraryFile(const QList<QByteArray> &programs)
{
    QByteArray body;
    for (const QByteArray &program : programs)
        body += program;
    return Frame(LibraryStart, body, LibraryEnd);
}

// Five programs with one byte put into the fourth: read by records, the
// last two would come out shifted.
QByteArray damagedLibraryFile()
{
    QByteArray file = libraryFile({programData(11, 2), programData(12, 4), programData(13, 6), programData(14, 8),
                                   programData(15, 10)});
    file.insert(LibraryStart.size() + 3 * Program::Size + 50, 'x');
    return file;
}

QString told(const QString &text, const QString &path)
{
    return text + QLatin1Char('\n') + QDir::toNativeSeparators(path);
}

int libraryPrograms()
{
    int programs = 0;
    for (int count : ProgramLibrary::LibraryCounts)
        programs += count;
    return programs;
}

// A file dropped on the widget as the desktop drops it; true when taken.
bool dropFile(QWidget *target, const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

void openBankManager(MainWindow &window)
{
    UserRun::typeShortcut(window, QStringLiteral("Cmd+L"));
}

void pressImport()
{
    QTest::mouseClick(BankManagerWindow::instance()->PushBB.at(8), Qt::LeftButton);
}

SnapshotsWindow *openSnapshots(MainWindow &window)
{
    UserRun::chooseMenuItem(window, QStringLiteral("SnapShotViewSnapShots"));
    return SnapshotsWindow::current();
}

// Snapshots > File > the row, answering its dialog (if any) with the path.
void snapshotFileCommand(SnapshotsWindow *snapshots, ExpectedPrompts &prompts, const QString &row, const QString &path)
{
    prompts.expectMenu(row);
    if (!path.isEmpty())
        prompts.expectFile(path);
    QTest::mouseClick(snapshots->PushFile, Qt::LeftButton);
}

}

class RefusedFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { FreshState::reset(); }

    // The damaged file is chosen where the user loads library files: it is
    // refused with a message and, after Yes to the close box, the library
    // file and the chosen file are as they were.
    void damagedLibraryFilesAreRefusedWhole_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("bank manager IMPORT") << "IMPORT";
        QTest::newRow("Snapshots, File, Load Programs") << "Load Programs";
        QTest::newRow("dropped on the library list") << "drop";
    }

    void damagedLibraryFilesAreRefusedWhole()
    {
        QFETCH(QString, command);
        TestEnvironment::TemporaryHome home;
        const QString libraryPath = home.path() + QStringLiteral("/Zo6lib.ini");
        const QByteArray library = libraryFile({programData(1, 1), programData(2, 3)});
        writeBytes(libraryPath, library);
        const QString chosenPath = home.path() + QStringLiteral("/programs.p6_l");
        const QByteArray damaged = damagedLibraryFile();
        writeBytes(chosenPath, damaged);

        ExpectedPrompts prompts;
        QStringList messages;
        prompts.onTell = [&messages](const QString &text) { messages << text; };
        prompts.expectYesNo(QStringLiteral("Are you sure you want to exit?"), true);
        const int code = UserRun::startUseAndClose([&](MainWindow &window) {
            openBankManager(window);
            QVERIFY(BankManagerWindow::instance()->isVisible());
            QCOMPARE(libraryPrograms(), 2);
            if (command == QLatin1String("IMPORT")) {
                prompts.expectFile(chosenPath);
                pressImport();
            } else if (command == QLatin1String("drop")) {
                QVERIFY(dropFile(BankManagerWindow::instance()->LbGrid->viewport(), chosenPath));
            } else {
                SnapshotsWindow *snapshots = openSnapshots(window);
                QVERIFY(snapshots);
                snapshotFileCommand(snapshots, prompts, QStringLiteral("Load Programs"), chosenPath);
                QCOMPARE(SnapshotList::SnapshotCount, 0);
                // Nothing was loaded, so nothing can be saved over the file.
                snapshotFileCommand(snapshots, prompts, QStringLiteral("Save Programs"), QString());
                QVERIFY(messages.contains(QStringLiteral("Nothing to save.")));
            }
            QCOMPARE(messages.count(told(DamagedMessage, chosenPath)), 1);
            QCOMPARE(libraryPrograms(), 2);
        });
        QCOMPARE(code, 0);
        QCOMPARE(fileBytes(libraryPath), library);
        QCOMPARE(fileBytes(chosenPath), damaged);
    }

    // Each load command given a file it cannot use says so, and nothing
    // is loaded.
    void emptyOrInvalidFilesAreTold_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message"); // the path follows when it ends in ':'
        const QByteArray invalid = QByteArray("Not a file of programs. ").repeated(20);
        const struct {
            const char *command;
            QString message;
        } commands[] = {
            {"Load Sysex File", NoProgramsMessage},
            {"Load All Data", NotAllBanksMessage},
            {"IMPORT", NoProgramsMessage},
            {"Load Programs", NoProgramsMessage},
        };
        for (const auto &c : commands) {
            QTest::addRow("%s, empty file", c.command) << c.command << QByteArray() << c.message;
            QTest::addRow("%s, invalid file", c.command) << c.command << invalid << c.message;
        }
        QTest::addRow("IMPORT, library of no programs") << "IMPORT" << libraryFile({}) << NoProgramsMessage;
        QTest::addRow("Load Programs, library of no programs") << "Load Programs" << libraryFile({}) << NoProgramsMessage;
    }

    void emptyOrInvalidFilesAreTold()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        TestEnvironment::TemporaryHome home;
        const QString path = home.path() + QStringLiteral("/chosen");
        writeBytes(path, file);

        ExpectedPrompts prompts;
        QStringList messages;
        prompts.onTell = [&messages](const QString &text) { messages << text; };
        prompts.expectYesNo(QStringLiteral("Are you sure you want to exit?"), true);
        const int code = UserRun::startUseAndClose([&](MainWindow &window) {
            messages.clear(); // a machine without MIDI says so at the start
            const QByteArray banks = MidiTestBench::bankStoreSnapshot();
            if (command == QLatin1String("IMPORT")) {
                openBankManager(window);
                QVERIFY(BankManagerWindow::instance()->isVisible());
                prompts.expectFile(path);
                pressImport();
            } else if (command == QLatin1String("Load Programs")) {
                SnapshotsWindow *snapshots = openSnapshots(window);
                QVERIFY(snapshots);
                snapshotFileCommand(snapshots, prompts, QStringLiteral("Load Programs"), path);
            } else {
                prompts.expectFile(path);
                UserRun::chooseMenuItem(window, command == QLatin1String("Load All Data")
                                                    ? QStringLiteral("FileLoadAllZar2Data")
                                                    : QStringLiteral("FileLoadSysexFile"));
            }
            QCOMPARE(messages, QStringList{message.endsWith(QLatin1Char(':')) ? told(message, path) : message});
            QCOMPARE(MidiTestBench::bankStoreSnapshot(), banks);
            QCOMPARE(SnapshotList::SnapshotCount, 0);
            QCOMPARE(libraryPrograms(), 0);
        });
        QCOMPARE(code, 0);
        QCOMPARE(fileBytes(path), file);
    }
};

ZV_APP_TEST_MAIN(RefusedFilesTest)

#include "tst_refused_files.moc"
