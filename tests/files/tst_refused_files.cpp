// Files the user chooses for the load commands that cannot be read as they
// are: a damaged library or bank file is refused whole with a message and
// nothing is imported, replaced or written; an empty or invalid file is told.
#include "banks/manager/BankManagerWindow.h"
#include "banks/manager/ManagerList.h"
#include "controls/PanelButton.h"
#include "editor/MainWindow.h"
#include "files/core/FileFormats.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/SnapshotList.h"
#include "librarian/SnapshotsWindow.h"
#include "midi/protocol/ProgramDumps.h"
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

using FileFormats::DataEnd;
using FileFormats::DataStart;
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
const QString NotABankMessage =
    QStringLiteral("This file is not a Zevivav 6 program bank of 100 programs; the bank was left as it was:");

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

// A user data file of five banks of made-up programs.
QByteArray userDataFile()
{
    QByteArray body;
    for (int k = 0; k < 500; ++k)
        body += programData(1000 + k, k % 26);
    return Frame(DataStart, body, DataEnd);
}

// A bank file of 100 program dumps, as Save Program Bank writes one.
QByteArray bankFile()
{
    QByteArray file;
    for (int p = 0; p < 100; ++p)
        file += ProgramDumps::Format_Program(programData(3000 + p, 5), 0, p);
    return file;
}

// The main window's menu item of a load command.
QString mainMenuItem(const QString &command)
{
    if (command == QLatin1String("Load All Data"))
        return QStringLiteral("FileLoadAllZar2Data");
    if (command == QLatin1String("Load Program Bank To U-0"))
        return QStringLiteral("LoadProgramBankToProgramBankU1");
    return QStringLiteral("FileLoadSysexFile");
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
    // is loaded: after Yes to the close box the data file is as it was.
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

        // One damaged dump among the 100 of a bank file: the bank keeps
        // every program, none is taken from the file.
        constexpr qsizetype dump51 = 1178 * 50;
        const QByteArray bank = bankFile();
        QByteArray foreign = bank;
        foreign[dump51 + 1] = 0x41;
        QByteArray noSlot = bank;
        noSlot[dump51 + 4] = 0x7F;
        const QList<std::pair<const char *, QByteArray>> damagedBanks = {
            {"a byte put into dump 51", QByteArray(bank).insert(dump51 + 600, 'x')},
            {"a byte gone from dump 51", QByteArray(bank).remove(dump51 + 600, 1)},
            {"an edit-buffer dump for dump 51",
             QByteArray(bank).replace(dump51, 1178, ProgramDumps::Format_Program_Edit(programData(7, 5)))},
            {"another maker's message of a dump's length for dump 51", foreign},
            {"dump 51 for a bank the instrument does not have", noSlot},
        };
        for (const auto &[damage, file] : damagedBanks)
            QTest::addRow("Load Program Bank To U-0, %s", damage)
                << "Load Program Bank To U-0" << file << NotABankMessage;
    }

    void emptyOrInvalidFilesAreTold()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        TestEnvironment::TemporaryHome home;
        const QString path = home.path() + QStringLiteral("/chosen");
        writeBytes(path, file);
        const QByteArray data = userDataFile();
        writeBytes(FileFormats::UserDataPath(), data);

        ExpectedPrompts prompts;
        QStringList messages;
        prompts.onTell = [&messages](const QString &text) { messages << text; };
        prompts.expectYesNo(QStringLiteral("Are you sure you want to exit?"), true);
        const int code = UserRun::startUseAndClose([&](MainWindow &window) {
            messages.clear(); // a machine without MIDI says so at the start
            const QByteArray banks = MidiTestBench::bankStoreSnapshot();
            QCOMPARE(banks.left(500 * Program::Size), data.mid(DataStart.size(), 500 * Program::Size));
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
                UserRun::chooseMenuItem(window, mainMenuItem(command));
            }
            QCOMPARE(messages, QStringList{message.endsWith(QLatin1Char(':')) ? told(message, path) : message});
            QCOMPARE(MidiTestBench::bankStoreSnapshot(), banks);
            QCOMPARE(SnapshotList::SnapshotCount, 0);
            QCOMPARE(libraryPrograms(), 0);
        });
        QCOMPARE(code, 0);
        QCOMPARE(fileBytes(path), file);
        QCOMPARE(fileBytes(FileFormats::UserDataPath()), data);
    }
};

ZV_APP_TEST_MAIN(RefusedFilesTest)

#include "tst_refused_files.moc"
