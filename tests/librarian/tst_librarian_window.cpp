/*
 * Drives the Snapshots and Bank Loader windows through their widgets, with a MIDI test bench
 * standing in for the instrument, and checks grid rows, status text, prompts, beeps and the MIDI
 * messages sent. Every test starts from init, which reinstalls the librarian window openers,
 * empties the snapshot list and the program clipboard and turns live edit off. cleanup destroys
 * the snapshots window and deletes any bank loader, so no window carries over into the next test.
 * The beep counter is fed by a sound hook installed once in initTestCase. Grid clicks land on
 * pixel points computed from the grid's own column widths and row height.
 */
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/panels/GridHeading.h"
#include "banks/panels/ProgramListGrid.h"
#include "files/core/FileFormats.h"
#include "files/core/SnapshotList.h"
#include "librarian/BankLoaderWindow.h"
#include "librarian/LibrarianSetup.h"
#include "librarian/SnapshotsWindow.h"
#include "midi/core/Midi.h"
#include "midi/protocol/ProgramDumps.h"
#include "support/FactoryDumps.h"
#include "support/TestEnvironment.h"
#include "support/TransferBench.h"
#include "support/WidgetTestMain.h"
#include "transfer/BankTransmitWindow.h"
#include "ui/SystemBeep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using SharedState::EditBuffer;
using SharedState::BankPrograms;

namespace {

// Counts calls of the system beep hook; init zeroes it, and some tests zero it again just before
// the step whose beeps they count.
int beeps = 0;

bool isEditDump(const QByteArray &message)
{
    // An edit dump is recognised only by its exact length and its leading header bytes; the
    // notes-off messages sent next to it never match.
    return message.size() == 1176 && message.startsWith(hexBytes("F0 01 2D 03"));
}

int notesOff(const QList<QByteArray> &sent)
{
    int count = 0;
    // Counts three-byte control change messages (status high nibble 0xB, any channel) whose
    // controller is 123, which the MIDI standard assigns to All Notes Off; the bool adds 1 or 0.
    for (const QByteArray &message : sent)
        count += message.size() == 3 && (static_cast<unsigned char>(message[0]) & 0xF0) == 0xB0 && message[1] == 123;
    return count;
}

SnapshotsWindow *openSnapshots()
{
    // Opens through the registry by name, as the application does, then fetches the single current
    // instance, which is null if no opener was installed.
    WindowRegistry::open(QStringLiteral("SnapshotsWindow"));
    return SnapshotsWindow::current();
}

// The point of a cell of the snapshot grid.
QPoint cell(const SnapshotsWindow *window, int row, int column)
{
    const GridSettings &s = window->SnGrid->settings();
    // x is the sum of the widths of the columns to the left plus 10, and y is the row times the
    // row height plus 8. With widths 40 and 160 and a row height of 16, cell(window, 2, 2) gives
    // (210, 40), a point inside the cell.
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += s.ColWidth[c];
    return QPoint(left + 10, row * s.RowHeight + 8);
}

QByteArray loaderFile(const QList<QByteArray> &messages)
{
    // Bank loader input is just the dumps laid end to end, with no header or separator between
    // them.
    QByteArray file;
    for (const QByteArray &message : messages)
        file += message;
    return file;
}

QByteArray dumpAt(const QByteArray &message, int bank, int program)
{
    QByteArray copy = message;
    // Only bytes 4 and 5 change, so dumpAt(d, 2, 3) is the same dump addressed to bank 2, program
    // 3.
    copy[4] = static_cast<char>(bank);
    copy[5] = static_cast<char>(program);
    return copy;
}

}

