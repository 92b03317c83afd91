/*
 * Hands the file code's messages to the current UserInteraction, and keeps the last answer in
 * SharedState::MessageAnswer for code that reads it later.
 */
#include "files/core/FileMessages.h"

#include "app/core/SharedState.h"
#include "ui/core/UserInteraction.h"

#include <QDir>

namespace FileMessages {

void tell(const QString &text)
{
    UserInteraction::current().tell(text);
}

void refuse(const QString &why, const QString &path)
{
    // The path goes on its own line, in the platform's separators.
    tell(QStringLiteral("%1\n%2").arg(why, QDir::toNativeSeparators(path)));
}

int ask(const QString &text, bool showCancel, bool showOK, bool showNo)
{
    SharedState::MessageAnswer = UserInteraction::current().ask(text, {showCancel, showOK, showNo});
    return SharedState::MessageAnswer;
}

}
