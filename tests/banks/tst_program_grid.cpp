/*
 * Checks a list grid's scroll and selection arithmetic on ListGridModel alone, then the
 * ProgramListGrid widget built on it through real mouse, key, paint and drag events. Most cases
 * start from bankList(), so their numbers share one geometry: 46-pixel rows in a 399-pixel view
 * holding 100 rows. Widget cases watch the grid's signals with QSignalSpy rather than its
 * internals. RecordingGrid replaces the drag loop with a list of started drag tags, so drags can
 * be checked without a live drag session.
 */
#include "banks/core/ListGridModel.h"
#include "banks/panels/ProgramListGrid.h"
#include "ui/DragData.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {

// A bank list as the main window shows it: 100 rows of 46 pixels in 399.
ListGridModel bankList()
{
    ListGridModel m;
    m.RowHeight = 46;
    m.setHeight(399);
    // 399 / 46 leaves 8 whole rows, ending at y 368, plus part of a ninth; this is why 8 visible
    // rows and 9 captioned rows both appear below.
    m.setRows(100);
    // Leaves Row at -1 and Value and TopIndex at 0, as selectionFromCode checks, so each case
    // starts unselected at the top.
    m.ResetTopIndex();
    return m;
}

// Records the program drags a grid would start instead of running one.
class RecordingGrid : public ProgramListGrid {
public:
    using ProgramListGrid::ProgramListGrid;
    // Tags of each drag runDrag was asked to start, in order.
    QStringList started;

protected:
    // Deletes the data after reading its tag, since no drag takes it over here.
    void runDrag(QMimeData *data) override
    {
        started << DragData::tag(data);
        delete data;
    }
};

void sendMove(QWidget *w, QPoint at, Qt::KeyboardModifiers modifiers)
{
    // Built by hand so the move carries the held left button in buttons() and the given modifiers;
    // the button field is NoButton because no button causes a move.
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(w, &move);
}

} // namespace

class ProgramGridTest : public QObject {
    Q_OBJECT

private slots:
    void scrollGeometry();
    void scrolling_data();
    void scrolling();
    void downArrowScrollRules();
    void shrinkingRowsKeepsStateInside();
    void selectionFromCode();
    void findColumn();
    void pressesOnRows();
    void contextAndDoubleClick();
    void captionsAskedForShownRows();
    void programDragsAndDrops();
    void keysMoveSelection();
    void templatePresetsShareTheClass();
};

void ProgramGridTest::scrollGeometry()
{
    ListGridModel m = bankList();
    QVERIFY(m.scrollVisible);
    QCOMPARE(m.Max, 93);
    QCOMPARE(m.visibleRows(), 8);
    // 160 is 46/93 of 325, the thumb top at Max, rounded down.
    m.SetPosition(46);
    QCOMPARE(m.CalculateTop(), 160);
    m.SetPosition(93);
    QCOMPARE(m.CalculateTop(), 325);

    // Rows that all fit show no bar.
    m.setRows(9);
    QVERIFY(m.scrollVisible);
    m.setRows(8);
    QVERIFY(!m.scrollVisible);
    QCOMPARE(m.Max, 7);

    // A window too small for the bar's arrows never puts the thumb above
    // the track.
    ListGridModel tiny = bankList();
    // With the view cut to 50 pixels, CalculateTop stays 0 and a thumb drag leaves Value at 40.
    tiny.setHeight(50);
    tiny.SetPosition(40);
    QCOMPARE(tiny.CalculateTop(), 0);
    tiny.thumbDrag(30);
    QCOMPARE(tiny.Value, 40);
}

void ProgramGridTest::scrolling_data()
{
    // A row holds a start position, an action, its argument (a y pixel for thumb and press, a
    // wheel delta otherwise) and the expected Value; the press rows show a 10-step page for both
    // arrows and the track, clamped to 0 and 93.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("arg");
    QTest::addColumn<int>("value");

    QTest::newRow("thumb drag to y 200") << 0 << "thumb" << 200 << 46;
    QTest::newRow("thumb drag past the end") << 0 << "thumb" << 5000 << 93;
    QTest::newRow("thumb drag above the track") << 50 << "thumb" << 0 << 0;
    QTest::newRow("top arrow") << 3 << "press" << 5 << 0;
    QTest::newRow("bottom arrow") << 3 << "press" << 390 << 13;
    QTest::newRow("track below thumb") << 3 << "press" << 300 << 13;
    QTest::newRow("track above thumb") << 46 << "press" << 100 << 36;
    QTest::newRow("track below near the end") << 90 << "press" << 380 << 93;
    QTest::newRow("wheel up over rows") << 5 << "wheelRows" << -120 << 4;
    QTest::newRow("wheel down over rows") << 5 << "wheelRows" << 120 << 6;
    // Over the bar the wheel sign works the other way from over the rows, so -120 moves 5 to 6.
    QTest::newRow("wheel up over bar") << 5 << "wheelBar" << -120 << 6;
    QTest::newRow("wheel down over bar") << 5 << "wheelBar" << 120 << 4;
    QTest::newRow("wheel at the top") << 0 << "wheelRows" << -120 << 0;
}

