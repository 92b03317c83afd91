#pragma once

#include "sequencer/editor/core/StepRows.h"
#include "sequencer/editor/core/StepStrip.h"

#include <QPixmap>
#include <QWidget>

// A row of 30-pixel step cells under the velocity lane, scrolled with the
// piano roll, showing one text per step of the current track.
class StepCaptionRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int RowHeight = 20;

    StepStrip strip;
    QPixmap BackGround;
    int pLen = 0;
    int Layer_ID = 0;

    void SetPosition(int track, int left);
    void upDateLen(int last);
    void PaintMe();

signals:
    void PositionChanged(int left);
    void SetMaxArea(int maxLeft);

protected:
    explicit StepCaptionRow(QWidget *parent);
    // Draws one step's cell into BackGround and onto the row.
    void drawCell(int step, const StepRows::CaptionCell &cell);
    virtual void paintStep(int track, int step) = 0;
    void paintEvent(QPaintEvent *event) override;
};

// The velocity of each note in its first cell; a click switches the note
// off and, clicked again, back on with the velocity it had.
class VelocityCaptionRow : public StepCaptionRow {
    Q_OBJECT

public:
    explicit VelocityCaptionRow(QWidget *parent = nullptr);

    StepRows::VelocityTags tags;

    void set_VelCaption(int track, int step);

signals:
    void ValueChanged(int track, int step);

protected:
    void paintStep(int track, int step) override;
    void mousePressEvent(QMouseEvent *event) override;
};

// "ON" for a tied step, "." for a note's own step, "--" for neither; a click
// toggles the step's tie. The surface's tie drags reach the sequence here too.
class TieCaptionRow : public StepCaptionRow {
    Q_OBJECT

public:
    explicit TieCaptionRow(QWidget *parent = nullptr);

    void Set_TieCaption(int track, int step);
    void Make_Change_Tie(int track, int step, int tie);

signals:
    void hasChanged(int track, int step);

protected:
    void paintStep(int track, int step) override;
    void mousePressEvent(QMouseEvent *event) override;
};
