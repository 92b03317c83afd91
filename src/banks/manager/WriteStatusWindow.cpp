/*
 * Keeps at most one write-status window alive. A guarded pointer tracks it, get creates and shows
 * one only when none exists, and delete-on-close removes it when it is closed.
 */
#include "banks/manager/WriteStatusWindow.h"
#include "ui/AppFont.h"

#include <QLabel>
#include <QPointer>

namespace {
// QPointer turns null when the window is deleted, so get builds a fresh one and current returns
// nullptr after a close.
QPointer<WriteStatusWindow> shown;
}

WriteStatusWindow::WriteStatusWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("-"));
    resize(265, 64);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    StatusText = new QLabel(QStringLiteral("-"), this);
    StatusText->setObjectName(QStringLiteral("StatusText"));
    StatusText->setGeometry(42, 14, 196, 20);
    StatusText->setAlignment(Qt::AlignCenter);
    StatusText->setFont(AppFont::systemFont(12));
    // Without a parent, the window keeps the position the platform gives it.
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
