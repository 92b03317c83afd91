/*
 * Holds the one installed UserInteraction in a file-level pointer, and current() falls back to a
 * logging implementation when none is installed. The fallback writes every text as a warning and
 * answers ask() with Cancel and askYesNo() with No. It returns an empty path for files and -1 for
 * menus.
 */
#include "ui/core/UserInteraction.h"

#include <QDebug>

namespace {

// Where no window layer is installed (core tests, tools, fuzzers): texts
// go to the log and questions are cancelled.
class LogInteraction final : public UserInteraction {
public:
    void tell(const QString &text) override { qWarning().noquote() << text; }
    void tellPlatform(const QString &text) override { qWarning().noquote() << text; }
    Answer ask(const QString &text, Buttons) override
    {
        qWarning().noquote() << text;
        return Cancel;
    }
    void closeQuestion(const QString &, Answer) override {}
    bool askYesNo(const QString &text) override
    {
        qWarning().noquote() << text;
        return false;
    }
    QString chooseFile(const FileRequest &) override { return QString(); }
    int popUpMenu(const MenuRequest &) override { return -1; }
};

LogInteraction logInteraction;
UserInteraction *installed = nullptr;

}

UserInteraction &UserInteraction::current()
{
    return installed ? *installed : logInteraction;
}

UserInteraction *UserInteraction::install(UserInteraction *interaction)
{
    // Neither pointer is deleted here; the returned previous one lets a caller restore it.
    UserInteraction *previous = installed;
    installed = interaction;
    return previous;
}
