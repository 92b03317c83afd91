#pragma once

#include "banks/core/BankPanes.h"

#include <QWidget>

#include <optional>

class BankListsPanel;
class CategoryBrowserPanel;
class PictureSliderBar;
class PanelButton;

// The main window's bank view: USER, FACTORY, CATEGORY, LIBRARIAN and
// PHANTOM buttons and a bank scroller above either the ten bank lists
// (slid sideways so that a chosen bank stands at the left edge) or the
// category and bank browser.
class BankView : public QWidget {
    Q_OBJECT

public:
    explicit BankView(QWidget *parent = nullptr);

    CategoryBrowserPanel *CatBank = nullptr;
    BankListsPanel *BankHolder = nullptr;
    PanelButton *BUT_CT = nullptr;
    PanelButton *BUT_UB = nullptr;
    PanelButton *BUT_FB = nullptr;
    PanelButton *BUT_LB = nullptr;
    PanelButton *BUT_PH = nullptr;
    PictureSliderBar *BankScr = nullptr;

    void BUT_CT_Changed();
    void BUT_UB_Changed();
    void BUT_FB_Changed();
    void BUT_LB_Changed();
    void BUT_PH_Changed();
    void BankScr_Changed();

    // Places the panel between the main window's side panels below its top
    // frame and fits the scroller and the panes to it.
    void fitTo(int windowWidth, int windowHeight, int sideWidth, int frameHeight);

    // The slot of the row selected in a list the user can see, if any.
    std::optional<BankPanes::Slot> selectedSlot() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showBanksFrom(int paneLeft);
};
