#include "files/core/FileMessages.h"

#include "app/core/Declaration_Module.h"

#include <QDebug>

namespace FileMessages {

namespace {

TellHook tellHook;
AskHook askHook;

}

void setTellHook(TellHook hook)
{
    tellHook = std::move(hook);
}

void setAskHook(AskHook hook)
{
    askHook = std::move(hook);
}

void tell(const QString &text)
{
    if (tellHook)
        tellHook(text);
    else
        qWarning().noquote() << text;
}

int ask(const QString &text, bool showCancel, bool showOK, bool showNo)
{
    Declaration_Module::OKSelect = askHook ? askHook(text, showCancel, showOK, showNo) : 0;
    return Declaration_Module::OKSelect;
}

}
