/*
 * Shows the program dumps of a sysex file staged by BankLoaderStage and writes them to the user
 * banks. LoadSysexToBanks stages the messages and lists a summary, and a left-column button picks
 * a staged bank whose 100 programs Bank_Disp lists. A Load-to button or Load All writes through
 * the stage, then shows the transmit window and refreshes the written banks through
 * FileFormats::UpdateBanks. One window exists at a time, reached through instance() and current().
 */
#include "librarian/BankLoaderWindow.h"

#include "banks/panels/GridHeading.h"
#include "banks/panels/ProgramListGrid.h"
#include "files/core/FileFormats.h"
#include "transfer/BankTransmitWindow.h"
#include "ui/AppFont.h"
#include "ui/SingleWindow.h"
#include "ui/core/UserInteraction.h"

#include <QLabel>
#include <QPushButton>

namespace {

SingleWindow<BankLoaderWindow> &theWindow()
{
    // Created on first use: instance() makes the window when none exists, and current() returns it
    // without creating one.
    static SingleWindow<BankLoaderWindow> single(SingleWindow<BankLoaderWindow>::Destroy);
    return single;
}

// Told to the user when staging finds nothing.
const QString NothingStagedText = QStringLiteral("No Zevivav 6 Programs Data found in this file!");

QFont smallFont()
{
    return AppFont::systemFont(11);
}

QPushButton *button(QWidget *parent, const QString &text, const QRect &rect, bool checkable)
{
    // Auto-default is off, so a focused button does not take Return away from Close, the only
    // default button.
    auto *result = new QPushButton(text, parent);
    result->setGeometry(rect);
    result->setFont(smallFont());
    result->setCheckable(checkable);
    result->setAutoDefault(false);
    return result;
}

void label(QWidget *parent, const QString &text, const QRect &rect)
{
    // The label is owned by its parent; no pointer to it is kept.
    auto *result = new QLabel(text, parent);
    result->setGeometry(rect);
    result->setFont(smallFont());
}

// The list's columns: the number column opens wide and narrows once a bank is listed.
constexpr int OpeningNumberWidth = 70;
constexpr int ListingNumberWidth = 50;

// The text lefts follow the widths: with 70 the columns start at 4, 74 and 234; with 50 they start
// at 4, 54 and 214.
GridSettings listColumns(int numberWidth)
{
    GridSettings s = GridSettings::bankLoader();
    s.ColWidth = {numberWidth, 160, 150, 0, 0, 0};
    s.TextLefts = {4, numberWidth + 4, numberWidth + 164, 0, 0, 0};
    return s;
}

QString groupCaption(int bank)
{
    // Banks below UserBanks are captioned U- and the rest F-, each numbered from 1 within its
    // group, so bank UserBanks + 1 reads Bank F-2.
    const int number = bank % BankLoaderStage::UserBanks + 1;
    return (bank < BankLoaderStage::UserBanks ? QStringLiteral("Bank U-") : QStringLiteral("Bank F-")) +
           QString::number(number);
}

}

BankLoaderWindow *BankLoaderWindow::instance()
{
    return theWindow().get();
}

BankLoaderWindow *BankLoaderWindow::current()
{
    return theWindow().existing();
}

