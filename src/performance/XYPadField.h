#pragma once

#include <QWidget>

class PadControl;

// The pad's field: the picture with the crosshair at the last evaluated
// position; its mouse gestures go to the pad.
class PadSurface : public QWidget {
    Q_OBJECT

public:
    PadSurface(PadControl *pad);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PadControl *m_pad;
};
