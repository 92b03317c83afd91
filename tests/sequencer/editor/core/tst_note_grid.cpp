/*
 * Checks NoteGrid's scroll limits and its pixel-to-cell hit tests, the cells NoteCells draws for a
 * tied note, the colour it picks for a track and velocity, and where EditorLayout places its parts
 * for a container size. gridOf builds a bare grid of a given surface size and scroll position,
 * with no editor around it. writeTiedNote puts one three-step note on track 0 through a
 * SequencerTestState, which each test that reads the sequence makes for itself. Steps are 30
 * pixels wide and pitch rows 10 pixels high, with pitch 127 on the top row, as the hit-test rows
 * show.
 */
#include "app/core/SharedState.h"
#include "sequencer/editor/core/EditorLayout.h"
#include "sequencer/editor/core/NoteGrid.h"
#include "sequencer/model/StepSequence.h"
#include "support/SequencerTestState.h"

#include <QTest>

namespace {
int note(int track, int step) { return 128 + 128 * track + step; }
int vel(int track, int step) { return 192 + 128 * track + step; }

NoteGrid gridOf(int width, int height, int left = 0, int top = 0)
{
    NoteGrid grid;
    grid.Width = width;
    grid.Height = height;
    grid.pLeft = left;
    grid.pTop = top;
    return grid;
}

// Track 0, 16 steps; pitch 60 on step 3 tied over 4 and 5, velocity 100.
void writeTiedNote(SequencerTestState &state, int velocity = 100)
{
    state.setLastStep(15);
    state.setByte(note(0, 3), 60);
    state.setByte(note(0, 4), 60 + 128);
    state.setByte(note(0, 5), 60 + 128);
    // The velocity byte carries bit 128 on top of the velocity, yet the cells report the velocity
    // alone, as aTiedNoteIsOneBar checks.
    state.setByte(vel(0, 3), velocity + 128);
}
}

