#pragma once

#include <QWidget>

class LscrollClass;

// A wooden side panel of the main window. The right one carries the voice
// view's scroller while the pointer is over it.
class Wood_Class : public QWidget {
    Q_OBJECT

public:
    Wood_Class(int woodType, QWidget *parent);

    int woodType = 0; // 0 left, 1 right
    LscrollClass *LS = nullptr;

    void ScaleMe();
    void LS_Changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
