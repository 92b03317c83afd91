#pragma once

#include "ui/WebLinks.h"

#include <QList>
#include <QUrl>

// Stands in for the web browser while it lives: records every address the
// program opens and starts or fails as the test says.
class BrowserDouble {
public:
    explicit BrowserDouble(bool starts = true)
        : starts(starts)
        , m_previous(WebLinks::replaceOpener([this](const QUrl &address) {
            opened << address;
            return this->starts;
        }))
    {
    }
    ~BrowserDouble() { WebLinks::replaceOpener(std::move(m_previous)); }
    BrowserDouble(const BrowserDouble &) = delete;
    BrowserDouble &operator=(const BrowserDouble &) = delete;

    bool starts;
    QList<QUrl> opened;

private:
    WebLinks::Opener m_previous;
};
