#pragma once

#include <QWidget>

class PictureScrollBar;

// A wooden side panel of the main window. The right one carries the voice
// view's scroller while the pointer is over it.
class SidePanel : public QWidget {
    Q_OBJECT

public:
    SidePanel(int woodType, QWidget *parent);

    int woodType = 0; // 0 left, 1 right
    PictureScrollBar *LS = nullptr;

    void ScaleMe();
    void LS_Changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
