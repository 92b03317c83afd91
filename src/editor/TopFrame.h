#pragma once

#include <QWidget>

#include <map>

class ParameterGroupPanel;
class InstrumentDisplay;
class PageTabs;

// The sequencer on/off switch over the sequencer panel; shows the global run state.
class SequencerSwitchButton : public QWidget {
    Q_OBJECT

public:
    explicit SequencerSwitchButton(QWidget *parent);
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
    InstrumentDisplay *OLED = nullptr;
    PageTabs *ParamBar = nullptr;
    SequencerSwitchButton *SeqSwitch = nullptr;

    // Group panel 17, 18 or 19, or nullptr.
    ParameterGroupPanel *ParGroupA(int group) const;
    void ScaleMe(double scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::map<int, ParameterGroupPanel *> m_groups;
};
