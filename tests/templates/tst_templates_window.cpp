/*
 * Tests the template library windows for the filter, arp and sequencer families by opening them
 * through the window registry and clicking their controls. It covers layout and resizing, adding
 * templates from the edit buffer or a bank, the EDIT menu, SEND with and without auto-send, saving
 * and loading files, and the automatic files written at quit and read back when a window is built.
 * Each answer to a menu, file dialog or message is queued on bench->prompts before the click that
 * opens it. init and cleanup rebuild all shared state around each test, so tests can run in any
 * order.
 */
#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/PanelButton.h"
#include "files/core/FileFormats.h"
#include "files/core/TemplateLists.h"
#include "files/core/WholeFile.h"
#include "support/MidiTestBench.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"
#include "templates/TemplateLibraryWindow.h"
#include "templates/TemplateSetup.h"

#include <QCheckBox>
#include <QMenu>
#include <QTest>

#include <memory>

using Family = TemplateLibraryWindow::Family;
using SharedState::EditBuffer;
using SharedState::BankPrograms;

// Lets Family serve as a QTest data column, which windowsOpenInTheirBuiltLayout_data adds and
// QFETCH reads.
Q_DECLARE_METATYPE(TemplateLibraryWindow::Family)

namespace {

// Indexed by static_cast<int>(family) in openWindow, so the order has to follow the integer values
// of Family; a swapped entry would open another family's window.
const char *const WindowNames[] = {"TemplateLibraryWindow.Sequencer", "TemplateLibraryWindow.Arp", "TemplateLibraryWindow.Filter"};

// Returns null if the registry built no window for the family. It waits for exposure so that
// geometry checks and synthetic clicks act on a shown window; a timed-out wait is ignored, not
// reported.
TemplateLibraryWindow *openWindow(Family family)
{
    WindowRegistry::open(QString::fromLatin1(WindowNames[static_cast<int>(family)]));
    TemplateLibraryWindow *window = TemplateLibraryWindow::existing(family);
    if (window)
        static_cast<void>(QTest::qWaitForWindowExposed(window));
    return window;
}

void click(QWidget *widget)
{
    // The point (10, 8) lies inside both the 78x18 buttons and the 15x15 check box.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 8));
}

void clickRow(ProgramListGrid *grid, int row)
{
    // Takes rows to be 46 pixels high, the step that every resized grid height below is a multiple
    // of. It aims 20 pixels into the row, counted from the top visible row, so it can only hit
    // rows scrolled into view. For example, row 3 with TopIndex 0 is clicked at y = 3 * 46 + 20 =
    // 158.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(60, (row - grid->TopIndex()) * 46 + 20));
}

// The bytes a filter template takes: the high pass and the low pass filter.
const int FilterBytes[] = {19, 20, 21, 22, 23, 24, 25, 26, 29, 30};

// True only if the edit buffer matches the program at every index in FilterBytes, ignoring all
// other bytes, so it shows that a filter template was applied. The cast to quint8 stops
// QByteArray's signed char from mismatching bytes above 127. The program must be longer than 30
// bytes.
bool holdsFilterOf(const QByteArray &program)
{
    for (int byte : FilterBytes)
        if (EditBuffer->byteAt(byte) != quint8(program[byte]))
            return false;
    return true;
}

}

class TemplatesWindowTest : public QObject {
    Q_OBJECT

private:
    // Recreated in each init, so the automatic library files of one test never reach the next.
    std::unique_ptr<TestEnvironment::TemporaryHome> home;
    std::unique_ptr<MidiTestBench> bench;

    // Full path of a file in the temporary home, where the automatic library files such as
    // "Zo6fltlib.ini" are read and written.
    QString automaticFile(const char *name) const { return home->path() + QLatin1Char('/') + QLatin1String(name); }

private slots:
    // Libraries are emptied on every init, because templates added by one test would otherwise
    // show up in the next one's windows.
    void init()
    {
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        bench = std::make_unique<MidiTestBench>();
        for (Family f : {Family::Filter, Family::Arp, Family::Sequencer})
            TemplateLibrary(f).Temp_Reset();
        WindowRegistry::clear();
        TemplateSetup::install();
    }

    // Deleting a family that was never built deletes a null pointer, which does nothing.
    void cleanup()
    {
        for (Family f : {Family::Filter, Family::Arp, Family::Sequencer})
            delete TemplateLibraryWindow::existing(f);
        WindowRegistry::clear();
        bench.reset();
        home.reset();
    }

