/*
 * One of two wooden strips at the window's left and right edges, chosen by woodType, each painting
 * a wood picture stretched to its size. Only the right strip shows its vertical scroller: it
 * appears while the pointer is over the strip and the voice view is open. Each scroller step moves
 * the voice view's rows by one row height through SharedState::VoiceScrollTop, which
 * VoiceView::ArrangeVoice reads when VoiceScrollShown is set.
 */
#include "editor/SidePanel.h"

#include "app/core/SharedState.h"
#include "controls/ScrollBars.h"
#include "editor/MainWindow.h"
#include "editor/VoiceView.h"
#include "editor/core/GroupClipboards.h"
#include "model/ParameterTable.h"
#include "ui/Pictures.h"

#include <QPainter>

namespace {
constexpr int ScrollerTop = 100;
// Equal to the row spacing VoiceView uses, so one scroller step moves exactly one row.
constexpr int RowHeight = 98;
}

SidePanel::SidePanel(int type, QWidget *parent)
    : QWidget(parent)
    , woodType(type)
{
    setObjectName(type == 0 ? QStringLiteral("WoodL") : QStringLiteral("WoodR"));
    resize(SharedState::SidePanelWidth, 740);
    LS = new PictureScrollBar(this);
    LS->Orient = 0;
    // Six positions, 0 to 5, moving the rows from 0 up to -490.
    LS->Max = 5;
    LS->LargeChange = 1;
    LS->setGeometry(8, ScrollerTop, 16, 400);
    LS->hide();
    connect(LS, &PictureScrollBar::Changed, this, &SidePanel::LS_Changed);
}

void SidePanel::ScaleMe()
{
    QWidget *window = parentWidget();
    // The right strip stands flush with the window's right edge.
    const int left = woodType != 0 ? window->width() - SharedState::SidePanelWidth : 0;
    setGeometry(left, 0, SharedState::SidePanelWidth, window->height());
    // A scrolled view is reset to the top on resize. This always goes through the right strip's
    // scroller, whichever strip is being scaled, and the voice view is rearranged only if shown.
    if (SharedState::VoiceScrollTop == 0)
        return;
    SharedState::VoiceScrollTop = 0;
    MainWindow::instance()->WoodR->LS->SetPosition(0);
    VoiceView *voice = MainWindow::instance()->EdP;
    if (!voice->isHidden())
        voice->ArrangeVoice(ParameterTable::ArrangementIndex);
}

void SidePanel::LS_Changed()
{
    const int old = SharedState::VoiceScrollTop;
    // Value 3 gives -294. Nothing happens when the offset is unchanged or the voice view is
    // hidden.
    SharedState::VoiceScrollTop = -RowHeight * LS->Value;
    VoiceView *voice = MainWindow::instance()->EdP;
    if (SharedState::VoiceScrollTop == old || voice->isHidden())
        return;
    voice->hide();
    voice->ArrangeVoice(ParameterTable::ArrangementIndex);
    voice->show();
}

void SidePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap &picture = woodType == 0 ? Pictures::D12_Wood_L() : Pictures::D12_Wood_R();
    // A 33x740 source area is stretched to the strip's width and full height.
    painter.drawPixmap(QRect(0, 0, SharedState::SidePanelWidth, height()), picture, QRect(0, 0, 33, 740));
}

void SidePanel::enterEvent(QEnterEvent *)
{
    if (woodType != 1 || MainWindow::instance()->EdP->isHidden())
        return;
    // The scroller runs from ScrollerTop to 20 pixels above the bottom and is hidden when that
    // leaves 40 pixels or less. VoiceScrollShown mirrors the outcome for ArrangeVoice.
    const int h = height() - ScrollerTop - 20;
    if (h > 40) {
        LS->resize(LS->width(), h);
        LS->show();
    } else {
        LS->hide();
    }
    SharedState::VoiceScrollShown = !LS->isHidden();
}

void SidePanel::leaveEvent(QEvent *)
{
    if (woodType != 1)
        return;
    LS->hide();
    SharedState::VoiceScrollShown = false;
}
