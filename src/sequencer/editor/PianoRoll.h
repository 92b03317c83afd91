#pragma once

#include "sequencer/editor/core/NoteEditing.h"
#include "sequencer/editor/core/NoteGrid.h"

#include <QPixmap>
#include <QWidget>

// The piano roll: all six tracks of one layer on a grid of 64 steps by 128
// notes. Everything is drawn into the back buffer BSURF from the sequence
// model and copied to the screen by the paint event.
class PianoRoll : public QWidget {
    Q_OBJECT

public:
    explicit PianoRoll(QWidget *parent = nullptr);

    NoteGrid grid;
    NoteEditing editing {grid};
    int Layer_ID = 0;
    bool HasStepsSelected = false;
    bool Initialized = false;
    // One step's column of the grid background, all 128 rows high.
    QPixmap PAP;
    QPixmap BSURF;

    void Paint_Me();
    void SetPosition(int track, int left, int top, bool repaint);
    void ResizeSurf(int width, int height);
    void PaintSurface_Col(int step);
    void PAINT_NOTE(int step, bool draw);
    void D_R_A_W();
    void Draw_Step(int step);

signals:
    void PositionChanged(int track, int left, int top);
    void SetMaxArea(int maxLeft, int maxTop);
    void WheelScroll(int direction);
    void ValueChanged(int note, int step);
    void Update(int layer, int track);
    void TextOutput(const QString &text);
    void TieHasChanged(int track, int step, int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Make_Surface();
    void SET_SURFACE();
    void PAINT_A_NOTE(int track, int step);
    // The range shading shows from a full repaint until the next partial one.
    bool m_shadingShown = false;
    // The press that was captured: its drags and release go to the editing.
    bool m_captured = false;
};
