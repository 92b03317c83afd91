/*
 * Implements UserInteraction with real windows: QuestionBox for tell and ask, QMessageBox for
 * platform notices and yes/no questions, QFileDialog for choosing files and QMenu for pop-ups.
 * install() registers one static instance.
 */
#include "ui/DialogInteraction.h"

#include "app/core/SharedState.h"
#include "ui/ControlMenus.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

void DialogInteraction::tell(const QString &text)
{
    // tell is ask with a default-constructed Buttons value.
    ask(text, Buttons {});
}

void DialogInteraction::tellPlatform(const QString &text)
{
    QMessageBox::information(nullptr, QString(), text);
}

UserInteraction::Answer DialogInteraction::ask(const QString &text, Buttons buttons)
{
    // The QPointer goes null if the box deletes itself while ShowMe runs, so deleteLater is called
    // only on a box that still exists.
    QPointer<QuestionBox> box = new QuestionBox;
    box->Label->setText(text);
    box->FitText();
    box->cmdOK[Cancel]->setVisible(buttons.cancel);
    box->cmdOK[OK]->setVisible(buttons.ok);
    box->cmdOK[No]->setVisible(buttons.no);
    box->ShowMe();
    if (box)
        box->deleteLater();
    // The answer is read from SharedState::MessageAnswer, not from anything ShowMe returns.
    return static_cast<Answer>(SharedState::MessageAnswer);
}

void DialogInteraction::closeQuestion(const QString &text, Answer answer)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QuestionBox *>(window);
        // Boxes are matched by exact text, so every visible box showing that text gets the answer,
        // not just the first.
        if (box && box->isVisible() && box->Label->text() == text)
            box->cmdOK_Action(answer);
    }
}

bool DialogInteraction::askYesNo(const QString &text)
{
    // Yes is the default button.
    return QMessageBox::question(nullptr, QString(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

QString DialogInteraction::chooseFile(const FileRequest &request)
{
    QFileDialog dialog(nullptr, request.title);
    dialog.setNameFilters(request.nameFilters);
    if (request.kind == FileRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(request.suggestedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A cancelled dialog, or one with no selection, answers the empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

int DialogInteraction::popUpMenu(const MenuRequest &request)
{
    QMenu built;
    QMenu *menu = qobject_cast<QMenu *>(request.menu);
    // Without a QMenu the rows are built into a plain menu. The answered index then counts
    // separators too, since actions() includes them.
    if (!menu) {
        // An empty row is a separator.
        for (const QString &row : request.rows) {
            if (row.isEmpty())
                built.addSeparator();
            else
                built.addAction(row);
        }
        QAction *chosen = built.exec(request.at);
        return chosen ? int(built.actions().indexOf(chosen)) : -1;
    }
    QAction *chosen = menu->exec(request.at);
    // The index is in ControlMenus' flattened row order, the same order as the rowTexts the
    // request carries.
    return chosen ? int(ControlMenus::rowActions(*menu).indexOf(chosen)) : -1;
}

void DialogInteraction::install()
{
    // A function-local static is made on the first call and lives until the program ends; repeated
    // calls install the same object again.
    static DialogInteraction dialogs;
    UserInteraction::install(&dialogs);
}
