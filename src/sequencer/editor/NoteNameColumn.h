#pragma once

#include "sequencer/editor/core/StepStrip.h"

#include <QWidget>

class QPainter;

// The note-name column left of the piano roll: a keyboard with the names of
// the C notes, scrolled level with the roll's rows.
class NoteNameColumn : public QWidget {
    Q_OBJECT

public:
    explicit NoteNameColumn(QWidget *parent = nullptr);

    NoteStrip strip;

    void SetPosition(int track, int top, bool repaint);
    void ResizeVerCnt(int width, int height);

signals:
    void PositionChanged(int top);
    void SetMaxArea(int maxTop);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Make_List(QPainter &g) const;
};

// The corner above the note-name column: a plain panel that offers no choice.
class NoteColumnCorner : public QWidget {
    Q_OBJECT

public:
    explicit NoteColumnCorner(QWidget *parent = nullptr);

    int Draw_Mode = 1;

    void Seq_SelectPenMode(int mode);
    // No drawing modes are offered.
    void PopDrawMode() {}

signals:
    void Draw_Mode_Change();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
