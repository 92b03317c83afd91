#pragma once

#include <QUrl>

#include <functional>

// Every link that opens a web page goes through here, so that a machine
// without a browser says so instead of doing nothing.
namespace WebLinks {

// Opens the address in the web browser; when none can be started the user
// is told what could not be opened.
void open(const QUrl &address);

// What starts the browser: true when it did. Tests replace it; the previous
// one is returned so that it can be put back.
using Opener = std::function<bool(const QUrl &address)>;
Opener replaceOpener(Opener opener);

}