    // Grid hidden with Row -1 means an empty library with nothing selected.
    void filterWindowLayout()
    {
        TemplateLibraryWindow *window = openWindow(Family::Filter);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Filter Templates"));
        QCOMPARE(window->size(), QSize(414, 314));
        QCOMPARE(window->minimumSize(), QSize(414, 100));
        QCOMPARE(window->ButLoad->geometry(), QRect(6, 2, 78, 18));
        QCOMPARE(window->ButAdd->geometry(), QRect(86, 2, 78, 18));
        QCOMPARE(window->ButEdit->geometry(), QRect(166, 2, 78, 18));
        QCOMPARE(window->ButSave->geometry(), QRect(246, 2, 78, 18));
        QCOMPARE(window->CheckAuto->geometry(), QRect(329, 4, 15, 15));
        QCOMPARE(window->ButLoad->Caption, QStringLiteral("LOAD FROM..."));
        QCOMPARE(window->ButAdd->Caption, QStringLiteral("ADD"));
        QCOMPARE(window->ButEdit->Caption, QStringLiteral("EDIT"));
        QCOMPARE(window->ButSave->Caption, QStringLiteral("SAVE"));
        QCOMPARE(window->ButSend->Caption, QStringLiteral("SEND"));
        QCOMPARE(window->ButAdd->toolTip(), QStringLiteral("Add current Filter Settings"));
        QCOMPARE(window->ButLoad->toolTip(), QStringLiteral("Load to Templates"));
        QCOMPARE(window->ButSave->toolTip(), QStringLiteral("Save Templates"));
        QVERIFY(window->ButEdit->toolTip().isEmpty());
        QVERIFY(!window->CheckAuto->isChecked());
        QVERIFY(window->Grid->isHidden());
        QCOMPARE(window->Grid->Row(), -1);
        QVERIFY(window->ButSend->isVisible());

        // The height of 360 gives a grid of 322 = 7 rows of 46, with SEND aligned to the grid's
        // bottom: 32 + 322 - 18 = 336. The height of 100 leaves one row (46), SEND at y = 32 + 46
        // - 18 = 60, and a grid width of 321 that does not follow the window's width.
        window->resize(414, 360);
        QTRY_COMPARE(window->Grid->height(), 322);
        QCOMPARE(window->ButSend->y(), 32 + 322 - 18);
        window->resize(600, 100);
        QTRY_COMPARE(window->Grid->height(), 46);
        QCOMPARE(window->ButSend->geometry(), QRect(339, 60, 63, 18));
        QCOMPARE(window->Grid->width(), 321);

        // The check box's x position differs by family: 329, 331 and 333.
        TemplateLibraryWindow *arp = openWindow(Family::Arp);
        QCOMPARE(arp->windowTitle(), QStringLiteral("Arp Templates"));
        QCOMPARE(arp->CheckAuto->x(), 331);
        QCOMPARE(arp->ButAdd->toolTip(), QStringLiteral("Add current Arp"));
        TemplateLibraryWindow *seq = openWindow(Family::Sequencer);
        QCOMPARE(seq->windowTitle(), QStringLiteral("Step Sequencer Templates"));
        QCOMPARE(seq->CheckAuto->x(), 333);
        QCOMPARE(seq->ButAdd->toolTip(), QStringLiteral("Add current Sequence"));
    }

