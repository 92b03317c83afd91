#pragma once

#include "sequencer/editor/core/StepStrip.h"

#include <QPixmap>
#include <QWidget>

// The velocity lane under the piano roll: one bar per step of the current
// track, as high as the velocity of the note sounding there. A press sets
// the note's velocity from the pointer's height and a drag goes on setting
// it; every change is stored and sent at once.
class VelocityLane : public QWidget {
    Q_OBJECT

public:
    static constexpr int LaneHeight = 127;

    explicit VelocityLane(QWidget *parent = nullptr);

    StepStrip strip;
    QPixmap BackGround;
    int Draw_Mode = 0;
    int CurStep = 0;
    int pLen = 0;
    int Layer_ID = 0;

    void PaintMe(int track);
    void Set_Vel_Value(int track, int step, int velocity, bool send);
    void SetPosition(int left);
    void Seq_SelectPenMode(int mode);
    void upDateLen(int last);
    void SelectRange(int first, int last);
    void unSelectRange();
    void PAINT_STEP(int track, int step);

signals:
    void ValueChanged(int track, int step, int velocity);
    void PositionChanged(int left);
    void SetMaxArea(int maxLeft);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_captured = false;
};

// The fixed scale of ticks left of the velocity lane.
class VelocityScale : public QWidget {
    Q_OBJECT

public:
    explicit VelocityScale(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
