#include "files/core/FileMessages.h"

#include "app/core/SharedState.h"
#include "ui/core/UserInteraction.h"

namespace FileMessages {

void tell(const QString &text)
{
    UserInteraction::current().tell(text);
}

int ask(const QString &text, bool showCancel, bool showOK, bool showNo)
{
    SharedState::MessageAnswer = UserInteraction::current().ask(text, {showCancel, showOK, showNo});
    return SharedState::MessageAnswer;
}

}
