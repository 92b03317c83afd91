/*
 * Exercises the sound generator's windows through real widgets: the parameter chooser menu, the
 * panel of parameters to exclude from generation, the add-to-library window, the panel's write
 * button and the morph graph. initTestCase sets up shared state once for every test: hooks
 * installed, parameter table loaded, one shared edit buffer, and category titles "Cat N" with
 * category 4 left untitled. cleanup deletes any add-to-library window a test left open, so each
 * test starts without one. Menus shown during a test are answered by an ExpectedPrompts double
 * whose chooser records the offered rows and picks one by its text.
 */
#include "app/core/SharedState.h"
#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "controls/ScrollBars.h"
#include "core/CoreHooks.h"
#include "files/core/FileEvents.h"
#include "files/core/ProgramLibrary.h"
#include "generator/core/MorphStepStore.h"
#include "model/ParameterTable.h"
#include "programs/WriteProgramDialog.h"
#include "soundtools/AddToLibraryWindow.h"
#include "soundtools/ExcludedParametersList.h"
#include "soundtools/GeneratorMenus.h"
#include "soundtools/MorphGraph.h"
#include "support/ExpectedPrompts.h"
#include "support/WidgetTestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <memory>

namespace {

// The action of the menu or one of its submenus with that text.
QAction *findAction(QMenu &menu, const QString &text)
{
    // Searches depth first. An action that opens a submenu is never matched itself, only the
    // actions inside it, so a submenu title cannot be chosen. Returns nullptr when no leaf has the
    // text.
    for (QAction *action : menu.actions()) {
        if (action->menu()) {
            if (QAction *inner = findAction(*action->menu(), text))
                return inner;
        } else if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

void clickButton(PanelButton *button)
{
    // Clicks at a fixed point near the top-left corner, so the button only needs to be larger than
    // 5 by 5 pixels.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
}

QList<int> tickedRows(const ExcludedParametersList &panel)
{
    QList<int> rows;
    // Covers rows 0 through GenPar_Count inclusive. A row whose box and flag are both set gives
    // its own number. A mismatch gives -1 - row, so row 0 gives -1 and row 5 gives -6, and even
    // row 0 cannot be mistaken for a match.
    for (int row = 0; row <= panel.GEN_OBJ.GenPar_Count; ++row) {
        // A check box that disagrees with its flag shows up as a negative row.
        if (panel.isRowTicked(row) != panel.GEN_OBJ.isExcluded(row))
            rows.append(-1 - row);
        else if (panel.isRowTicked(row))
            rows.append(row);
    }
    return rows;
}

}

class GeneratorWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CoreHooks::install();
        ParameterTable::Load_Parameters();
        // Every test shares this one edit buffer; addToLibAddsTheTrimmedNamedCopy overwrites its
        // data, name and category before using it.
        SharedState::EditBuffer = std::make_shared<Program>();
        for (int category = 0; category < ProgramLibrary::ShownCategoryCount; ++category)
            ProgramLibrary::CategoryTitles[category] = QStringLiteral("Cat %1").arg(category);
        // Leaves category 4 without a title, so the library has one unnamed category among the
        // named ones.
        ProgramLibrary::CategoryTitles[4].clear();
    }

    void cleanup()
    {
        // Only one add-to-library window exists at a time. Deleting it here keeps a window left
        // open by a failed test from reaching the next test, including cancelAddsNothing, which
        // opens its own through instance().
        if (AddToLibraryWindow *window = AddToLibraryWindow::current())
            delete window;
    }

