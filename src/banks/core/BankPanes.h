#pragma once

#include <QRect>
#include <QString>

// What the bank view's panes show and how the bank panel fits the main
// window: cell texts answered from the bank store, the status line of the
// category browser, and the panel's sizes.
namespace BankPanes {

// A slot of the bank store.
struct Slot {
    int bank = -1;
    int program = -1;
};

// Grid b of the ten-bank pane stands at left GridPitch * b.
constexpr int GridPitch = 240;
constexpr int BankCount = 10;
constexpr int UserBankCount = 5;

// The text of a cell of a program list showing store slot (bank, program):
// number, name, category, nothing, arpeggiator mark. The ten-bank pane's
// mark has a leading blank, the browser's has none.
enum class ArpMark { Spaced, Plain };
QString slotCaption(int bank, int program, int column, ArpMark mark);

// "USER 0" … "USER 4", "FACTORY 5" … "FACTORY 9".
QString bankHeading(int bank);
// The browser's button captions: "U - 0" … "U - 4", "F - 5" … "F - 7".
QString bankButtonCaption(int bank);
// The browser's status line, e.g. "Bank: F - 7   (100)".
QString listStatus(const QString &prefix, const QString &caption, int rows);

// The pane's left edge that puts bank b's grid at the panel's left edge.
int paneLeftForBank(int bank);
// Grid heights inside a pane of the given height; never below 0.
int bankGridHeight(int paneHeight);
int browserGridHeight(int paneHeight);

struct PanelFit {
    QRect panel;        // in the main window's content
    int scrollerWidth;  // meaningful only when shown
    bool scrollerShown;
    int paneHeight;     // of both panes
};
// The panel between the side panels below the top frame, the bank scroller
// reaching its right edge, and the panes' height below holderTop. Heights
// stop at 0 in tiny windows.
PanelFit fit(int windowWidth, int windowHeight, int sideWidth, int frameHeight, int holderTop);

} // namespace BankPanes
