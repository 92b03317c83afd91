/*
 * Writes the edit buffer, under a name and category chosen here, into a slot of one of the user
 * banks. ShowMe builds the dialog on demand behind a guarded pointer (it is deleted on close),
 * registers the "WR" category action and refills every field from the edit buffer through
 * Event_Activate, which runs again each time the window becomes active. Combo2_Change lists the
 * chosen bank's programs from the bank store in a three-column table; OK takes the selected row as
 * the slot, stores name and category in the edit buffer, sends the write and closes. resizeEvent
 * lets only the list grow with the height and keeps both buttons at fixed distances from the
 * bottom.
 */
#include "programs/WriteProgramDialog.h"

#include "app/core/SharedState.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/ProgramSenders.h"
#include "ui/AppFont.h"
#include "ui/CategoryLabels.h"
#include "ui/KeyPianoInput.h"
#include "ui/WindowHelpers.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace {

// Null whenever no dialog exists, so ShowMe builds a new one and the "WR" action does nothing.
QPointer<WriteProgramDialog> openDialog;

constexpr int Width = 500;
constexpr int MinimumHeight = 290;
constexpr int MaximumHeight = 32000;
// The destination combo offers banks 0 to 4, shown as "BANK U0" to "BANK U4"; oks_Action refuses
// any other index.
constexpr int UserBanks = 5;
// Both the table's top and the base of the list height computed in resizeEvent.
constexpr int ListTop = 94;
constexpr int RowHeight = 18;

const QColor ListBackground(0x0D, 0x13, 0x17);
const QColor NumberColour(0xFF, 0xFF, 0xFF);
const QColor NameColour(0x5B, 0xD3, 0xF7);
const QColor ThirdColour(0x88, 0x9F, 0xFB);

QFont helvetica(int size, bool bold = false)
{
    return AppFont::make(QStringLiteral("Helvetica"), size, bold ? QFont::Bold : QFont::Normal);
}

// setItem hands each new item to the table, which deletes it when the row is cleared.
QTableWidgetItem *cell(const QString &text, const QColor &colour)
{
    auto *item = new QTableWidgetItem(text);
    item->setForeground(colour);
    return item;
}

}

WriteProgramDialog::WriteProgramDialog()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Write Program to Zevivav 6"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Application-modal, yet ShowMe returns right after show() because exec is not used.
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(Width, MinimumHeight);
    setMaximumSize(Width, MaximumHeight);
    resize(Width, MinimumHeight);
    setFont(helvetica(12));

    Label1 = new QLabel(QStringLiteral("Destination:"), this);
    Label1->setGeometry(20, 8, 150, 18);
    Combo2 = new QComboBox(this);
    Combo2->setGeometry(20, 28, 150, 24);
    Combo2->setToolTip(QStringLiteral("Select destination sound bank"));
    for (int bank = 0; bank < UserBanks; ++bank)
        Combo2->addItem(QStringLiteral("BANK U") + QString::number(bank));
    // activated fires only on a user choice, not on setCurrentIndex, which is why Event_Activate
    // calls Combo2_Change itself.
    connect(Combo2, &QComboBox::activated, this, &WriteProgramDialog::Combo2_Change);

    Label3 = new QLabel(QStringLiteral("New Name:"), this);
    Label3->setGeometry(190, 8, 150, 18);
    sper = new QLineEdit(this);
    sper->setGeometry(190, 26, 290, 28);
    sper->setFont(helvetica(14, true));
    sper->setToolTip(QStringLiteral("Enter new patch name here"));

    Categ11 = new QLabel(QStringLiteral("Program Category:"), this);
    Categ11->setGeometry(20, 64, 140, 20);
    Categ = new QLabel(QStringLiteral("Category"), this);
    Categ->setGeometry(166, 64, 230, 20);
    CategoryLabels::setUp(Categ11, Categ, this);

    BankCombo = new QTableWidget(0, 3, this);
    // A name of twenty wide letters is longer than its column: it ends in "…".
    BankCombo->setTextElideMode(Qt::ElideRight);
    BankCombo->setProperty("elidesOnPurpose", true);
    BankCombo->setGeometry(20, ListTop, 368, 180);
    BankCombo->horizontalHeader()->hide();
    BankCombo->verticalHeader()->hide();
    BankCombo->verticalHeader()->setDefaultSectionSize(RowHeight);
    BankCombo->setColumnWidth(0, 60);
    BankCombo->setColumnWidth(1, 170);
    BankCombo->horizontalHeader()->setStretchLastSection(true);
    BankCombo->setShowGrid(false);
    BankCombo->setSelectionBehavior(QAbstractItemView::SelectRows);
    BankCombo->setSelectionMode(QAbstractItemView::SingleSelection);
    BankCombo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BankCombo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette list = BankCombo->palette();
    list.setColor(QPalette::Base, ListBackground);
    list.setColor(QPalette::HighlightedText, Qt::black);
    BankCombo->setPalette(list);

    const QFont arial = AppFont::arial(12);
    scl = new QPushButton(QStringLiteral("Cancel"), this);
    scl->setGeometry(402, 210, 85, 22);
    scl->setFont(arial);
    scl->setAutoDefault(false);
    connect(scl, &QPushButton::clicked, this, &WriteProgramDialog::scl_Action);
    oks = new QPushButton(QStringLiteral("OK"), this);
    oks->setGeometry(402, 244, 86, 22);
    oks->setFont(arial);
    oks->setDefault(true);
    connect(oks, &QPushButton::clicked, this, &WriteProgramDialog::oks_Action);

    // Centred on the primary screen; without one the dialog keeps the position the window system
    // gives it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void WriteProgramDialog::ShowMe()
{
    if (!openDialog) {
        openDialog = new WriteProgramDialog;
        CategoryMenuActions::setAction(QStringLiteral("WR"), [](int category, int, int) {
            if (openDialog)
                openDialog->setCategory(category);
        });
    }
    // Filled before it is shown, so the first painting already shows the current edit buffer.
    openDialog->Event_Activate();
    openDialog->show();
    openDialog->raise();
    openDialog->activateWindow();
}