    // Filter and arp windows are tool windows; the sequencer window is an ordinary window.
    void windowsOpenInTheirBuiltLayout_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<Qt::WindowType>("kind");
        QTest::newRow("filter") << Family::Filter << Qt::Tool;
        QTest::newRow("arp") << Family::Arp << Qt::Tool;
        QTest::newRow("sequencer") << Family::Sequencer << Qt::Window;
    }

    // Opening keeps the grid and SEND where they were built; only a resize
    // fits the grid to whole rows, also a resize back to the first size.
    void windowsOpenInTheirBuiltLayout()
    {
        // The built height of 244 is not a whole number of 46-pixel rows. Closing and reopening
        // returns the same object with that geometry still in place. Only the resizes fit the
        // grid: 400 gives 368 (8 rows), and 314 gives 276 (6 rows), which puts SEND at y = 32 +
        // 276 - 18 = 290.
        QFETCH(Family, family);
        QFETCH(Qt::WindowType, kind);
        TemplateLibraryWindow *window = openWindow(family);
        QVERIFY(window);
        QCOMPARE(window->windowType(), kind);
        QCOMPARE(window->size(), QSize(414, 314));
        QCOMPARE(window->Grid->geometry(), QRect(6, 32, 321, 244));
        QCOMPARE(window->ButSend->geometry(), QRect(339, 258, 63, 18));
        window->close();
        QCOMPARE(openWindow(family), window);
        QCOMPARE(window->Grid->geometry(), QRect(6, 32, 321, 244));

        window->resize(414, 400);
        QTRY_COMPARE(window->Grid->height(), 368);
        window->resize(414, 314);
        QTRY_COMPARE(window->Grid->height(), 276);
        QCOMPARE(window->ButSend->geometry(), QRect(339, 290, 63, 18));
    }

    // Captions are 1-based row numbers, so row 1 reads "2". "From User Bank1" appends all 100
    // programs of BankPrograms[0] after the two added rows, which makes 102 rows with bank program
    // 0 at row 2.
    void addBanksAndEditMenu()
    {
        TemplateLibraryWindow *window = openWindow(Family::Filter);
        click(window->ButAdd);
        click(window->ButAdd);
        QVERIFY(window->Grid->isVisible());
        QCOMPARE(window->Grid->Rows(), 2);
        QCOMPARE(window->library().caption(1, 0), QStringLiteral("2"));
        QCOMPARE(window->library().templateAt(1)->Data, EditBuffer->Data);

        bench->prompts.expectMenu(QStringLiteral("From User Bank1"));
        click(window->ButLoad);
        QCOMPARE(window->Grid->Rows(), 102);
        QCOMPARE(window->library().templateAt(2)->Data, BankPrograms[0][0]->Data);
        QCOMPARE(window->library().caption(101, 0), QStringLiteral("102"));

        // Copy without a selection does nothing; with one the copy goes last.
        bench->prompts.expectMenu(QStringLiteral("Copy"));
        click(window->ButEdit);
        bench->prompts.expectMenu(QStringLiteral("Paste"));
        click(window->ButEdit);
        QCOMPARE(window->Grid->Rows(), 102);
        // Row 3 holds BankPrograms[0][1], because the bank starts at row 2. Deleting it shifts the
        // later rows up, so BankPrograms[0][2] moves to row 3.
        clickRow(window->Grid, 3);
        QCOMPARE(window->Grid->Row(), 3);
        bench->prompts.expectMenu(QStringLiteral("Copy"));
        click(window->ButEdit);
        bench->prompts.expectMenu(QStringLiteral("Paste"));
        click(window->ButEdit);
        QCOMPARE(window->Grid->Rows(), 103);
        QCOMPARE(window->library().templateAt(102)->Data, BankPrograms[0][1]->Data);

        bench->prompts.expectMenu(QStringLiteral("Delete"));
        click(window->ButEdit);
        QCOMPARE(window->Grid->Rows(), 102);
        QCOMPARE(window->library().templateAt(3)->Data, BankPrograms[0][2]->Data);

        bench->prompts.expectMenu(QStringLiteral("Clear All"));
        click(window->ButEdit);
        QVERIFY(window->Grid->isHidden());
        QCOMPARE(window->Grid->Row(), -1);
        // Nothing to save: no dialog.
        click(window->ButSave);
        // After Clear All, captions start again from "1".
        click(window->ButAdd);
        QCOMPARE(window->Grid->Rows(), 1);
        QCOMPARE(window->library().caption(0, 0), QStringLiteral("1"));
    }

    void deleteLeavesNothingSelected_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }

    // After a delete a second Delete removes nothing and SEND applies nothing.
    void deleteLeavesNothingSelected()
    {
        // Temp_Add bypasses the window, so refreshGrid is needed before a row can be clicked. Each
        // data row deletes the first, middle or last of three templates. The checks that follow
        // run SEND, Delete and Copy with no selection: nothing is sent, the edit buffer is
        // unchanged, the count stays at 2 and nothing is copied.
        QFETCH(int, row);
        TemplateLibraryWindow *window = openWindow(Family::Filter);
        for (int p = 0; p < 3; ++p)
            window->library().Temp_Add(BankPrograms[1][p]->Data);
        window->refreshGrid();
        clickRow(window->Grid, row);
        bench->prompts.expectMenu(QStringLiteral("Delete"));
        click(window->ButEdit);
        QCOMPARE(window->Grid->Rows(), 2);
        QCOMPARE(window->Grid->Row(), -1);

        const QByteArray edit = EditBuffer->Data;
        click(window->ButSend);
        QVERIFY(bench->sent.isEmpty());
        QCOMPARE(EditBuffer->Data, edit);
        bench->prompts.expectMenu(QStringLiteral("Delete"));
        click(window->ButEdit);
        QCOMPARE(window->library().count(), 2);
        bench->prompts.expectMenu(QStringLiteral("Copy"));
        click(window->ButEdit);
        QVERIFY(!SharedState::CopiedFilter);
    }

    // Uses programs 4 to 6 of bank 2 as rows 0 to 2. Selecting a row alone applies nothing while
    // auto-send is off; SEND applies the filter bytes and also sends MIDI.
    void sendAndAutoSend()
    {
        TemplateLibraryWindow *window = openWindow(Family::Filter);
        for (int p : {4, 5, 6})
            window->library().Temp_Add(BankPrograms[2][p]->Data);
        window->refreshGrid();
        // Nothing selected: SEND applies nothing.
        click(window->ButSend);
        QVERIFY(bench->sent.isEmpty());

        clickRow(window->Grid, 0);
        QVERIFY(bench->sent.isEmpty());
        QVERIFY(!holdsFilterOf(BankPrograms[2][4]->Data));
        click(window->ButSend);
        QVERIFY(holdsFilterOf(BankPrograms[2][4]->Data));
        QVERIFY(!bench->sent.isEmpty());

        // With auto-send on, SEND is hidden, and both a click and the Down key apply the newly
        // selected row at once.
        window->CheckAuto->click();
        QVERIFY(window->AutoSend);
        QVERIFY(window->ButSend->isHidden());
        clickRow(window->Grid, 1);
        QVERIFY(holdsFilterOf(BankPrograms[2][5]->Data));
        QTest::keyClick(window->Grid, Qt::Key_Down);
        QCOMPARE(window->Grid->Row(), 2);
        QVERIFY(holdsFilterOf(BankPrograms[2][6]->Data));
        // A contextual click neither selects nor applies.
        QTest::mouseClick(window->Grid, Qt::RightButton, {}, QPoint(60, 20));
        QCOMPARE(window->Grid->Row(), 2);
        QVERIFY(holdsFilterOf(BankPrograms[2][6]->Data));

        // sent is cleared first, so the check below sees only what selecting row 0 sent with
        // auto-send off.
        window->CheckAuto->click();
        QVERIFY(!window->AutoSend);
        QVERIFY(window->ButSend->isVisible());
        bench->sent.clear();
        clickRow(window->Grid, 0);
        QVERIFY(bench->sent.isEmpty());

        // Closing hides; the menu brings back the same window and state.
        window->CheckAuto->click();
        // Auto-send was turned back on just before closing, so the reopened window shows that it
        // kept the setting and the row 0 selection.
        window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(openWindow(Family::Filter), window);
        QVERIFY(window->isVisible());
        QVERIFY(window->AutoSend);
        QCOMPARE(window->Grid->Row(), 0);
    }

    void sequencerAllBanksRowIsGreyed()
    {
        TemplateLibraryWindow *window = openWindow(Family::Sequencer);
        bool seen = false;
        // Returning null chooses nothing, so the dialog never opens. That happens if "Active
        // Sequencers from All Banks" is enabled or "From Factory Bank6" is disabled. seen also
        // makes the test fail if the all-banks row is missing altogether.
        bench->prompts.chooseFromMenu([&seen](QMenu &menu) -> QAction * {
            for (QAction *action : menu.actions()) {
                if (action->text() == QStringLiteral("Active Sequencers from All Banks")) {
                    seen = true;
                    if (action->isEnabled())
                        return nullptr;
                }
                if (action->text() == QStringLiteral("From Factory Bank6") && !action->isEnabled())
                    return nullptr;
            }
            return menu.actions().at(0);
        });
        // "From File..." is chosen only when the rows are enabled as they should be.
        bench->prompts.expectFile(QString());
        // The file prompt is answered with an empty string, as a cancelled dialog.
        click(window->ButLoad);
        QVERIFY(seen);
    }

    // Saving writes a 13-byte start marker, 1024 bytes per template and a 13-byte end marker.
    // Loading the file appends its records after the existing ones instead of replacing them, so 2
    // rows become 4.
    void saveThenLoadAppendsTheSameRecords()
    {
        TemplateLibraryWindow *window = openWindow(Family::Arp);
        for (int p : {10, 11})
            window->library().Temp_Add(BankPrograms[3][p]->Data);
        window->refreshGrid();
        const QString path = home->path() + QStringLiteral("/two.p6ap");
        bench->prompts.expectFile(path);
        click(window->ButSave);
        const QByteArray file = TestEnvironment::fileBytes(path);
        QCOMPARE(file.size(), 13 + 2 * 1024 + 13);
        QVERIFY(file.startsWith(FileFormats::ArpTemplatesStart));
        QVERIFY(file.endsWith(FileFormats::ArpTemplatesEnd));

        bench->prompts.expectMenu(QStringLiteral("From File..."));
        bench->prompts.expectFile(path);
        click(window->ButLoad);
        QCOMPARE(window->Grid->Rows(), 4);
        QCOMPARE(window->library().templateAt(2)->Data, BankPrograms[3][10]->Data);
        QCOMPARE(window->library().templateAt(3)->Data, BankPrograms[3][11]->Data);

        // A cancelled dialog changes nothing.
        bench->prompts.expectMenu(QStringLiteral("From File..."));
        bench->prompts.expectFile(QString());
        click(window->ButLoad);
        QCOMPARE(window->Grid->Rows(), 4);
    }

    // Only the filter and sequencer windows are built; the arp window never is. Quitting deletes
    // the built windows and writes a file for each of them, even the empty sequencer library,
    // which gets only its markers. No arp file is written.
    void quitWritesTheFilesOfWindowsBuilt()
    {
        TemplateLibraryWindow *filter = openWindow(Family::Filter);
        click(filter->ButAdd);
        TemplateLibraryWindow *sequencer = openWindow(Family::Sequencer);
        QVERIFY(sequencer->Grid->isHidden());
        AppSteps::runQuitWork();
        QVERIFY(!TemplateLibraryWindow::existing(Family::Filter));
        QVERIFY(!TemplateLibraryWindow::existing(Family::Sequencer));
        QCOMPARE(TestEnvironment::fileBytes(automaticFile("Zo6fltlib.ini")).size(), 13 + 1024 + 13);
        QCOMPARE(TestEnvironment::fileBytes(automaticFile("Ra2seqlib.ini")),
                 FileFormats::SeqTemplatesStart + FileFormats::SeqTemplatesEnd);
        QVERIFY(!QFile::exists(automaticFile("Zo6arplib.ini")));

        // The next run restores the list when the window is built.
        TemplateLibrary(Family::Filter).Temp_Reset();
        // Emptying the library and installing again stands in for a new run: the library stays
        // empty until its window is built, and building it reads the automatic file back.
        TemplateSetup::install();
        QCOMPARE(TemplateLibrary(Family::Filter).count(), 0);
        filter = openWindow(Family::Filter);
        QCOMPARE(filter->Grid->Rows(), 1);
        QVERIFY(filter->Grid->isVisible());
        QCOMPARE(filter->library().templateAt(0)->Data, EditBuffer->Data);
        QVERIFY(openWindow(Family::Sequencer)->Grid->isHidden());
    }

    void aFailedWriteAtQuitKeepsTheOldFileAndSaysSo()
    {
        // The automatic file starts out holding one record, so the window is built with 1 row and
        // ADD makes 2.
        const QByteArray old = FileFormats::FltTemplatesStart + BankPrograms[5][5]->Data +
                               FileFormats::FltTemplatesEnd;
        TestEnvironment::writeBytes(automaticFile("Zo6fltlib.ini"), old);
        TemplateLibraryWindow *window = openWindow(Family::Filter);
        QCOMPARE(window->Grid->Rows(), 1);
        click(window->ButAdd);
        bench->prompts.expectTell(QStringLiteral("could not be saved"));
        // Writes are made to fail, with the argument 100, across the quit work. The user must be
        // told "could not be saved" and the file must keep its old bytes. The value -1 is set
        // again before the file is read back, so later writes go through.
        WholeFile::failWritesAfter(100);
        AppSteps::runQuitWork();
        WholeFile::failWritesAfter(-1);
        QCOMPARE(TestEnvironment::fileBytes(automaticFile("Zo6fltlib.ini")), old);
    }

    void templateFileLoadedElsewhereShowsInAnOpenWindow()
    {
        TemplateLibraryWindow *window = openWindow(Family::Filter);
        // Loading through FileFormats directly, not through the window, still updates the open
        // window's grid and shows it.
        FileFormats::Load_Flt_Templates(FileFormats::FltTemplatesStart + BankPrograms[4][0]->Data +
                                             FileFormats::FltTemplatesEnd);
        QCOMPARE(window->Grid->Rows(), 1);
        QVERIFY(window->Grid->isVisible());
    }
};

ZV_WIDGET_TEST_MAIN(TemplatesWindowTest)
#include "tst_templates_window.moc"
