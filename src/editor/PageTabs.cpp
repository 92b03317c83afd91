/*
 * Builds the strip of three page tabs from PanelButton controls, each 78 by 15 pixels at x 0, 79
 * and 158, and gives each its command number and tab style through SetMe.
 */
#include "editor/PageTabs.h"

#include "controls/PanelButton.h"

namespace {

constexpr int TabStyle = 201;

PanelButton *pageTab(QWidget *parent, int index, int left)
{
    auto *tab = new PanelButton(parent, index);
    tab->setBounds(left, 0, 78, 15);
    return tab;
}

}

PageTabs::PageTabs(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ParamBar"));
    setGeometry(62, 80, 260, 15);
    BUT0 = pageTab(this, 0, 79);
    BUT5 = pageTab(this, 5, 158);
    BUTB = pageTab(this, 0, 0);
    BUT0->SetMe(QString(), 1000, TabStyle);
    BUT5->SetMe(QString(), 991, TabStyle);
    BUT0->SetCaption(QStringLiteral("VOICE"));
    BUT5->SetCaption(QStringLiteral("SEQUENCER"));
    BUTB->SetMe(QStringLiteral("BANKS"), 99, TabStyle);
}
