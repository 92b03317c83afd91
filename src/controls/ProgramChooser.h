#pragma once

#include <QWidget>

// Names one program of the ten banks and lets the user choose another from
// a menu of all 1000 programs or step with the wheel; raises Changed on
// every choice. It only chooses: the host reads gBank and gProg.
class ProgramChooser : public QWidget {
    Q_OBJECT

public:
    explicit ProgramChooser(QWidget *parent = nullptr);

    int GroupType = 0;
    int gBank = 0;
    int gProg = 0;
    int gLayer = 0;

    void PaintMe();
    void PaintLR() {}
    void PopUp_gMenu();
    void SelectItem(int bank, int program);
    void Increment(int delta);
    QString get_BankProg() const;
    QString get_LayerName() const;

    bool Event_MouseDown(int x, int y);
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
