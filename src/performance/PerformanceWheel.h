#pragma once

#include "performance/core/WheelModel.h"

#include <QWidget>

// A vertical performance wheel: a track with a thumb that vertical drags move
// between Min and Max. It raises ValueChanged once per new value; the host
// reads Value and decides what it means, and gets the release as MouseUp.
class PerformanceWheel : public QWidget {
    Q_OBJECT

public:
    PerformanceWheel(QWidget *parent, int cntType, int min, int max);

    int Value() const { return m_wheel.Value; }
    const WheelModel &wheel() const { return m_wheel; }
    void SetValue(int v);

signals:
    void ValueChanged();
    void MouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    WheelModel m_wheel;
};