void ProgramGridTest::scrolling()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, arg);
    QFETCH(int, value);

    ListGridModel m = bankList();
    m.SetPosition(start);
    if (action == "thumb") {
        // The press lands 20 pixels into the thumb, below the 16-pixel offset also seen in
        // thumbRect, and must report a thumb hit; thumbDrag then follows the y from the row.
        QVERIFY(m.Scroll_MouseDown(16 + m.CalculateTop() + 20));
        m.thumbDrag(arg);
    } else if (action == "press") {
        // A press off the thumb returns false and takes its step at once.
        QVERIFY(!m.Scroll_MouseDown(arg));
    } else {
        m.wheel(action == "wheelBar", arg);
    }
    QCOMPARE(m.Value, value);
    // TopIndex must follow Value in every case, so the scroll position and the first shown row
    // stay equal.
    QCOMPARE(m.TopIndex, value);
}

void ProgramGridTest::downArrowScrollRules()
{
    ListGridModel m = bankList();
    // With nothing selected, the first down press selects row 0 without scrolling; seven more
    // reach row 7, the last whole row, still at Value 0, and the next press scrolls by one.
    QVERIFY(m.Increment(1));
    QCOMPARE(m.Row, 0);
    for (int i = 0; i < 7; ++i)
        QVERIFY(m.Increment(1));
    QCOMPARE(m.Row, 7);
    QCOMPARE(m.Value, 0);
    QVERIFY(m.Increment(1));
    QCOMPARE(m.Row, 8);
    QCOMPARE(m.Value, 1);

    // A scrolled bank list scrolls at every down press.
    m.wheel(false, 120);
    m.wheel(false, 120);
    m.wheel(false, 120);
    m.wheel(false, 120);
    QCOMPARE(m.Value, 5);
    // Row 6 lies inside the view of rows 5 to 12, yet the default rule still scrolls with the
    // step.
    m.Row = 6;
    QVERIFY(m.Increment(1));
    QCOMPARE(m.Row, 7);
    QCOMPARE(m.Value, 6);

    // A template list scrolls only when the row leaves the view.
    ListGridModel t = bankList();
    // Under RowBelowView, moving from row 6 to row 7 stays within rows 5 to 12, so Value stays 5.
    t.downScroll = ListGridModel::DownScroll::RowBelowView;
    t.SetPosition(5);
    t.Row = 6;
    QVERIFY(t.Increment(1));
    QCOMPARE(t.Value, 5);

    // Up on the first row does nothing; up above the view scrolls back.
    ListGridModel u = bankList();
    u.Row = 0;
    // Increment returns whether anything moved.
    QVERIFY(!u.Increment(-1));
    u.SetPosition(4);
    u.Row = 4;
    QVERIFY(u.Increment(-1));
    QCOMPARE(u.Value, 3);
}

void ProgramGridTest::shrinkingRowsKeepsStateInside()
{
    ListGridModel m = bankList();
    m.SetPosition(90);
    m.Row = 95;
    // Cutting to 5 rows pulls Row to the last row, 4, and scrolls back to 0, since five rows fit.
    m.setRows(5);
    QCOMPARE(m.Row, 4);
    QCOMPARE(m.TopIndex, 0);
    QCOMPARE(m.Value, 0);
    QVERIFY(!m.Increment(1));
    // A y below the last row maps to that row.
    QCOMPARE(m.get_Row(300), 4);

    // With no rows the selection is -1, every y maps to -1 and nothing can move.
    m.setRows(0);
    QCOMPARE(m.Row, -1);
    QCOMPARE(m.get_Row(10), -1);
    QVERIFY(!m.Increment(1));

    ListGridModel s = bankList();
    s.SetPosition(93);
    // Twenty rows lower Max, and a position beyond it is pulled down to the new Max.
    s.setRows(20);
    QCOMPARE(s.TopIndex, s.Max);
    QCOMPARE(s.Value, s.TopIndex);
}

