/*
 * Edits the name and category of one program in any of the program locations, in one modal dialog
 * reached through a guarded pointer. Set_Rename builds the dialog on first use, registers the "RN"
 * category-menu action that routes a pop-up choice into setCategory, fills the fields from a copy
 * of the program and runs exec. OK looks the program up again by location, bank and index, stores
 * the name (and the category, except for library entries), then updates whatever holds it: the
 * instrument for bank-store and edit-buffer programs, the shown list for library, Phantom and
 * snapshot entries.
 */
#include "programs/RenameDialog.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/ProgramLocations.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/ProgramSenders.h"
#include "ui/AppFont.h"
#include "ui/CategoryLabels.h"
#include "ui/WindowHelpers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
// The guarded pointer becomes null when the dialog, deleted on close, goes away, so the next
// Set_Rename builds a fresh dialog and the "RN" action finds nothing in between.
QPointer<RenameDialog> openDialog;
}

RenameDialog::RenameDialog()
{
    // Each closing destroys the dialog, whether by Cancel, OK or the close button.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Rename "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setModal(true);
    setFixedSize(291, 101);

    EText = new QLineEdit(this);
    EText->setGeometry(14, 12, 209, 24);
    Categ1 = new QLabel(QStringLiteral("Program Category:"), this);
    Categ1->setGeometry(14, 44, 120, 18);
    Categ = new QLabel(QStringLiteral("Category"), this);
    Categ->setGeometry(134, 44, 150, 18);
    // eventFilter below opens the category pop-up from presses on these two labels, under the tag
    // "RN".
    CategoryLabels::setUp(Categ1, Categ, this);

    const QFont arial = AppFont::arial(11);
    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setGeometry(120, 70, 75, 22);
    PushButton1->setFont(arial);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &RenameDialog::PushButton1_Action);
    PushButton2 = new QPushButton(QStringLiteral("OK"), this);
    PushButton2->setGeometry(205, 70, 75, 22);
    PushButton2->setFont(arial);
    // OK is the default button, so Enter accepts; Cancel is not auto-default, so Enter never lands
    // on it.
    PushButton2->setDefault(true);
    connect(PushButton2, &QPushButton::clicked, this, &RenameDialog::PushButton2_Action);
}

void RenameDialog::Set_Rename(const Program &program, int bank, int index, Location kind)
{
    if (!openDialog) {
        openDialog = new RenameDialog;
        // The action is registered only when a new dialog is built; its lambda reads openDialog
        // when called, so a choice made after the dialog closed does nothing.
        CategoryMenuActions::setAction(QStringLiteral("RN"), [](int category, int, int) {
            if (openDialog)
                openDialog->setCategory(category);
        });
    }
    RenameDialog *dialog = openDialog;
    Program shown;
    shown.CopyFrom(program);
    dialog->Typex = kind;
    dialog->BankX = bank;
    dialog->ProgX = index;
    dialog->categX = shown.Cat();
    dialog->EText->setText(shown.Name().trimmed());
    dialog->Categ->setText(shown.Category());
    // Library entries get no category here: the label is hidden and PushButton2_Action does not
    // write categX back.
    dialog->Categ->setVisible(kind != Location::Library);
    // exec blocks until the dialog closes, and closing deletes it, so dialog must not be used
    // after this call.
    dialog->exec();
}

RenameDialog *RenameDialog::current()
{
    return openDialog;
}

void RenameDialog::PushButton1_Action()
{
    close();
}

void RenameDialog::PushButton2_Action()
{
    const QString text = EText->text();
    // For library entries the stored bank is not used; the category the library shows takes its
    // place, so the lookup is (shown category, index).
    const int bank = Typex == Location::Library ? ProgramLibrary::ShownCategory : BankX;
    const ProgramRef program = ProgramLocations::find(Typex, bank, ProgX);
    // If the location no longer holds a program there, nothing is written and the dialog just
    // closes.
    if (program) {
        program->SetNameA(text);
        if (Typex != Location::Library)
            program->SetCat(categX);
        if (Typex == Location::BankStore) {
            ProgramSenders::Send_Write_Program(*program, BankX, ProgX);
        } else if (Typex == Location::Library) {
            // Until the bank manager installs LibraryRowRenamed, a library rename changes only the
            // program and no row.
            if (LibraryRowRenamed)
                LibraryRowRenamed(text);
        } else if (Typex == Location::Phantom) {
            CurrentProgram::PhanList(BankX, ProgX);
        } else if (Typex == Location::Snapshot) {
            WindowRegistry::open(QStringLiteral("SnapshotsWindow.SnapList"), ProgX);
        } else if (Typex == Location::EditBuffer) {
            ProgramSenders::Send_Edit_Program(*program, true);
        }
    }
    close();
}

void RenameDialog::setCategory(int category)
{
    // show returns the index that OK writes as the program's category.
    categX = CategoryLabels::show(Categ, category);
}

bool RenameDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a category label opens the pop-up and is consumed; every other event goes on to
    // QDialog.
    return CategoryLabels::popMenuOnPress(watched, event, Categ1, Categ, QStringLiteral("RN"))
        || QDialog::eventFilter(watched, event);
}

void RenameDialog::keyPressEvent(QKeyEvent *event)
{
    // No button answers Escape.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
