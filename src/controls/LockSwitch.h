#pragma once

#include <QWidget>

// A 12 x 12 lock switch that flips at each press; the host reads ON.
class PM_lock_Class : public QWidget {
    Q_OBJECT

public:
    explicit PM_lock_Class(QWidget *parent = nullptr);

    bool mON = false;
    bool ON() const { return mON; }
    void setON(bool on);

    void PaintMe();
    bool Event_MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