void ProgramGridTest::selectionFromCode()
{
    ListGridModel m = bankList();
    // ListIndex clamps into 0..99 without scrolling to the row, so Value stays 0; a negative index
    // clears the selection.
    m.ListIndex(150);
    QCOMPARE(m.Row, 99);
    QCOMPARE(m.Value, 0);
    m.ListIndex(-5);
    QCOMPARE(m.Row, -1);
    m.SetPosition(20);
    m.Row = 30;
    m.ResetTopIndex();
    QCOMPARE(m.Row, -1);
    QCOMPARE(m.Value, 0);
    QCOMPARE(m.TopIndex, 0);
    // SetPosition reports false when the position asked for is already the current one.
    QVERIFY(!m.SetPosition(0));
}

void ProgramGridTest::findColumn()
{
    // Column edges fall at the running sums 40, 180, 320, 340 and 360, so 39 and 179 are the last
    // pixels of columns 0 and 1; an x past them all gives 4, the third argument.
    const std::array<int, 6> widths{40, 140, 140, 20, 20, 0};
    QCOMPARE(find_column(39, widths, 4), 0);
    QCOMPARE(find_column(179, widths, 4), 1);
    QCOMPARE(find_column(200, widths, 4), 2);
    QCOMPARE(find_column(330, widths, 4), 3);
    QCOMPARE(find_column(900, widths, 4), 4);
}

void ProgramGridTest::pressesOnRows()
{
    // Style 0 has the 46-pixel rows seen in bankList's numbers, as templatePresetsShareTheClass
    // checks.
    ProgramListGrid grid(0);
    grid.resize(260, 399);
    QSignalSpy changed(&grid, &ProgramListGrid::ValueChanged);
    QSignalSpy pop(&grid, &ProgramListGrid::Pop);

    // y 148 lies in row 3, which spans 138 to 183.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(100, 3 * 46 + 10));
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(changed.count(), 1);

    // The category hot zone: right of x 150 and more than 30 pixels down.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(151, 2 * 46 + 31));
    // The hot-zone press sends Pop with the row and pointer position and leaves the selection on
    // row 3.
    QCOMPARE(pop.count(), 1);
    QCOMPARE(pop.first(), (QList<QVariant>{2, 2, 151, 2 * 46 + 31}));
    QCOMPARE(grid.Row(), 3);
    // x 150, and an offset of exactly 30, sit just outside the zone and select normally.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(150, 2 * 46 + 31));
    QCOMPARE(grid.Row(), 2);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(151, 1 * 46 + 30));
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(pop.count(), 1);

    // A click on the selected row reports it again.
    changed.clear();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(20, 46 + 5));
    QCOMPARE(changed.count(), 1);

    // Below the last row of a short list stands for the last row.
    grid.setRows(3);
    // y 380 is below the three rows, which end at y 138.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(20, 380));
    QCOMPARE(grid.Row(), 2);
    // The bar zone of a list that fits does nothing.
    changed.clear();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(250, 100));
    QCOMPARE(changed.count(), 0);
}