    void chooser_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("result");
        QTest::newRow("none") << "NONE" << -1;
        // An empty choice makes the chooser return nullptr, which dismisses the menu. The expected
        // result for a dismissal is 10000, while the NONE row gives -1, so the two outcomes stay
        // distinct.
        QTest::newRow("dismissed") << "" << 10000;
        QTest::newRow("distortion") << "Distortion Amount" << 48;
        QTest::newRow("unison mode") << "Unison Mode" << 86;
    }

    void chooser()
    {
        QFETCH(QString, choice);
        QFETCH(int, result);
        SoundGenerator engine;
        QStringList topLevel;
        ExpectedPrompts prompts;
        // The chooser runs while Pad_Pop shows its menu. It records only the top-level texts,
        // submenu titles included, and then picks the leaf through findAction across the submenus.
        prompts.chooseFromMenu([&](QMenu &menu) -> QAction * {
            for (QAction *action : menu.actions())
                topLevel.append(action->text());
            return choice.isEmpty() ? nullptr : findAction(menu, choice);
        });
        // The menu is shown and answered inside this call, so topLevel is already filled when the
        // size checks below run.
        QCOMPARE(GeneratorMenus::Pad_Pop(engine, 0, 0), result);
        QCOMPARE(topLevel.size(), 19);
        QCOMPARE(topLevel.first(), QStringLiteral("NONE"));
        QCOMPARE(topLevel.at(1), QStringLiteral("OSCILLATOR 1"));
        QCOMPARE(topLevel.at(10), QStringLiteral("DISTORTION"));
        QCOMPARE(topLevel.last(), QStringLiteral("UNISON"));
    }

    void freshPanelListsEveryRowUnticked()
    {
        ExcludedParametersList panel;
        // One grid row for each parameter number from 0 to 106. Column 0 holds the number padded
        // to three digits, column 1 the check box and column 2 the name.
        QCOMPARE(panel.PPGrid->rowCount(), 107);
        QCOMPARE(panel.PPGrid->item(0, 0)->text(), QStringLiteral("000"));
        QCOMPARE(panel.PPGrid->item(106, 0)->text(), QStringLiteral("106"));
        QCOMPARE(panel.PPGrid->item(15, 2)->text(), QStringLiteral("Env VCA  amount"));
        QVERIFY(tickedRows(panel).isEmpty());
        // EXCLF is keyed by group number, not by position: it holds 19 boxes yet has an entry
        // under key 100.
        QCOMPARE(panel.EXCLF.size(), 19);
        QCOMPARE(panel.EXCLF[7]->Caption, QStringLiteral("LOW FREQUENCY OSC"));
        QCOMPARE(panel.EXCLF[10]->Caption, QStringLiteral("DISTORTION"));
        QCOMPARE(panel.EXCLF[100]->Caption, QStringLiteral("PROGRAM NAME"));
    }

    void groupBoxTicksItsGroupWithOneChange()
    {
        ExcludedParametersList panel;
        panel.show();
        QSignalSpy changed(&panel, &ExcludedParametersList::Changed);
        // One click on box 3 ticks five rows, 21 to 25, but Changed is emitted only once.
        QTest::mouseClick(panel.EXCLF[3], Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(tickedRows(panel), QList<int>({21, 22, 23, 24, 25}));
        // The state of each box is kept as a byte in GF_BUTSET, indexed by the box's key.
        QCOMPARE(int(panel.GEN_OBJ.GF_BUTSET[3]), 1);

        // A row ticked by hand goes with its box when the box is turned off.
        QTest::mouseClick(panel.EXCLF[0], Qt::LeftButton, {}, QPoint(3, 3));
        // Box 0 is turned on and adds rows 0, 3, 5 and 7 to 10. Turning box 3 off then clears rows
        // 21 to 25 and leaves box 0's rows. Three clicks give three Changed signals.
        QTest::mouseClick(panel.EXCLF[3], Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(changed.size(), 3);
        QCOMPARE(tickedRows(panel), QList<int>({0, 3, 5, 7, 8, 9, 10}));
    }

    void rowClicksChangeOnce_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("number") << 0;
        QTest::newRow("check box") << 1;
        QTest::newRow("name") << 2;
    }

    void rowClicksChangeOnce()
    {
        QFETCH(int, column);
        ExcludedParametersList panel;
        panel.show();
        QSignalSpy changed(&panel, &ExcludedParametersList::Changed);
        // visualRect returns viewport coordinates, which is why the clicks below go to the
        // viewport and not to the table widget.
        const QRect cell = panel.PPGrid->visualRect(panel.PPGrid->model()->index(2, column));
        // The check box sits at the cell's left; a click on the text of the other columns.
        const QPoint at = column == 1 ? QPoint(cell.left() + 9, cell.center().y()) : cell.center();
        QTest::mouseClick(panel.PPGrid->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(tickedRows(panel), QList<int>({2}));
        // A second click at the same point unticks the row, whichever column is clicked.
        QTest::mouseClick(panel.PPGrid->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(changed.size(), 2);
        QVERIFY(tickedRows(panel).isEmpty());
    }

    void resetAllClearsEverythingWithOneChange()
    {
        ExcludedParametersList panel;
        panel.show();
        QTest::mouseClick(panel.EXCLF[100], Qt::LeftButton, {}, QPoint(3, 3));
        // Sets a row's flag directly on the generator, behind the panel's back. LoadPref then
        // brings the grid in line, giving 21 ticked rows: box 100's group together with row 1.
        panel.GEN_OBJ.set_ParFilter(1, true);
        panel.LoadPref();
        QCOMPARE(tickedRows(panel).size(), 21);
        QSignalSpy changed(&panel, &ExcludedParametersList::Changed);
        clickButton(panel.ResetBut);
        QCOMPARE(changed.size(), 1);
        QVERIFY(tickedRows(panel).isEmpty());
        // Reset zeroes every one of the 1000 bytes in both arrays, not only the bytes that were
        // set.
        QCOMPARE(panel.GEN_OBJ.GF_BUTSET, QByteArray(1000, '\0'));
        QCOMPARE(panel.GEN_OBJ.GF_FILTER, QByteArray(1000, '\0'));
        for (const TransparentLedCheckBox *box : panel.EXCLF)
            QVERIFY(!box->Value);
    }

    void loadPrefShowsTheStateWithoutChange()
    {
        ExcludedParametersList panel;
        QSignalSpy changed(&panel, &ExcludedParametersList::Changed);
        // The settings block holds one filter byte per row first and then the box states from
        // offset 1000. So bytes 48 and 90 tick those rows, and byte 1010 turns box 10 on.
        QByteArray block = panel.GEN_OBJ.settingsBlock();
        block[48] = 1;
        block[90] = 1;
        block[1000 + 10] = 1;
        QVERIFY(panel.GEN_OBJ.loadSettings(block));
        // LoadPref updates the widgets without emitting Changed, which the zero count checks.
        panel.LoadPref();
        QCOMPARE(changed.size(), 0);
        QCOMPARE(tickedRows(panel), QList<int>({48, 90}));
        QVERIFY(panel.EXCLF[10]->Value);
        QVERIFY(!panel.EXCLF[0]->Value);
    }

    void resizing_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("panelHeight");
        QTest::addColumn<int>("gridHeight");
        // A height of 9 is replaced by 555, while 60 is kept as it is. In both cases the grid
        // stays at 288. Only at 620 does the grid grow, to 553, which is 67 pixels less than the
        // panel.
        QTest::newRow("too small") << 9 << 555 << 288;
        QTest::newRow("no room for the grid") << 60 << 60 << 288;
        QTest::newRow("tall") << 620 << 620 << 553;
    }

    void resizing()
    {
        QFETCH(int, height);
        QFETCH(int, panelHeight);
        QFETCH(int, gridHeight);
        ExcludedParametersList panel;
        panel.ResizeMe(height);
        QCOMPARE(panel.height(), panelHeight);
        QCOMPARE(panel.PPGrid->height(), gridHeight);
        // LS must follow the grid's height in all three cases.
        QCOMPARE(panel.LS->height(), gridHeight);
    }

    void addToLibAddsTheTrimmedNamedCopy()
    {
        ExcludedParametersList panel;
        panel.show();
        // Zeroes the edit buffer, then gives it a name with two leading blanks and category byte
        // 40.
        SharedState::EditBuffer->SetData(QByteArray(Program::Size, '\0'));
        SharedState::EditBuffer->SetNameA(QStringLiteral("  Warm Pad"));
        SharedState::EditBuffer->setByte(Program::CategoryByte, 40);
        // The add button opens the single add-to-library window with a copy of the edit buffer
        // taken at this moment.
        clickButton(panel.BUT_ADD);
        AddToLibraryWindow *window = AddToLibraryWindow::current();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->EText->text(), QStringLiteral("Warm Pad"));
        // The window starts on category 0 here, even though the buffer's category byte is 40.
        QCOMPARE(window->categX, 0);
        QCOMPARE(window->Categ->text(), QStringLiteral("Cat 0"));
        // Later edits of the edit buffer do not reach the copy.
        SharedState::EditBuffer->setByte(0, 77);

        QStringList offered;
        ExpectedPrompts prompts;
        prompts.chooseFromMenu([&](QMenu &menu) -> QAction * {
            for (QAction *action : menu.actions())
                offered.append(action->text());
            return findAction(menu, QStringLiteral("Cat 12"));
        });
        QTest::mouseClick(window->Categ, Qt::LeftButton);
        // The category menu offers 25 rows.
        QCOMPARE(offered.size(), 25);
        QVERIFY(!offered.contains(QStringLiteral("Cat 4")));
        QCOMPARE(window->Categ->text(), QStringLiteral("Cat 12"));

        const int before = ProgramLibrary::LibraryCounts[12];
        QSignalSpy shown(&FileEvents::instance(), &FileEvents::libraryCategoryShown);
        // The accented letter and the tab are each replaced by '?', and the name is cut to 20
        // characters, giving "Br?ss?longer than tw".
        window->EText->setText(QStringLiteral("Br\u00e9ss\tlonger than twenty"));
        // Confirming adds the copy at the end of category 12, shows that category and signals it.
        // The window goes away only later, which is why its absence is polled with QTRY.
        window->PushButton2->click();
        QCOMPARE(ProgramLibrary::LibraryCounts[12], before + 1);
        const Program &added = *ProgramLibrary::LibraryPrograms[12][before];
        QCOMPARE(added.Name(), QStringLiteral("Br?ss?longer than tw"));
        QCOMPARE(added.byteAt(Program::CategoryByte), 12);
        // Byte 0 is still 0 although the edit buffer was changed to 77 after the window opened, so
        // the stored program is the copy.
        QCOMPARE(added.byteAt(0), 0);
        QCOMPARE(ProgramLibrary::ShownCategory, 12);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last().at(0).toInt(), 12);
        QTRY_VERIFY(!AddToLibraryWindow::current());
    }

    void addToLibNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Names are padded with blanks to 20 characters, so "Bass  " with its two blanks becomes
        // "Bass" followed by 16 blanks.
        QTest::newRow("empty") << "" << QString(20, QLatin1Char(' '));
        QTest::newRow("trailing blanks kept") << "Bass  " << "Bass                ";
        QTest::newRow("cut at 20") << "abcdefghijklmnopqrstuvwxyz" << "abcdefghijklmnopqrst";
        // The literal is split after \x01 because otherwise the 'b' would be read as part of the
        // hex escape. The control character is stored as '?'.
        QTest::newRow("control character") << "a\x01" "b" << "a?b                 ";
    }

    void addToLibNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Program program;
        program.SetData(QByteArray(Program::Size, '\0'));
        program.SetNameA(AddToLibraryWindow::libraryName(typed));
        QCOMPARE(program.Name(), stored);
    }

    void cancelAddsNothing()
    {
        // Copies every category's count, so the compare below catches an addition to any category,
        // not only one.
        const auto sizes = ProgramLibrary::LibraryCounts;
        AddToLibraryWindow::instance()->AddToLib(*SharedState::EditBuffer);
        // PushButton1 closes the window without adding anything.
        AddToLibraryWindow::current()->PushButton1->click();
        QTRY_VERIFY(!AddToLibraryWindow::current());
        QCOMPARE(ProgramLibrary::LibraryCounts, sizes);
    }

    void writeOpensTheWriteWindow()
    {
        ExcludedParametersList panel;
        panel.show();
        QVERIFY(!WriteProgramDialog::current());
        clickButton(panel.BUT_WRITE);
        QVERIFY(WriteProgramDialog::current());
        QVERIFY(WriteProgramDialog::current()->isVisible());
        // Deleted here, because cleanup removes only the add-to-library window and the next test
        // expects no write dialog.
        delete WriteProgramDialog::current();
    }

    void morphGraphDrawsOnlyWithTwoRows()
    {
        SoundGenerator engine;
        MorphGraph graph(engine);
        // The graph is placed at (10, 10) with a width of 607. The pixel checks below rely on
        // this: (10, 10) is inside the graph and (5, 5) is outside it.
        graph.mh_InitializeMe(10, 10, 607, 130);
        QCOMPARE(graph.mh_Kolory.size(), 257);
        QCOMPARE(graph.mh_Kolory[100], qRgb(200, 200, 56));
        QCOMPARE(graph.mh_Kolory[10], qRgb(0x20, 0xB7, 0xFF));
        // The two programs differ in every byte, 0 against 100, so the morph has a span for every
        // parameter.
        engine.MOM_D12.SetData(QByteArray(Program::Size, '\0'));
        engine.DAD_D12.SetData(QByteArray(Program::Size, char(100)));
        engine.Morph_Function();

        QImage surface(640, 160, QImage::Format_RGB32);
        surface.fill(Qt::magenta);
        const QImage untouched = surface;
        // With every parameter excluded, drawing leaves the surface exactly as it was filled.
        for (int row = 1; row <= engine.GenPar_Count; ++row)
            engine.set_ParFilter(row, true);
        {
            // The painter is scoped to a block so that it ends before the image is compared.
            QPainter g(&surface);
            graph.mh_SetGraph(g, 50);
        }
        QCOMPARE(surface, untouched);

        // Letting parameter 1 back in is enough for the graph to draw.
        engine.set_ParFilter(1, false);
        {
            QPainter g(&surface);
            graph.mh_SetGraph(g, 50);
        }
        QCOMPARE(engine.mh_Spacer, 607.0f);
        QVERIFY(surface.pixel(10, 10) != untouched.pixel(10, 10));
        QCOMPARE(surface.pixel(5, 5), untouched.pixel(5, 5));
    }
};

ZV_WIDGET_TEST_MAIN(GeneratorWindowsTest)
#include "tst_soundtools_window.moc"
