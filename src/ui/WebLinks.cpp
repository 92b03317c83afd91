/*
 * Opens web addresses through a replaceable opener that defaults to QDesktopServices, and tells
 * the user when opening fails.
 */
#include "ui/WebLinks.h"

#include "ui/core/UserInteraction.h"

#include <QDesktopServices>

namespace WebLinks {

namespace {

Opener &opener()
{
    static Opener browser = [](const QUrl &address) { return QDesktopServices::openUrl(address); };
    return browser;
}

}

void open(const QUrl &address)
{
    if (!opener()(address))
        UserInteraction::current().tell(QStringLiteral("No web browser could be opened for ") + address.toString());
}

Opener replaceOpener(Opener replacement)
{
    // Returns the previous opener so that a caller can put it back.
    return std::exchange(opener(), std::move(replacement));
}

}
