/*
 * Sends notices and yes/no questions to the installed hook when there is one. Otherwise it shows
 * Qt's standard message boxes, which have no parent and an empty title.
 */
#include "ui/PlatformMessage.h"

#include <QMessageBox>

namespace PlatformMessage {

namespace {
Hook hook;
}

void setHook(Hook newHook)
{
    hook = std::move(newHook);
}

void notice(const QString &text)
{
    if (hook) {
        // For a notice, the hook's return value is ignored.
        hook(Kind::Notice, text);
        return;
    }
    QMessageBox::information(nullptr, QString(), text);
}

bool askYesNo(const QString &text)
{
    if (hook)
        return hook(Kind::YesNoQuestion, text);
    return QMessageBox::question(nullptr, QString(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
        == QMessageBox::Yes;
}

}
