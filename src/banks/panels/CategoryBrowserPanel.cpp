/*
 * Builds the category and bank browser: 26 category buttons three to a row, 8 bank buttons in two
 * rows of four, a status label and one program list. A press asks BankListSlots for the matching
 * slots as parallel bank and program lists. It fills the grid with them and writes a status line
 * from the button's caption and the row count. SlotGrid::wire maps grid rows back to slots through
 * the same BN and PR lists. Painting labels each button group, and a resize refits the grid's
 * height.
 */
#include "banks/panels/CategoryBrowserPanel.h"

#include "banks/core/BankListSlots.h"
#include "banks/core/BankPanes.h"
#include "banks/panels/ProgramListGrid.h"
#include "banks/panels/SlotGrid.h"
#include "controls/PanelButton.h"
#include "files/core/ProgramLibrary.h"
#include "ui/AppFont.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int ButtonCommand = 9999;
constexpr int SilverLook = 202;
constexpr int ButtonHeight = 18;
const QColor TextColour(0xE1E1E1);

// Index 0 to 25 gives row index / 3 and column index % 3. For example, index 25 is row 8, column
// 1: x 288 + 88 = 376 and y 110 + 27 * 8 + 1 = 327.
QPoint categoryButtonPlace(int index)
{
    constexpr int Left = 288;
    constexpr int Step = 88;
    constexpr int Top = 110;
    constexpr int RowStep = 27;
    const int row = index / 3;
    // The last row stands one pixel lower than the step gives.
    const int top = Top + RowStep * row + (row == 8 ? 1 : 0);
    return QPoint(Left + Step * (index % 3), top);
}

// Indices 0 to 3 sit on the row at y 22 and 4 to 7 on the row at y 66. Index 5 lands at x 288 + 66
// = 354. paintEvent places "Factory Banks:" above button 4 because of this split.
QPoint bankButtonPlace(int index)
{
    return QPoint(288 + 66 * (index % 4), index < 4 ? 22 : 66);
}

// caption() is called each time OpenMe fires, so the caption shows the title text at that moment,
// not at construction.
PanelButton *makeButton(QWidget *parent, int index, QPoint at, int width, std::function<QString()> caption)
{
    auto *button = new PanelButton(parent, index);
    button->setBounds(at.x(), at.y(), width, ButtonHeight);
    QObject::connect(button, &PanelButton::OpenMe, button, [button, caption] {
        button->SetMe(QString(), ButtonCommand, SilverLook);
        button->SetCaption(caption());
    });
    return button;
}

} // namespace

CategoryBrowserPanel::CategoryBrowserPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CatBank"));
    resize(971, 534);
    for (int i = 0; i < CategoryButtons; ++i) {
        // Each lambda captures its own i by value, so every button reads its own title and reports
        // its own index.
        m_categories[i] = makeButton(this, i, categoryButtonPlace(i), 86, [i] { return ProgramLibrary::CategoryTitles[i]; });
        connect(m_categories[i], &PanelButton::Changed, this, [this, i] { ButC_Changed(i); });
    }
    StatusText = new QLabel(QStringLiteral("-"), this);
    StatusText->setGeometry(25, 3, 245, 16);
    const QFont font = AppFont::arial(12);
    StatusText->setFont(font);
    QPalette palette = StatusText->palette();
    palette.setColor(QPalette::WindowText, TextColour);
    StatusText->setPalette(palette);
    for (int i = 0; i < BankButtons; ++i) {
        m_banks[i] = makeButton(this, i, bankButtonPlace(i), 64, [i] { return BankPanes::bankButtonCaption(i); });
        connect(m_banks[i], &PanelButton::Changed, this, [this, i] { ButB_Changed(i); });
    }
    // Style 0 gives the bank-list look with 100 rows and drops allowed. The fill that follows cuts
    // the row count to zero.
    PrGD = new ProgramListGrid(0, this);
    PrGD->setGeometry(20, 28, 230, 399);
    // The list starts empty; it shows a category or a bank once one is chosen.
    PrGD->fill({}, {});
    // A row outside either list gives a default Slot rather than reading past the lists.
    SlotGrid::wire(
        PrGD,
        [this](int row) {
            if (row < 0 || row >= PrGD->BN.size() || row >= PrGD->PR.size())
                return BankPanes::Slot{};
            return BankPanes::Slot{PrGD->BN[row], PrGD->PR[row]};
        },
        BankPanes::ArpMark::Plain);
}

// The count in the status line is taken after fill, so it is the number of rows now listed.
void CategoryBrowserPanel::ButC_Changed(int index)
{
    const BankListSlots::SlotRows rows = BankListSlots::Populate_Cat(index);
    PrGD->fill(rows.BN, rows.PR);
    StatusText->setText(BankPanes::listStatus(QStringLiteral("Caregory: "), m_categories[index]->Caption,
                                        static_cast<int>(PrGD->PR.size())));
}

void CategoryBrowserPanel::ButB_Changed(int index)
{
    const BankListSlots::SlotRows rows = BankListSlots::Populate_Bank(index);
    PrGD->fill(rows.BN, rows.PR);
    StatusText->setText(BankPanes::listStatus(QStringLiteral("Bank: "), m_banks[index]->Caption,
                                        static_cast<int>(PrGD->PR.size())));
}

// Each label is placed relative to the first button of its group, 2 pixels right and 8 above its
// top, so moving a button row moves its label with it.
void CategoryBrowserPanel::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const QFont font = AppFont::arial(12);
    g.setFont(font);
    g.setPen(TextColour);
    constexpr int Indent = 2;
    constexpr int Above = 8;
    const QPoint user = m_banks[0]->pos();
    g.drawText(user.x() + Indent, user.y() - Above, QStringLiteral("User Banks:"));
    g.drawText(user.x() + Indent, m_banks[4]->y() - Above, QStringLiteral("Factory Banks:"));
    const QPoint category = m_categories[0]->pos();
    g.drawText(category.x() + Indent, category.y() - Above, QStringLiteral("Category:"));
}

// BankView::fitTo resizes this panel, and this handler passes the new height on to the program
// list.
void CategoryBrowserPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PrGD->resize(PrGD->width(), BankPanes::browserGridHeight(height()));
}
