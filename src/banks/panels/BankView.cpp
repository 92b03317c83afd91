/*
 * Builds the bank view: five buttons and a scroller along the top, over two panes of which the
 * handlers show one at a time at PaneTop. USER, FACTORY and the scroller call showBanksFrom with a
 * left offset from BankPanes::paneLeftForBank, which slides the wide ten-bank pane sideways.
 * CATEGORY hides that pane and shows the category browser at the left edge. LIBRARIAN and PHANTOM
 * only hand a command to CommandDispatch. fitTo sizes the view and both panes from the main
 * window, and selectedSlot reads the selection from whichever pane is showing.
 */
#include "banks/panels/BankView.h"

#include "banks/panels/BankListsPanel.h"
#include "banks/panels/CategoryBrowserPanel.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/PanelButton.h"
#include "controls/ScrollBars.h"
#include "programs/CommandDispatch.h"
#include "ui/KeyPianoInput.h"

#include <QKeyEvent>

namespace {

constexpr int ButtonCommand = 9999;
constexpr int SilverLook = 202;
constexpr int PaneTop = 26;

// Every button shares top 4 and size 94 by 15, and the lefts passed in step by 95 (4, 99, 194,
// 289, 384), so the buttons touch edge to edge. The caption is applied only when the button emits
// OpenMe, and the button is the connection's context, so the connection ends with the button.
PanelButton *makeButton(QWidget *parent, int left, const QString &caption)
{
    auto *button = new PanelButton(parent);
    button->setBounds(left, 4, 94, 15);
    QObject::connect(button, &PanelButton::OpenMe, button,
                     [button, caption] { button->SetMe(caption, ButtonCommand, SilverLook); });
    return button;
}

} // namespace

BankView::BankView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PRBK"));
    CatBank = new CategoryBrowserPanel(this);
    // The browser starts hidden, and BUT_CT_Changed moves it to (0, PaneTop) before showing it, so
    // this start place is never seen.
    CatBank->setGeometry(-608, 522, 961, 473);
    CatBank->hide();
    CatBank->setFocusPolicy(Qt::NoFocus);
    BankHolder = new BankListsPanel(this);
    // fitTo hands this pane's current top to BankPanes::fit, so the heights it computes follow
    // wherever the pane stands at that moment.
    BankHolder->setGeometry(4, 25, BankListsPanel::PaneWidth, 416);
    BUT_CT = makeButton(this, 194, QStringLiteral("CATEGORY"));
    BUT_UB = makeButton(this, 4, QStringLiteral("USER"));
    BUT_FB = makeButton(this, 99, QStringLiteral("FACTORY"));
    BUT_LB = makeButton(this, 289, QStringLiteral("LIBRARIAN"));
    BUT_PH = makeButton(this, 384, QStringLiteral("PHANTOM"));
    BankScr = new PictureSliderBar(this);
    BankScr->setGeometry(479, 4, 209, 15);
    BankScr->Orient = 1;
    // One scroller value per bank, 0 to BankCount - 1, which BankScr_Changed uses directly as the
    // bank index.
    BankScr->Max = BankPanes::BankCount - 1;
    BankScr->LargeChange = 2;
    BankScr->Value = 0;
    connect(BUT_CT, &PanelButton::Changed, this, &BankView::BUT_CT_Changed);
    connect(BUT_UB, &PanelButton::Changed, this, &BankView::BUT_UB_Changed);
    connect(BUT_FB, &PanelButton::Changed, this, &BankView::BUT_FB_Changed);
    connect(BUT_LB, &PanelButton::Changed, this, &BankView::BUT_LB_Changed);
    connect(BUT_PH, &PanelButton::Changed, this, &BankView::BUT_PH_Changed);
    connect(BankScr, &ScrollBarBase::Changed, this, &BankView::BankScr_Changed);
}

void BankView::BUT_CT_Changed()
{
    BankHolder->hide();
    CatBank->move(0, PaneTop);
    CatBank->show();
}

// USER, FACTORY and the scroller all come through here, so the category browser is always hidden
// whenever the bank lists are shown.
void BankView::showBanksFrom(int paneLeft)
{
    CatBank->hide();
    BankHolder->hide();
    BankHolder->move(paneLeft, PaneTop);
    BankHolder->show();
}

void BankView::BUT_UB_Changed()
{
    showBanksFrom(BankPanes::paneLeftForBank(0));
}

void BankView::BUT_FB_Changed()
{
    // The last user bank first, then the factory banks.
    showBanksFrom(BankPanes::paneLeftForBank(BankPanes::UserBankCount - 1));
}

void BankView::BankScr_Changed()
{
    // The value is already limited to 0 to BankCount - 1 by Max, so it is a valid bank for
    // paneLeftForBank.
    showBanksFrom(BankPanes::paneLeftForBank(BankScr->Value));
}

void BankView::BUT_LB_Changed()
{
    CommandDispatch::AccessPRO(CommandDispatch::ShowBankManager);
}

void BankView::BUT_PH_Changed()
{
    CommandDispatch::AccessPRO(CommandDispatch::ShowPhantomBanks);
}

void BankView::fitTo(int windowWidth, int windowHeight, int sideWidth, int frameHeight)
{
    // Only the panes' heights change; their widths stay as built, so the bank pane keeps its full
    // PaneWidth for sliding.
    const BankPanes::PanelFit fit = BankPanes::fit(windowWidth, windowHeight, sideWidth, frameHeight, BankHolder->y());
    setGeometry(fit.panel);
    if (fit.scrollerShown) {
        BankScr->resize(fit.scrollerWidth, BankScr->height());
        BankScr->show();
    } else {
        BankScr->hide();
    }
    BankHolder->resize(BankHolder->width(), fit.paneHeight);
    CatBank->resize(CatBank->width(), fit.paneHeight);
}

// A hidden view reports nothing. With the browser showing, the grid's row is mapped through its BN
// and PR lists, and a row of -1 or one past either list gives nothing. Otherwise banks are scanned
// from 0 upward, and the first grid that has a selected row and whose rectangle, mapped into this
// view, overlaps the view wins. A grid slid fully out of sight is skipped even when it holds a
// selection.
std::optional<BankPanes::Slot> BankView::selectedSlot() const
{
    if (isHidden())
        return std::nullopt;
    if (CatBank->isVisible()) {
        const ProgramListGrid *grid = CatBank->PrGD;
        const int row = grid->Row();
        if (row >= 0 && row < grid->BN.size() && row < grid->PR.size())
            return BankPanes::Slot{grid->BN[row], grid->PR[row]};
        return std::nullopt;
    }
    if (BankHolder->isHidden())
        return std::nullopt;
    for (int bank = 0; bank < BankPanes::BankCount; ++bank) {
        const ProgramListGrid *grid = BankHolder->PBGrid(bank);
        const QRect shown(BankHolder->mapTo(this, grid->pos()), grid->size());
        if (grid->Row() >= 0 && shown.intersects(rect()))
            return BankPanes::Slot{bank, grid->Row()};
    }
    return std::nullopt;
}

void BankView::keyPressEvent(QKeyEvent *event)
{
    // Keys go first to the key piano. Only the keys it does not take reach QWidget's default
    // handling.
    if (KeyPianoInput::keyDown(event, false))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}
