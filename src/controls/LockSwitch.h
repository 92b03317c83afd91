#pragma once

#include <QWidget>

// A 12 x 12 lock switch that flips at each press; the host reads ON.
class LockSwitch : public QWidget {
    Q_OBJECT

public:
    explicit LockSwitch(QWidget *parent = nullptr);

    bool mON = false;
    bool ON() const { return mON; }
    void setON(bool on);

    void PaintMe();
    bool Event_MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
