#pragma once

#include "banks/core/BankPanes.h"

#include <QWidget>

#include <optional>

class BankLista_cont;
class CatBankCont;
class HorScrollClass;
class KwlBut;

// The main window's bank view: USER, FACTORY, CATEGORY, LIBRARIAN and
// PHANTOM buttons and a bank scroller above either the ten bank lists
// (slid sideways so that a chosen bank stands at the left edge) or the
// category and bank browser.
class PRBK_cont : public QWidget {
    Q_OBJECT

public:
    explicit PRBK_cont(QWidget *parent = nullptr);

    CatBankCont *CatBank = nullptr;
    BankLista_cont *BankHolder = nullptr;
    KwlBut *BUT_CT = nullptr;
    KwlBut *BUT_UB = nullptr;
    KwlBut *BUT_FB = nullptr;
    KwlBut *BUT_LB = nullptr;
    KwlBut *BUT_PH = nullptr;
    HorScrollClass *BankScr = nullptr;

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
