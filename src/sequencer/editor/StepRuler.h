#pragma once

#include "sequencer/editor/core/StepStrip.h"

#include <QPixmap>
#include <QWidget>

// The step ruler above the piano roll: the numbers 1-64, the steps after the
// sequence darkened, and the play runner that the MIDI clock follower moves.
// What it shows is kept in the back buffer SCREEN; the paint event copies it.
class StepRuler : public QWidget {
    Q_OBJECT

public:
    explicit StepRuler(QWidget *parent = nullptr);

    StepStrip strip;
    QPixmap PANEL_T;
    QPixmap SCREEN;
    int pLen = 0;
    int Layer_ID = 0;
    int run_mLeft = 0;

    void SetPosition(int left, bool repaint);
    void ResizeMe(int width);
    void upDateLen(int last);
    void runner_Pulse(int step);
    void runner_Stop();
    void runner_ON(int x);
    void runner_OFF(int x);
    void Action();

signals:
    void PositionChanged(int left);
    void SetMaxArea(int maxLeft);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Make_Header();
    void runnerRect(int x, QColor colour);
};
