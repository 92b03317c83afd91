/*
 * Builds the fixed-size strip at the top of the window: the display, the page tabs, group panels
 * 17 to 19 and the sequencer switch, all placed at fixed pixel positions. The switch reads
 * ParameterTable::SequencerRunValue at each paint and asks MainWindow to flip it on a press. Its
 * PaintMe only schedules that repaint.
 */
#include "editor/TopFrame.h"

#include "editor/InstrumentDisplay.h"
#include "editor/MainWindow.h"
#include "editor/PageTabs.h"
#include "editor/ParameterGroupPanel.h"
#include "model/ParameterTable.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

SequencerSwitchButton::SequencerSwitchButton(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SeqSwitch"));
    setGeometry(918, 38, 28, 16);
}

void SequencerSwitchButton::PaintMe()
{
    update();
}

void SequencerSwitchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0,
                       ParameterTable::SequencerRunValue == 0 ? Pictures::Seq_0_led() : Pictures::Seq_1_led());
}

void SequencerSwitchButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Run value 0 asks for 1; any other value asks for 0.
    MainWindow::switchSequencer(ParameterTable::SequencerRunValue == 0 ? 1 : 0);
}

TopFrame::TopFrame(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DSPL"));
    setGeometry(6, 0, 992, 100);
    OLED = new InstrumentDisplay(this);
    ParamBar = new PageTabs(this);
    for (int group : {17, 18, 19})
        m_groups[group] = new ParameterGroupPanel(group, this);
    SeqSwitch = new SequencerSwitchButton(this);

    // Clock, arpeggiator and sequencer stand edge to edge from x 438.
    int x = 438;
    // Left to right the order is 17, 19, 18, each panel starting where the one before ends.
    for (int group : {17, 19, 18}) {
        ParameterGroupPanel *panel = m_groups[group];
        panel->ShowMe();
        panel->setPosition(x, 2);
        x += panel->width();
    }
    // Keeps the switch above the panels after ShowMe, since it lies over the sequencer panel.
    SeqSwitch->raise();
    // ScaleWN starts at 0, so this first call passes the equality test and scales the display.
    ScaleMe(1.0);
}

ParameterGroupPanel *TopFrame::ParGroupA(int group) const
{
    const auto found = m_groups.find(group);
    // Any group other than 17, 18 or 19 gives nullptr.
    return found == m_groups.end() ? nullptr : found->second;
}

void TopFrame::ScaleMe(double scale)
{
    if (scale == ScaleWN)
        return;
    ScaleWN = scale;
    OLED->ScaleMe(scale);
}

void TopFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Pictures::ParGBack());
    // A second copy of the background at x 950 covers the right end of the 992-pixel frame.
    painter.drawPixmap(950, 0, Pictures::ParGBack());
}
