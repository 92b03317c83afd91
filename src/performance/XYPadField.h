#pragma once

#include <QWidget>

class XYPad;

// The pad's field: the picture with the crosshair at the last evaluated
// position; its mouse gestures go to the pad.
class XYPadField : public QWidget {
    Q_OBJECT

public:
    XYPadField(XYPad *pad);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    XYPad *m_pad;
};
