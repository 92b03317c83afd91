#include "files/core/FileMessages.h"

#include "app/core/Declaration_Module.h"
#include "ui/core/UserInteraction.h"

namespace FileMessages {

void tell(const QString &text)
{
    UserInteraction::current().tell(text);
}

int ask(const QString &text, bool showCancel, bool showOK, bool showNo)
{
    Declaration_Module::OKSelect = UserInteraction::current().ask(text, {showCancel, showOK, showNo});
    return Declaration_Module::OKSelect;
}

}
