/*
 * Builds a picker's bank buttons and its program grid on a host panel, placed by one of four fixed
 * layouts, and turns button clicks into grid fills. Buttons 0-4 form the top row and 5-9 a row 21
 * pixels lower; any later button takes its rectangle from the layout's third list. A button is
 * styled and captioned when its OpenMe fires, and its Changed calls buttonClicked. Both showBank
 * and buttonClicked ask ProgramPickers::fill for rows first, so the grid changes only when fill
 * succeeds.
 */
#include "soundtools/ProgramListPicker.h"

#include "banks/panels/ProgramListGrid.h"
#include "controls/PanelButton.h"
#include "files/core/ProgramLibrary.h"
#include "soundtools/core/ProgramPickers.h"
#include "ui/core/UserInteraction.h"

#include <QCursor>
#include <QWidget>

namespace {
constexpr int ButtonHeight = 18;
constexpr int NarrowButton = 40;
constexpr int PickerStyle = 1;
constexpr int RaiseChanged = 9999;
constexpr int SilverButton = 202;
}

ProgramListPicker::Layout ProgramListPicker::morpherA()
{
    return {171, {11, 53, 95, 137, 179}, {QRect(11, 213, 40, 18), QRect(53, 212, 83, 18)}, QRect(10, 242, 210, 222)};
}

ProgramListPicker::Layout ProgramListPicker::morpherB()
{
    return {171, {408, 450, 492, 534, 576}, {QRect(408, 213, 40, 18), QRect(450, 213, 82, 18)},
            QRect(407, 242, 210, 222)};
}

ProgramListPicker::Layout ProgramListPicker::mommy()
{
    return {28, {7, 49, 91, 133, 175}, {QRect(7, 70, 40, 18), QRect(49, 70, 82, 18), QRect(132, 70, 82, 18)},
            QRect(4, 110, 212, 154)};
}

ProgramListPicker::Layout ProgramListPicker::daddy()
{
    return {28,
            {291, 333, 375, 417, 459},
            {QRect(291, 70, 40, 18), QRect(333, 70, 82, 18), QRect(417, 70, 82, 18)},
            QRect(289, 110, 212, 154)};
}

ProgramListPicker::ProgramListPicker(QWidget *host, const Layout &layout, int buttons) : QObject(host)
{
    for (int i = 0; i < buttons; ++i) {
        auto *button = new PanelButton(host, i);
        // Buttons 0-9 share the five lefts. For example, in morpherA button 7 takes lefts[2] = 95
        // and y = 171 + 21 = 192.
        if (i < 10)
            button->setBounds(layout.lefts.value(i % 5), layout.top + (i < 5 ? 0 : 21), NarrowButton,
                              ButtonHeight);
        else
            button->setGeometry(layout.third.value(i - 10));
        button->setFocusPolicy(Qt::NoFocus);
        // Styling and the caption wait for the button's OpenMe, and the caption is looked up from
        // the button's Index.
        connect(button, &PanelButton::OpenMe, button, [button] {
            button->SetMe(QString(), RaiseChanged, SilverButton);
            button->SetCaption(ProgramPickers::buttonCaption(button->Index));
        });
        // Capturing i by value lets each button report its own index.
        connect(button, &PanelButton::Changed, this, [this, i] { buttonClicked(i); });
        m_buttons.append(button);
    }
    m_grid = new ProgramListGrid(PickerStyle, host);
    m_grid->setGeometry(layout.grid);
    // The row is checked against both lists because they can differ in length. A row outside
    // either list gets an empty cell.
    m_grid->setCaptions([grid = m_grid](int row, int column) {
        if (row < 0 || row >= grid->BN.size() || row >= grid->PR.size())
            return QString();
        return ProgramPickers::cellText(grid->BN.at(row), grid->PR.at(row), column);
    });
}

bool ProgramListPicker::selected(int &bank, int &program) const
{
    const int row = m_grid->Row();
    if (row < 0 || row >= m_grid->BN.size() || row >= m_grid->PR.size())
        return false;
    bank = m_grid->BN.at(row);
    program = m_grid->PR.at(row);
    return true;
}

void ProgramListPicker::showBank(int bank, int row)
{
    BankListSlots::SlotRows rows;
    // When fill fails, the grid keeps the rows it already shows.
    if (!ProgramPickers::fill(bank, rows))
        return;
    m_grid->fill(rows.BN, rows.PR);
    // Only a row of 0 or more is selected. The default of -1 leaves the selection as fill left it.
    if (row >= 0)
        m_grid->ListIndex(row);
}

void ProgramListPicker::buttonClicked(int index)
{
    int category = -1;
    // Only the category button needs a category, which is chosen from a menu at the cursor. A
    // negative result, such as a dismissed menu, leaves the list as it is; for other buttons
    // category stays -1.
    if (index == ProgramPickers::CategoryButton) {
        UserInteraction::MenuRequest request;
        for (int c = 0; c < ProgramLibrary::ShownCategoryCount; ++c)
            request.rows.append(ProgramLibrary::CategoryTitles[c]);
        request.at = QCursor::pos();
        category = UserInteraction::current().popUpMenu(request);
        if (category < 0)
            return;
    }
    BankListSlots::SlotRows rows;
    if (!ProgramPickers::fill(index, rows, category))
        return;
    m_grid->fill(rows.BN, rows.PR);
}