BankLoaderWindow::BankLoaderWindow() : QWidget(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Bank Loader"));
    // Application-modal: other windows take no input while this one is open.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(537, 313);
    label(this, QStringLiteral("Bank data:"), QRect(17, 3, 67, 12));
    label(this, QStringLiteral("Bank contents:"), QRect(84, 3, 90, 12));
    label(this, QStringLiteral("Load to:"), QRect(453, 3, 75, 12));
    for (int bank = 0; bank < BankLoaderStage::Banks; ++bank) {
        // User-bank buttons stack 24 pixels apart starting at 26; the others start at 155, indexed
        // from bank 5.
        const int top = bank < BankLoaderStage::UserBanks ? 26 + 24 * bank : 155 + 24 * (bank - 5);
        PushL[bank] = button(this, groupCaption(bank), QRect(11, top, 70, 18), true);
        // Only the user-bank buttons show until a file is staged.
        PushL[bank]->setVisible(bank < BankLoaderStage::UserBanks);
        connect(PushL[bank], &QPushButton::clicked, this, [this, bank] { PushL_Action(bank); });
    }
    const GridSettings settings = listColumns(OpeningNumberWidth);
    Heading = new GridHeading({QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")},
                              settings, this);
    Heading->setGeometry(92, 23, 350, 20);
    LDbank = new ProgramListGrid(settings, this);
    LDbank->setGeometry(92, 43, 350, 229);
    // QList::value returns an empty entry for a missing row or column, so the grid may safely ask
    // beyond rows.
    LDbank->setCaptions([this](int row, int column) { return rows.value(row).value(column); });
    for (int target = 0; target < BankLoaderStage::UserBanks; ++target) {
        PushA[target] = button(this, groupCaption(target), QRect(453, 25 + 24 * target, 70, 18), false);
        connect(PushA[target], &QPushButton::clicked, this, [this, target] { PushA_Action(target); });
    }
    ButApp = button(this, QStringLiteral("Load All"), QRect(343, 284, 70, 20), false);
    // Load All appears only after staging succeeds.
    ButApp->hide();
    connect(ButApp, &QPushButton::clicked, this, &BankLoaderWindow::ButApp_Action);
    ButClose = button(this, QStringLiteral("Close"), QRect(453, 284, 70, 20), false);
    ButClose->setDefault(true);
    connect(ButClose, &QPushButton::clicked, this, &QWidget::close);
    // The stage is opened once, as the window is created.
    stage.open();
}

void BankLoaderWindow::showRows(const QList<QStringList> &list)
{
    // rows is set before filling because the grid's captions read it.
    rows = list;
    // Both lists get one zero per row.
    LDbank->fill(QList<int>(rows.size(), 0), QList<int>(rows.size(), 0));
}

void BankLoaderWindow::LoadSysexToBanks(const QList<QByteArray> &messages)
{
    // On failure the buttons and the list stay as they were.
    if (!stage.LoadSysexToBanks(messages)) {
        UserInteraction::current().tell(NothingStagedText);
        // A window made for this file alone goes again; an open one stays as it was.
        if (!isVisible())
            deleteLater();
        return;
    }
    for (int bank = 0; bank < BankLoaderStage::Banks; ++bank)
        PushL[bank]->setVisible(stage.counts[bank] >= 1);
    ButApp->show();
    QList<QStringList> summary;
    // Summary lines fill the Program column, with the number and category left blank.
    for (const QString &text : stage.summary())
        summary << QStringList {QString(), text, QString()};
    showRows(summary);
    // Shown, raised and activated so that a window already open comes to the front.
    show();
    raise();
    activateWindow();
}

void BankLoaderWindow::PushL_Action(int bank)
{
    // Checking only the pressed button makes the checkable buttons act as a single choice.
    for (int k = 0; k < BankLoaderStage::Banks; ++k)
        PushL[k]->setChecked(k == bank);
    // The selection is stored before the listing is built.
    stage.Sel_PBN = bank;
    Bank_Disp();
}

void BankLoaderWindow::Bank_Disp()
{
    QList<QStringList> list;
    // Always 100 rows, one per program slot.
    for (int program = 0; program < 100; ++program)
        list << stage.bankRow(program);
    const GridSettings narrow = listColumns(ListingNumberWidth);
    // The heading and the grid get the narrow columns together so their columns stay lined up.
    Heading->applySettings(narrow);
    LDbank->applySettings(narrow);
    showRows(list);
}

void BankLoaderWindow::PushA_Action(int target)
{
    // Zero written means nothing changed: no transmit window is shown and no bank is updated.
    if (stage.writeBank(target) == 0)
        return;
    BankTransmitWindow::ShowMe();
    FileFormats::UpdateBanks(target);
}

void BankLoaderWindow::ButApp_Action()
{
    if (stage.writeAll() == 0)
        return;
    BankTransmitWindow::ShowMe();
    // Every user bank is refreshed, whichever of them were written.
    for (int bank = 0; bank < BankLoaderStage::UserBanks; ++bank)
        FileFormats::UpdateBanks(bank);
}
