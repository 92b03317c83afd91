#pragma once

#include <QWidget>

// A dark push button showing a left or right arrow; raises Action when a
// press ends inside it.
class ArrowButton : public QWidget {
    Q_OBJECT

public:
    explicit ArrowButton(QWidget *parent = nullptr);

    bool Arbdowm = false;
    int Facing = 0; // 0 left, 1 right, other values no arrow

    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);

signals:
    void Action();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
