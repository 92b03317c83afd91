#include "banks/manager/WriteStatusWindow.h"
#include "ui/AppFont.h"

#include <QLabel>
#include <QPointer>

namespace {
QPointer<WriteStatusWindow> shown;
}

WriteStatusWindow::WriteStatusWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("-"));
    resize(265, 64);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setGeometry(42, 14, 196, 20);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setFont(AppFont::systemFont(12));
    if (parent)
        move(parent->geometry().center() - rect().center());
}

WriteStatusWindow *WriteStatusWindow::get(QWidget *parent)
{
    if (!shown) {
        shown = new WriteStatusWindow(parent);
        shown->show();
    }
    return shown;
}

WriteStatusWindow *WriteStatusWindow::current()
{
    return shown;
}