void ProgramGridTest::contextAndDoubleClick()
{
    ProgramListGrid bank(0);
    bank.resize(260, 399);
    QSignalSpy menu(&bank, &ProgramListGrid::Pop_Menu);
    // On the bank list a right click opens the menu but leaves the selection at -1; the compact
    // style 1 selects the row under the pointer instead.
    QTest::mouseClick(&bank, Qt::RightButton, {}, QPoint(200, 10));
    QCOMPARE(menu.count(), 1);
    QCOMPARE(menu.first().at(1).toInt(), 2);
    QCOMPARE(bank.Row(), -1);

    ProgramListGrid compact(1);
    compact.resize(200, 300);
    QTest::mouseClick(&compact, Qt::RightButton, {}, QPoint(20, 30));
    QCOMPARE(compact.Row(), 1);

    QSignalSpy changed(&bank, &ProgramListGrid::ValueChanged);
    QSignalSpy doubled(&bank, &ProgramListGrid::mouse_DoubleClick);
    // The click selects row 0 once; the double click that follows adds mouse_DoubleClick without a
    // second ValueChanged.
    QTest::mouseClick(&bank, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseDClick(&bank, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bank.Row(), 0);
}

void ProgramGridTest::captionsAskedForShownRows()
{
    ProgramListGrid grid(0);
    grid.resize(260, 399);
    QSet<int> rows;
    // The callback is asked per row and column, so the set records which rows were painted.
    grid.setCaptions([&](int row, int column) {
        rows.insert(row);
        return QStringLiteral("%1/%2").arg(row).arg(column);
    });
    // grab() paints off screen, asking for the whole rows 0 to 7 and row 8, which is cut off at y
    // 399.
    grid.grab();
    QCOMPARE(rows, (QSet<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(grid.scrollVisible());
    QCOMPARE(grid.Max(), 93);
    grid.SetPosition(46);
    // The widget draws its thumb where the model puts it, offset by the same 16 pixels the model
    // tests press with.
    QCOMPARE(grid.thumbRect().top(), 16 + 160);
}

void ProgramGridTest::programDragsAndDrops()
{
    RecordingGrid from(0);
    // index is the first argument of the exchange signals and names the grid.
    from.index = 0;
    from.resize(260, 399);
    QSignalSpy first(&from, &ProgramListGrid::exchangeSourceA);

    // A plain click names the selected slot at the release.
    QTest::mouseClick(&from, Qt::LeftButton, {}, QPoint(20, 4 * 46 + 5));
    QCOMPARE(first.count(), 1);
    QCOMPARE(first.last(), (QList<QVariant>{0, 4}));

    // With Shift the first move starts one program drag and names the slot.
    first.clear();
    QTest::mousePress(&from, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 5 * 46 + 5));
    // Two Shift moves still start only one drag, whose tag is "Program".
    sendMove(&from, QPoint(30, 5 * 46 + 20), Qt::ShiftModifier);
    sendMove(&from, QPoint(40, 5 * 46 + 30), Qt::ShiftModifier);
    QTest::mouseRelease(&from, Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 5 * 46 + 30));
    QCOMPARE(from.started, QStringList{"Program"});
    QCOMPARE(first.count(), 1);
    QCOMPARE(first.last(), (QList<QVariant>{0, 5}));

    ProgramListGrid to(0);
    to.index = 3;
    to.resize(260, 399);
    QVERIFY(to.acceptDrops());
    QSignalSpy second(&to, &ProgramListGrid::exchangeSourceB);
    QSignalSpy dropped(&to, &ProgramListGrid::exchangeDropped);

    QMimeData program;
    program.setData(DragData::MimeType, "Program");
    const QPoint at(20, 100);
    // One QMimeData serves enter, move and drop; the enter must be accepted, or Qt sends the
    // widget no further drag events.
    QDragEnterEvent enter(at, Qt::MoveAction, &program, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&to, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent over(at, Qt::MoveAction, &program, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&to, &over);
    QCOMPARE(second.count(), 1);
    QDropEvent drop(QPointF(at), Qt::MoveAction, &program, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&to, &drop);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(second.last(), (QList<QVariant>{3, to.get_Row(at.y())}));

    // Plain text, a file or another source's tag is not a program.
    for (QMimeData *other : {new QMimeData, new QMimeData, DragData::make("Bank Preset")}) {
        other->setText("Program");
        QDropEvent foreign(QPointF(at), Qt::CopyAction, other, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&to, &foreign);
        delete other;
    }
    QCOMPARE(dropped.count(), 1);

    ProgramListGrid compact(1);
    QVERIFY(!compact.acceptDrops());
}

void ProgramGridTest::keysMoveSelection()
{
    ProgramListGrid grid(0);
    grid.resize(260, 399);
    QSignalSpy changed(&grid, &ProgramListGrid::ValueChanged);
    // Down with nothing selected picks row 0; Up on row 0 changes nothing, so the count stays 1.
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 0);
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(changed.count(), 1);
    // Right moves like Down: eight presses from row 0 reach row 8 and scroll by one.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(grid.Row(), 8);
    QCOMPARE(grid.Value(), 1);

    // A key the grid does not use is left unaccepted, so Qt passes it on to the parent widget.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(&grid, &other);
    QVERIFY(!other.isAccepted());
}

void ProgramGridTest::templatePresetsShareTheClass()
{
    // seqTemplates() builds the same class with drops off and the RowBelowView scroll rule.
    ProgramListGrid seq(GridSettings::seqTemplates());
    seq.resize(321, 244);
    seq.setRows(12);
    QVERIFY(!seq.acceptDrops());
    QCOMPARE(seq.model().downScroll, ListGridModel::DownScroll::RowBelowView);
    QSignalSpy changed(&seq, &ProgramListGrid::ValueChanged);
    // A double click on a template list is two selections.
    QTest::mouseClick(&seq, Qt::LeftButton, {}, QPoint(20, 50));
    QTest::mouseDClick(&seq, Qt::LeftButton, {}, QPoint(20, 50));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(seq.Row(), 1);
    // arpTemplates dims column 3; seqTemplates does not.
    QVERIFY(GridSettings::arpTemplates().dimmedColumns[3]);
    QVERIFY(!GridSettings::seqTemplates().dimmedColumns[3]);

    // A style without a preset keeps the looks it had.
    ProgramListGrid grid(0);
    // A style number with no preset changes only the style; the row height stays 46.
    grid.Set_Style(2);
    QCOMPARE(grid.Style(), 2);
    QCOMPARE(grid.settings().RowHeight, 46);
}

// Creates the application and runs each private slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ProgramGridTest)
#include "tst_program_grid.moc"