class NoteGridTest : public QObject {
    Q_OBJECT

private slots:
    void scrollingClampsToTheLimits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("pLeft");
        QTest::addColumn<int>("pTop");
        QTest::addColumn<int>("maxHor");
        QTest::addColumn<int>("maxVer");
        // The expected limits match 64 - width / 30 and 128 - height / 10 in whole numbers: 684 /
        // 30 is 22, which gives 42, and 325 / 10 is 32, which gives 96.
        QTest::newRow("beyond both limits") << QSize(684, 325) << 50 << 100 << 42 << 96 << 42 << 96;
        // Negative positions are raised to 0.
        QTest::newRow("negative") << QSize(684, 325) << -3 << -1 << 0 << 0 << 42 << 96;
        QTest::newRow("within") << QSize(700, 331) << 10 << 20 << 10 << 20 << 41 << 95;
        QTest::newRow("at the limits") << QSize(700, 331) << 41 << 95 << 41 << 95 << 41 << 95;
        // A surface wider than the whole grid cannot scroll.
        QTest::newRow("wider than 64 steps") << QSize(3104, 1300) << 5 << 5 << 0 << 0 << -39 << -2;
    }

    void scrollingClampsToTheLimits()
    {
        QFETCH(QSize, size);
        QFETCH(int, left);
        QFETCH(int, top);
        NoteGrid grid = gridOf(size.width(), size.height());
        // setLeft and setTOP hold the position between 0 and the limit; with a negative limit the
        // position stays at 0.
        grid.setLeft(left);
        grid.setTOP(top);
        QTEST(grid.pLeft, "pLeft");
        QTEST(grid.pTop, "pTop");
        QTEST(grid.Max_HOR(), "maxHor");
        QTEST(grid.Max_VER(), "maxVer");
    }

    void hitTestsFindStepAndNote_data()
    {
        QTest::addColumn<int>("pLeft");
        QTest::addColumn<int>("pTop");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("noteNumber");
        QTest::newRow("origin") << 0 << 0 << QPoint(0, 0) << 0 << 127;
        QTest::newRow("last pixel of a cell") << 0 << 0 << QPoint(29, 9) << 0 << 127;
        QTest::newRow("next cell") << 0 << 0 << QPoint(30, 10) << 1 << 126;
        QTest::newRow("pitch 60 row") << 0 << 0 << QPoint(95, 675) << 3 << 60;
        // The expected step is pLeft + x / 30 and the expected pitch is 127 - (pTop + y / 10): 10
        // + 95 / 30 = 13 and 127 - (40 + 0) = 87.
        QTest::newRow("scrolled") << 10 << 40 << QPoint(95, 5) << 13 << 87;
        // 42 + 900 / 30 = 72 is held at the last step 63, and in the next row 127 - (96 + 40) is
        // held at 0.
        QTest::newRow("step held at 63") << 42 << 0 << QPoint(900, 0) << 63 << 127;
        QTest::newRow("note held at 0") << 0 << 96 << QPoint(0, 400) << 0 << 0;
        // Division drops the fraction towards zero, also left of the surface.
        QTest::newRow("just left of the surface") << 5 << 0 << QPoint(-29, 0) << 5 << 127;
    }

    void hitTestsFindStepAndNote()
    {
        QFETCH(int, pLeft);
        QFETCH(int, pTop);
        QFETCH(QPoint, point);
        const NoteGrid grid = gridOf(684, 325, pLeft, pTop);
        QTEST(grid.getCol(point.x()), "step");
        QTEST(grid.getRow(point.y()), "noteNumber");
    }

    void trackColoursFollowTheVelocity_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<int>("velocity");
        QTest::addColumn<uint>("colour");
        QTest::newRow("current 100") << true << 100 << uint(0xE40E37);
        QTest::newRow("other 100") << false << 100 << uint(0x0E0EE4);
        QTest::newRow("current 127") << true << 127 << uint(0xFF0001);
        QTest::newRow("other 127") << false << 127 << uint(0x0000FF);
        QTest::newRow("current 1") << true << 1 << uint(0x813FFD);
        QTest::newRow("other 1") << false << 1 << uint(0x3F3F81);
    }

    void trackColoursFollowTheVelocity()
    {
        QFETCH(bool, current);
        QFETCH(int, velocity);
        // For the same velocity, the current track and the other tracks get different colours, and
        // the colour also changes with the velocity.
        QTEST(uint(NoteCells::Track_Color(current, velocity)), "colour");
    }

    void aTiedNoteIsOneBar()
    {
        SequencerTestState state;
        writeTiedNote(state);
        const NoteGrid grid = gridOf(824, 433);
        const StepSequence &seq = *SharedState::EditSequence;
        // Pitch 60's row spans y 670 to 679, and each bar spans 672 to 678; the first cell starts
        // 2 pixels into step 3, at x 92, while each tied cell starts one pixel before its column,
        // at 119 and 149, so the three bars meet.
        const QList<QRect> expected {QRect(QPoint(92, 672), QPoint(118, 678)), QRect(QPoint(119, 672), QPoint(148, 678)),
                                     QRect(QPoint(149, 672), QPoint(178, 678))};
        for (int i = 0; i < 3; ++i) {
            const std::optional<NoteCell> cell = NoteCells::cellAt(seq, 0, grid, 0, 3 + i);
            QVERIFY(cell);
            QCOMPARE(cell->rect, expected[i]);
            QCOMPARE(cell->velocity, 100);
        }
        // Steps 2 and 6 lie outside the note and have no cell.
        QVERIFY(!NoteCells::cellAt(seq, 0, grid, 0, 2));
        QVERIFY(!NoteCells::cellAt(seq, 0, grid, 0, 6));
    }

    void hiddenCells_data()
    {
        QTest::addColumn<int>("lastStep");
        QTest::addColumn<int>("velocity");
        QTest::addColumn<int>("pTop");
        QTest::addColumn<int>("pLeft");
        QTest::addColumn<QList<int>>("shownSteps");
        QTest::newRow("all shown") << 15 << 100 << 0 << 0 << QList<int> {3, 4, 5};
        // Steps after the last step are not drawn, even when tied.
        QTest::newRow("cut at the last step") << 4 << 100 << 0 << 0 << QList<int> {3, 4};
        // With velocity 0 on the first step, the whole note is hidden, its tied steps included.
        QTest::newRow("first step silent") << 15 << 0 << 0 << 0 << QList<int> {};
        // pTop 67 puts pitch 127 - 67 = 60 on the top row; at 68 the note has scrolled off.
        QTest::newRow("top row is the note") << 15 << 100 << 67 << 0 << QList<int> {3, 4, 5};
        QTest::newRow("scrolled off the top") << 15 << 100 << 68 << 0 << QList<int> {};
        // The first step lies one column left of the view and is still drawn.
        QTest::newRow("left of the view") << 15 << 100 << 0 << 4 << QList<int> {3, 4, 5};
        QTest::newRow("two columns left") << 15 << 100 << 0 << 5 << QList<int> {4, 5};
    }

    void hiddenCells()
    {
        QFETCH(int, lastStep);
        QFETCH(int, velocity);
        QFETCH(QList<int>, shownSteps);
        SequencerTestState state;
        writeTiedNote(state, velocity);
        // The last step is set after writeTiedNote, which sets it to 15 itself.
        state.setLastStep(lastStep);
        QFETCH(int, pLeft);
        QFETCH(int, pTop);
        const NoteGrid grid = gridOf(824, 433, pLeft, pTop);
        QList<int> shown;
        for (int step = 0; step < 64; ++step) {
            if (NoteCells::cellAt(*SharedState::EditSequence, 0, grid, 0, step))
                shown << step;
        }
        QCOMPARE(shown, shownSteps);
    }

    void layoutFollowsTheContainer_data()
    {
        QTest::addColumn<QSize>("container");
        QTest::addColumn<QSize>("surface");
        QTest::addColumn<int>("laneTop");
        QTest::addColumn<int>("sliderLTop");
        QTest::addColumn<int>("infoTop");
        // The surface is the container less 96 by 267; the lane top is 44 + 433 + 2 = 479, and the
        // left slider and the info text sit 173 and 189 below it.
        QTest::newRow("920 x 700") << QSize(920, 700) << QSize(824, 433) << 479 << 652 << 668;
        QTest::newRow("wide") << QSize(3200, 700) << QSize(3104, 433) << 479 << 652 << 668;
        // Too low: the surface keeps its size and the rest follows it.
        QTest::newRow("too low") << QSize(920, 250) << QSize(100, 50) << 96 << 269 << 285;
    }

    void layoutFollowsTheContainer()
    {
        QFETCH(QSize, container);
        QFETCH(QSize, surface);
        const EditorLayout layout = EditorLayout::forSize(container, QSize(100, 50));
        QCOMPARE(layout.surface, surface);
        QTEST(layout.velocityLane.top(), "laneTop");
        QTEST(layout.sliderL.top(), "sliderLTop");
        QTEST(layout.infoText.y(), "infoTop");
        // The vertical slider follows the surface's width and height, always at y 44.
        QCOMPARE(layout.sliderT, QRect(76 + surface.width() + 3, 44, 18, surface.height()));
        QCOMPARE(layout.velocityLane.width(), surface.width());
        QCOMPARE(layout.trackButtons[0], QPoint(12, layout.velocityLane.top() + 20));
        QCOMPARE(layout.trackButtons[5], QPoint(12, layout.velocityLane.top() + 110));
        QCOMPARE(layout.tieCaptions.top(), layout.velocityCaptions.top() + 22);
    }
};

QTEST_GUILESS_MAIN(NoteGridTest)
#include "tst_note_grid.moc"