// The Snapshots and Bank Loader windows: their openers, lists, buttons and menus.
class LibrarianWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Installed once for all tests; the lambda captures nothing and only bumps the file-scope
    // counter.
    void initTestCase() { SystemBeep::setSound([] { ++beeps; }); }

    void init()
    {
        // The transfer bench takes its openers away again.
        WindowRegistry::clear();
        // Puts back the window openers that the registry clear just removed, so openSnapshots
        // works in every test.
        LibrarianSetup::install();
        beeps = 0;
        SnapshotList::Clear();
        SnapshotList::Snapshots.clear();
        SharedState::CopiedProgramCount = 0;
        SharedState::CopiedPrograms.clear();
        // With live edit off, sending a snapshot leaves the editor's program alone, which
        // sendCellSendsAndTheStatusClears relies on.
        SharedState::LiveEdit = false;
    }

    void cleanup()
    {
        // Destroying the window and zeroing SnapshotsOpened makes the next test's opener build a
        // fresh window.
        SnapshotsWindow::destroy();
        SharedState::SnapshotsOpened = 0;
        // The loader, if a test opened one, is deleted here so that current() is null when the
        // next test starts.
        if (BankLoaderWindow *loader = BankLoaderWindow::current())
            delete loader;
    }

    void snapshotsTakenBeforeOpeningAreListed()
    {
        MidiTestBench bench;
        // The list part is addressed with index 0 before any window exists; the call must neither
        // fail nor create the window.
        WindowRegistry::open(QStringLiteral("SnapshotsWindow.SnapList"), 0); // no window yet: nothing happens
        QVERIFY(!SnapshotsWindow::current());
        SnapshotList::AddSnapShot(*EditBuffer);
        SnapshotList::AddSnapShot(*EditBuffer);
        // Each snapshot beeps once even though no window is open to show it.
        QCOMPARE(beeps, 2);
        QVERIFY(!SnapshotsWindow::current());

        // Snapshots taken before the window existed are filled into its grid when it opens.
        SnapshotsWindow *window = openSnapshots();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Snapshots"));
        QCOMPARE(window->SnGrid->Rows(), 2);
        // Column 0 numbers the rows from 1.
        QCOMPARE(window->cellText(0, 0), QStringLiteral("1"));
        QCOMPARE(window->cellText(1, 0), QStringLiteral("2"));
        QCOMPARE(window->cellText(1, 1), EditBuffer->Name());
        QCOMPARE(window->cellText(1, 2), EditBuffer->Category());
        QCOMPARE(window->Heading->headings(),
                 QStringList({QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category"),
                              QStringLiteral("Send")}));
        QCOMPARE(window->StatusText->text(), QStringLiteral("-"));

        // From now on every snapshot also gets its row, even while hidden.
        window->close();
        // Closing only hides the window; the instance stays current and keeps receiving rows.
        QVERIFY(SnapshotsWindow::current());
        SnapshotList::AddSnapShot(*BankPrograms[3][3]);
        QCOMPARE(window->SnGrid->Rows(), 3);
        QCOMPARE(window->cellText(2, 1), BankPrograms[3][3]->Name());
        QCOMPARE(beeps, 3);
        // Taking and listing snapshots sends no MIDI at all.
        QVERIFY(bench.sent.isEmpty());
    }

    void fileMenuSavesClearsAndLoads()
    {
        MidiTestBench bench;
        SnapshotList::AddSnapShot(*BankPrograms[1][1]);
        SnapshotList::AddSnapShot(*BankPrograms[2][2]);
        SnapshotsWindow *window = openSnapshots();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("snaps.p6_l"));

        // The queued answers are used in order by the click: the menu pick first, then the path
        // for the file dialog.
        bench.prompts.expectMenu(QStringLiteral("Save Programs"));
        bench.prompts.expectFile(path);
        window->PushFile->click();
        const QByteArray first = SnapshotList::Snapshots[0]->Data;
        const QByteArray second = SnapshotList::Snapshots[1]->Data;
        const QByteArray file = TestEnvironment::fileBytes(path);
        // The saved file is the two snapshots' data back to back, between a leading and a trailing
        // marker.
        QCOMPARE(file, QByteArray("Rodor12 Libr>") + first + second + QByteArray("<Rodor12 Libr"));

        bench.prompts.expectMenu(QStringLiteral("Clear the list"));
        window->PushFile->click();
        QCOMPARE(SnapshotList::SnapshotCount, 0);
        QCOMPARE(window->SnGrid->Rows(), 0);

        bench.prompts.expectMenu(QStringLiteral("Save Programs"));
        // With the list empty, Save only tells the user and writes no file.
        bench.prompts.expectTell(QStringLiteral("Nothing to save."));
        window->PushFile->click();

        // Zeroed because loading adds each program as a snapshot, and each one beeps: two
        // programs, two beeps.
        beeps = 0;
        bench.prompts.expectMenu(QStringLiteral("Load Programs"));
        bench.prompts.expectFile(path);
        window->PushFile->click();
        QCOMPARE(SnapshotList::SnapshotCount, 2);
        // Loading restores each program's data byte for byte and in file order.
        QCOMPARE(SnapshotList::Snapshots[0]->Data, first);
        QCOMPARE(SnapshotList::Snapshots[1]->Data, second);
        QCOMPARE(window->SnGrid->Rows(), 2);
        QCOMPARE(beeps, 2);
    }

    void sendCellSendsAndTheStatusClears()
    {
        MidiTestBench bench;
        for (int k = 0; k < 3; ++k)
            SnapshotList::AddSnapShot(*BankPrograms[0][k]);
        SnapshotsWindow *window = openSnapshots();
        window->show();
        // Mouse clicks reach the grid only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // Send does nothing before a row was clicked or selected.
        window->PushSend->click();
        QVERIFY(bench.sent.isEmpty());

        // A click in column 3, the Send column, sends row 2 at once and makes it current.
        QTest::mouseClick(window->SnGrid, Qt::LeftButton, {}, cell(window, 2, 3));
        QCOMPARE(window->CurSnap, 2);
        QCOMPARE(window->StatusText->text(), QStringLiteral("Sent: ") + BankPrograms[0][2]->Name());
        QVERIFY(isEditDump(bench.sent.first()));
        // The edit dump comes first, built from the snapshot itself; the All Notes Off messages
        // counted next follow it.
        QCOMPARE(bench.sent.first(), ProgramDumps::Format_Program_Edit(*SnapshotList::Snapshots[2]));
        QCOMPARE(notesOff(bench.sent), 16);
        QVERIFY(EditBuffer->Data != BankPrograms[0][2]->Data); // live edit off: the editor keeps its program
        // Polls until the status timer clears the text shown by the Send cell.
        QTRY_COMPARE(window->StatusText->text(), QString());

        // The Send button loads the selected entry; its text stays.
        bench.sent.clear();
        // A click in column 0 only selects the row; nothing is sent until the button is pressed.
        QTest::mouseClick(window->SnGrid, Qt::LeftButton, {}, cell(window, 1, 0));
        window->PushSend->click();
        QCOMPARE(window->StatusText->text(), QStringLiteral("Sent: ") + BankPrograms[0][1]->Name());
        // Unlike the Send cell, the button also loads the program into the edit buffer, and starts
        // no status timer.
        QCOMPARE(EditBuffer->Data, SnapshotList::Snapshots[1]->Data);
        QVERIFY(!window->TimerStat.isActive());
    }

    void categoryCellAndEditButton()
    {
        MidiTestBench bench;
        SnapshotList::AddSnapShot(*BankPrograms[0][0]);
        SnapshotList::AddSnapShot(*BankPrograms[0][1]);
        SnapshotsWindow *window = openSnapshots();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // An empty answer means the menu was dismissed, so the category stays as it was.
        bench.prompts.expectMenu(QString()); // dismissed: nothing changes
        QTest::mouseClick(window->SnGrid, Qt::LeftButton, {}, cell(window, 1, 2));
        QCOMPARE(SnapshotList::Snapshots[1]->Cat(), BankPrograms[0][1]->Cat());
        QStringList categories;
        // The callback replaces queued answers: it records the offered rows and picks index 3.
        bench.prompts.onMenu = [&categories](const UserInteraction::MenuRequest &request) {
            categories = request.rows;
            return 3;
        };
        QTest::mouseClick(window->SnGrid, Qt::LeftButton, {}, cell(window, 1, 2));
        QCOMPARE(categories.size(), 26);
        QCOMPARE(SnapshotList::Snapshots[1]->Cat(), 3);
        // The cell shows the category name at the index the menu returned.
        QCOMPARE(window->cellText(1, 2), categories.at(3));
        bench.prompts.onMenu = nullptr;

        int shown = 0;
        // The hook is replaced so the test can count how often the main window is asked for.
        SnapshotsWindow::showMainWindow = [&shown] { ++shown; };
        bench.sent.clear();
        window->PushEdit->click();
        QCOMPARE(EditBuffer->Data, SnapshotList::Snapshots[1]->Data);
        // Edit loads the snapshot, sends one message, hides this window and shows the main window
        // once.
        QCOMPARE(bench.sent.size(), 1);
        QVERIFY(window->isHidden());
        QCOMPARE(shown, 1);
    }

    void contextMenuCopiesAndPastes()
    {
        MidiTestBench bench;
        SnapshotList::AddSnapShot(*BankPrograms[0][5]);
        SnapshotsWindow *window = openSnapshots();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QStringList rows;
        bench.prompts.onMenu = [&rows](const UserInteraction::MenuRequest &request) {
            rows = request.rows;
            return 0; // Copy
        };
        // The left click selects row 0 first, so the right-click menu names that entry.
        QTest::mouseClick(window->SnGrid, Qt::LeftButton, {}, cell(window, 0, 0));
        QTest::mouseClick(window->SnGrid, Qt::RightButton, {}, cell(window, 0, 1));
        const QString label = QStringLiteral("000 ") + BankPrograms[0][5]->Name();
        QCOMPARE(rows, QStringList({QStringLiteral("Copy ") + label, QStringLiteral("Paste"),
                                    QStringLiteral("Rename ") + label}));
        // Copy puts exactly one program on the shared clipboard, with the snapshot's data.
        QCOMPARE(SharedState::CopiedProgramCount, 1);
        QCOMPARE(SharedState::CopiedPrograms[0]->Data, SnapshotList::Snapshots[0]->Data);

        beeps = 0;
        bench.prompts.onMenu = [&rows](const UserInteraction::MenuRequest &request) {
            rows = request.rows;
            return 1; // Paste
        };
        QTest::mouseClick(window->SnGrid, Qt::RightButton, {}, cell(window, 0, 1));
        // Once something is copied, the Paste row names the copied program.
        QCOMPARE(rows.at(1), QStringLiteral("Paste ") + BankPrograms[0][5]->Name());
        // Paste appends a new snapshot instead of overwriting row 0; it gets row number 2 and
        // beeps once.
        QCOMPARE(SnapshotList::SnapshotCount, 2);
        QCOMPARE(window->SnGrid->Rows(), 2);
        QCOMPARE(window->cellText(1, 0), QStringLiteral("2"));
        QCOMPARE(beeps, 1);
    }

    void doubleClickRenamesInPlace_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        // Short input is padded with spaces to 20 characters: 3 typed plus 17 spaces.
        QTest::newRow("short") << "abc" << QStringLiteral("abc") + QString(17, QLatin1Char(' '));
        // Input of 25 characters keeps only its first 20.
        QTest::newRow("too long") << "abcdefghijklmnopqrstuvwxy" << "abcdefghijklmnopqrst";
    }

    void doubleClickRenamesInPlace()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        MidiTestBench bench;
        SnapshotList::AddSnapShot(*BankPrograms[0][0]);
        SnapshotsWindow *window = openSnapshots();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::mouseClick(window->SnGrid, Qt::LeftButton, {}, cell(window, 0, 1));
        // The single click first makes the cell current; the double click then opens the name
        // editor over it.
        QTest::mouseDClick(window->SnGrid, Qt::LeftButton, {}, cell(window, 0, 1));
        QVERIFY(window->NameEditor->isVisible());
        QTest::keyClicks(window->NameEditor, typed);
        // The name changes with each key typed, before Return is pressed.
        QCOMPARE(SnapshotList::Snapshots[0]->Name(), name);
        QTest::keyClick(window->NameEditor, Qt::Key_Return);
        // Return closes the editor, and the grid cell then shows the stored name.
        QVERIFY(!window->NameEditor->isVisible());
        QCOMPARE(window->cellText(0, 1), name);
    }

    void resizingKeepsTheWidth()
    {
        MidiTestBench bench;
        SnapshotsWindow *window = openSnapshots();
        // The window opens 387 pixels wide, and resizing keeps that width.
        QCOMPARE(window->width(), 387);
        window->resize(387, 500);
        // The grid is 16 pixels narrower than the window; heading and grid fill 459 of the 500
        // pixels, and the grid ends 14 pixels above the window's bottom edge.
        QCOMPARE(window->SnGrid->width(), 371);
        QCOMPARE(window->Heading->height() + window->SnGrid->height(), 459);
        QCOMPARE(window->SnGrid->y() + window->SnGrid->height(), 500 - 14);
    }

    void bankLoaderShowsOnlyTheBanksOfTheFile()
    {
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QList<QByteArray> dumps = FactoryDumps::read(path);
        QVERIFY(!dumps.isEmpty());
        MidiTestBench bench;
        const QByteArray editDump = ProgramDumps::Format_Program_Edit(*EditBuffer);
        // Two dumps go to bank 2, one to bank 8 and one to bank 11, plus one edit dump.
        const QByteArray file = loaderFile({dumpAt(dumps[0], 2, 3), dumpAt(dumps[1], 2, 10), editDump,
                                            dumpAt(dumps[2], 8, 0), dumpAt(dumps[3], 11, 0)});
        FileFormats::LoadSysexFileToBanks(file);
        BankLoaderWindow *loader = BankLoaderWindow::current();
        QVERIFY(loader);
        QVERIFY(loader->isVisible());
        QCOMPARE(loader->windowTitle(), QStringLiteral("Bank Loader"));
        // The summary has four rows: a header, a second row and one row each for bank 2 (2
        // programs) and bank 8 (1 program); the edit dump and bank 11 get no row.
        QCOMPARE(loader->rows.size(), 4);
        QCOMPARE(loader->rows[0].value(1), QStringLiteral("Content:"));
        QCOMPARE(loader->rows[2].value(1), QStringLiteral("Bank U-2    2"));
        QCOMPARE(loader->rows[3].value(1), QStringLiteral("Bank F-8    1"));
        for (int bank = 0; bank < 10; ++bank)
            QCOMPARE(loader->PushL[bank]->isVisible(), bank == 2 || bank == 8);
        QVERIFY(loader->ButApp->isVisible());

        loader->PushL[8]->click();
        // Clicking bank 8 and then bank 2 leaves only bank 2 checked.
        loader->PushL[2]->click();
        QVERIFY(loader->PushL[2]->isChecked());
        QVERIFY(!loader->PushL[8]->isChecked());
        // Listing a bank shows 100 rows, one per program, numbered from 1 in the first column.
        QCOMPARE(loader->rows.size(), 100);
        // Program 0 was not in the file, so its row shows as empty.
        QCOMPARE(loader->rows[0], QStringList({QStringLiteral("U-2-1"), QString(), QStringLiteral("          empty")}));
        // Row 3 holds the dump that was addressed to program 3.
        QCOMPARE(loader->rows[3].value(0), QStringLiteral("U-2-4"));
        QCOMPARE(loader->LDbank->Rows(), 100);
    }

    // The list opens with a wide number column; listing a bank narrows it,
    // and a later summary keeps the narrow one.
    void bankLoaderColumnWidths()
    {
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QList<QByteArray> dumps = FactoryDumps::read(path);
        QVERIFY(!dumps.isEmpty());
        MidiTestBench bench;
        const auto widths = [](const BankLoaderWindow *loader) {
            const GridSettings &s = loader->LDbank->settings();
            return QList<int>{s.ColWidth[0], s.ColWidth[1], s.ColWidth[2]};
        };
        FileFormats::LoadSysexFileToBanks(loaderFile({dumpAt(dumps[0], 1, 0)}));
        BankLoaderWindow *loader = BankLoaderWindow::current();
        QVERIFY(loader);
        QCOMPARE(widths(loader), QList<int>({70, 160, 150}));
        loader->PushL[1]->click();
        QCOMPARE(widths(loader), QList<int>({50, 160, 150}));
        // A second file while the loader is open replaces the listed bank with a summary of its
        // single bank, but the number column keeps its narrowed width.
        FileFormats::LoadSysexFileToBanks(loaderFile({dumpAt(dumps[1], 3, 0)}));
        QCOMPARE(loader->rows.size(), 3);
        QCOMPARE(widths(loader), QList<int>({50, 160, 150}));
    }

    void writingAStagedBankReachesTheBankStore()
    {
        ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        const QList<QByteArray> dumps = FactoryDumps::read(path);
        QVERIFY(!dumps.isEmpty());
        // The transfer bench records every message sent during the write.
        TransferBench bench;
        FileFormats::LoadSysexFileToBanks(loaderFile({dumpAt(dumps[40], 2, 3), dumpAt(dumps[41], 2, 10)}));
        BankLoaderWindow *loader = BankLoaderWindow::current();
        QVERIFY(loader);
        loader->PushL[2]->click();
        const QByteArray storeBefore = BankPrograms[1][4]->Data;
        // Queued before the click, the zero-delay timer fires on the next pass of the event loop
        // and presses Start in the transmit window the click brings up.
        QTimer::singleShot(0, [] { BankTransmitWindow::instance()->StartCom->click(); });
        // Writes the staged bank 2 into instrument bank 1.
        loader->PushA[1]->click();

        // Only the file's two programs are sent, re-addressed from bank 2 to bank 1, with their
        // program numbers kept.
        QCOMPARE(bench.sent, QList<QByteArray>({dumpAt(dumps[40], 1, 3), dumpAt(dumps[41], 1, 10)}));
        QCOMPARE(BankPrograms[1][3]->Data, SharedState::TransmitCopy[2][3]->Data);
        QCOMPARE(BankPrograms[1][10]->Data, SharedState::TransmitCopy[2][10]->Data);
        // Program 4 was not in the file, so its store slot keeps its old data.
        QCOMPARE(BankPrograms[1][4]->Data, storeBefore);
        // The transfer job type is back to 0 once the write has finished.
        QCOMPARE(Midi::TransferJobType, 0);
    }

    void aFileWithoutUsableDumpsIsRefused()
    {
        MidiTestBench bench;
        QByteArray outside = ProgramDumps::Format_Program(*EditBuffer, 0, 0);
        // Bank byte 12 puts the only dump outside the banks, so the file holds nothing usable.
        outside[4] = 12;
        bench.prompts.expectTell(QStringLiteral("No Zevivav 6 Programs Data found in this file!"));
        FileFormats::LoadSysexFileToBanks(outside);
        // Polls until no loader exists, so the refusal may remove it after the call returns.
        QTRY_VERIFY(!BankLoaderWindow::current());

        bench.prompts.expectTell(QStringLiteral("Programs Data found in this file!"));
        // A message that starts but never ends is also refused, and no loader is created.
        FileFormats::LoadSysexFileToBanks(QByteArray("F0 garbage without an end"));
        QVERIFY(!BankLoaderWindow::current());
    }
};

ZV_WIDGET_TEST_MAIN(LibrarianWindowTest)
#include "tst_librarian_window.moc"
