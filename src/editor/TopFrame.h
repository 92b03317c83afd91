#pragma once

#include <QWidget>

#include <map>

class Group_Class;
class OLEDClass;
class ParBar;

// The sequencer on/off switch over the sequencer panel; shows the global run state.
class SeqSwitchClass : public QWidget {
    Q_OBJECT

public:
    explicit SeqSwitchClass(QWidget *parent);
    void PaintMe();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

// The top display frame: simulated display, page tabs, the clock,
// arpeggiator and sequencer panels and the sequencer switch.
class TopFrame : public QWidget {
    Q_OBJECT

public:
    explicit TopFrame(QWidget *parent);

    double ScaleWN = 0;
    OLEDClass *OLED = nullptr;
    ParBar *ParamBar = nullptr;
    SeqSwitchClass *SeqSwitch = nullptr;

    // Group panel 17, 18 or 19, or nullptr.
    Group_Class *ParGroupA(int group) const;
    void ScaleMe(double scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::map<int, Group_Class *> m_groups;
};