WriteProgramDialog *WriteProgramDialog::current()
{
    return openDialog;
}

void WriteProgramDialog::Combo2_Change()
{
    const int bank = Combo2->currentIndex();
    // Going to zero rows first drops every old item, so every row of the new bank is built afresh.
    BankCombo->setRowCount(0);
    BankCombo->setRowCount(SharedState::ProgramsPerBank);
    for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot) {
        // An empty slot holds a null reference and shows an empty name.
        const ProgramRef &program = SharedState::BankPrograms[bank][slot];
        BankCombo->setItem(slot, 0, cell(SharedState::FormatPrg(bank, slot), NumberColour));
        BankCombo->setItem(slot, 1, cell(program ? program->Name() : QString(), NameColour));
        BankCombo->setItem(slot, 2, cell(QString(), ThirdColour));
    }
    // The row number is the selected program's position, whichever bank is listed.
    BankCombo->selectRow(CurrentProgram::SelectedProgram);
}

void WriteProgramDialog::Event_Activate()
{
    Program &edit = *SharedState::EditBuffer;
    sper->setText(edit.Name());
    categX = edit.Cat();
    Categ->setText(edit.Category());
    // The dialog writes user banks only; from a factory bank it offers U0.
    const int bank = CurrentProgram::SelectedBank >= 0 && CurrentProgram::SelectedBank < UserBanks ? CurrentProgram::SelectedBank : 0;
    Combo2->setCurrentIndex(bank);
    Combo2_Change();
    BankCombo->selectRow(CurrentProgram::SelectedProgram);
}

void WriteProgramDialog::oks_Action()
{
    const int bank = Combo2->currentIndex();
    const QModelIndexList rows = BankCombo->selectionModel()->selectedRows();
    // With no row selected the slot is -1 and the check below returns with the dialog still open.
    const int slot = rows.isEmpty() ? -1 : rows.first().row();
    // Nothing is written without a destination slot.
    if (bank < 0 || bank >= UserBanks || slot < 0 || slot >= SharedState::ProgramsPerBank)
        return;
    Program &edit = *SharedState::EditBuffer;
    // Name and category go into the edit buffer itself, so they remain there after the write.
    edit.SetNameA(sper->text());
    edit.SetCat(categX);
    ProgramSenders::Send_Write_Program(edit, bank, slot);
    edit.Display_Sound();
    close();
}

void WriteProgramDialog::scl_Action()
{
    close();
}

void WriteProgramDialog::setCategory(int category)
{
    categX = CategoryLabels::show(Categ, category);
}

void WriteProgramDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Each reactivation, for example returning from another window, refills name, category and
    // list from the edit buffer and replaces anything typed before leaving.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

bool WriteProgramDialog::eventFilter(QObject *watched, QEvent *event)
{
    return CategoryLabels::popMenuOnPress(watched, event, Categ11, Categ, QStringLiteral("WR"))
        || QDialog::eventFilter(watched, event);
}

void WriteProgramDialog::keyPressEvent(QKeyEvent *event)
{
    // Keys taken as piano notes are consumed first; Escape is then ignored so it cannot close the
    // dialog, and the rest go to QDialog.
    if (KeyPianoInput::keyDown(event, false)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void WriteProgramDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // At the minimum height of 290 the list is 176 high and the buttons land at 210 and 244, the
    // constructor's positions.
    const int listHeight = height() - ListTop - 20;
    if (listHeight <= 20)
        return;
    BankCombo->resize(BankCombo->width(), listHeight);
    scl->move(scl->x(), height() - 80);
    oks->move(oks->x(), height() - 46);
}
