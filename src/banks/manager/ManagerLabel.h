#pragma once

#include <QLabel>

#include <functional>

// A label of the bank manager's category column: a category's name or its
// count. It reports presses, lights up under the pointer when asked, and
// takes the editor's private drags when asked.
class ManagerLabel : public QLabel {
    Q_OBJECT

public:
    ManagerLabel(int index, QWidget *parent);

    const int Index;
    std::function<void()> pressed;
    // Set for a label that takes drops: the drag's tag.
    std::function<void(const QString &tag)> tagDropped;
    bool hoverColour = false;

    void setTextColour(QRgb colour);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
