/*
 * Turns bank-store slots and bank numbers into the texts shown by the bank view and the category
 * browser, and works out where the bank panel and its panes sit in the main window. Each function
 * is standalone and shares only the layout constants. None of them keeps state.
 */
#include "banks/core/BankPanes.h"

#include "app/core/SharedState.h"

#include <algorithm>

namespace BankPanes {

namespace {

// The scroller starts this many pixels into the panel, so its width is whatever the panel has left
// past this edge.
constexpr int ScrollerLeft = 479;
constexpr int SmallestScroller = 20;

} // namespace

QString slotCaption(int bank, int program, int column, ArpMark mark)
{
    // Out-of-range slots give an empty text before the store is indexed, so callers may pass any
    // row or bank.
    if (bank < 0 || bank >= SharedState::BankRows || program < 0
        || program >= SharedState::ProgramsPerBank)
        return QString();
    const ProgramRef &p = SharedState::BankPrograms[bank][program];
    switch (column) {
    case 0:
        return SharedState::FormatPrg(bank, program);
    case 1:
        return p ? p->Name() : QString();
    case 2:
        return p ? p->Category() : QString();
    // Column 3 falls through to the default case and stays empty.
    case 4:
        if (p && p->Arp_ON())
            return mark == ArpMark::Spaced ? QStringLiteral(" (A)") : QStringLiteral("(A)");
        return QString();
    default:
        return QString();
    }
}

QString bankHeading(int bank)
{
    return (bank < UserBankCount ? QStringLiteral("USER ") : QStringLiteral("FACTORY ")) + QString::number(bank);
}

QString bankButtonCaption(int bank)
{
    return (bank < UserBankCount ? QStringLiteral("U - ") : QStringLiteral("F - ")) + QString::number(bank);
}

QString listStatus(const QString &prefix, const QString &caption, int rows)
{
    return prefix + caption + QStringLiteral("   (") + QString::number(rows) + QLatin1Char(')');
}

int paneLeftForBank(int bank)
{
    // Out-of-range banks are clamped to 0..9 first. For example, bank 3 gives -720 and bank 12
    // gives -2160.
    return -GridPitch * std::clamp(bank, 0, BankCount - 1);
}

int bankGridHeight(int paneHeight)
{
    constexpr int GridTop = 20;
    constexpr int BottomMargin = 4;
    // For example, a pane height of 100 gives 76, and any height under 24 gives 0.
    return std::max(0, paneHeight - GridTop - BottomMargin);
}

int browserGridHeight(int paneHeight)
{
    constexpr int GridTop = 28;
    constexpr int BottomMargin = 6;
    return std::max(0, paneHeight - GridTop - BottomMargin);
}

PanelFit fit(int windowWidth, int windowHeight, int sideWidth, int frameHeight, int holderTop)
{
    PanelFit f;
    const int width = std::max(0, windowWidth - 2 * sideWidth);
    const int height = std::max(0, windowHeight - frameHeight);
    f.panel = QRect(sideWidth, frameHeight, width, height);
    // For example, a window 800 wide with side panels 100 wide leaves 600, so room is 121 and the
    // scroller is shown. With a panel 490 wide, room is 11, which is under 20, so it is hidden,
    // but the width is still stored.
    const int room = width - ScrollerLeft;
    f.scrollerShown = room >= SmallestScroller;
    f.scrollerWidth = room;
    // The panes stop 2 pixels short of the panel's bottom below holderTop.
    f.paneHeight = std::max(0, height - holderTop - 2);
    return f;
}

} // namespace BankPanes
