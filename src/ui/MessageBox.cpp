#include "ui/MessageBox.h"

#include "app/core/Declaration_Module.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

ZZZZZ::MOKBoxHook hook;

QFont systemFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

}

MesQ::MesQ()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zevivav 6 Tonecraft"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(327, 88);
    setModal(true);

    struct Layout {
        int index;
        const char *caption;
        int left;
    };
    // Created in the order Cancel, No, OK; on screen Cancel, No, OK from left to right.
    for (const Layout &b : {Layout { 0, "&Cancel", 43 }, Layout { 2, "&NO", 130 }, Layout { 1, "&OK", 217 }}) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setGeometry(b.left, 59, 75, 20);
        button->setFont(systemFont(11));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index = b.index] { cmdOK_Action(index); });
        cmdOK[b.index] = button;
    }
    cmdOK[1]->setDefault(true);

    Label = new QLabel(QStringLiteral("-"), this);
    Label->setGeometry(7, 5, 316, 48);
    Label->setAlignment(Qt::AlignCenter);
    Label->setWordWrap(true);
    Label->setFont(systemFont(12));
}

void MesQ::cmdOK_Action(int index)
{
    Declaration_Module::OKSelect = index;
    accept();
}

void MesQ::ShowMe()
{
    setFocus();
    if (hook)
        hook(*this);
    else
        exec();
}

void MesQ::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Escape answers nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MesQ::reject()
{
    // Only a button press closes the box.
}

namespace ZZZZZ {

void MOKBox(const QString &text, bool showCancel, bool showOK, bool showNo)
{
    QPointer<MesQ> box = new MesQ;
    box->Label->setText(text);
    box->cmdOK[0]->setVisible(showCancel);
    box->cmdOK[1]->setVisible(showOK);
    box->cmdOK[2]->setVisible(showNo);
    box->ShowMe();
    if (box)
        box->deleteLater();
}

void setMOKBoxHook(MOKBoxHook newHook)
{
    hook = std::move(newHook);
}

}
