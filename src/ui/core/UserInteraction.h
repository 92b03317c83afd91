#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

// Every word the program says to the user and every answer it waits for
// goes through the one installed UserInteraction: the window kit installs
// the real dialogs at start-up, tests install a double that knows which
// prompts to expect. Without one, texts go to the log and every question
// is answered Cancel, so headless code never blocks.
class UserInteraction {
public:
    // The buttons of the system's own box and their answers.
    enum Answer { Cancel = 0, OK = 1, No = 2 };
    struct Buttons {
        bool cancel = false;
        bool ok = true;
        bool no = false;
    };

    struct FileRequest {
        enum Kind { Open, Save };
        Kind kind = Open;
        QString title;
        QStringList nameFilters;
        QString suggestedName;
    };

    // A pop-up menu: its rows as the user reads them (a row of a submenu as
    // "Submenu/Row"; an empty row is a separator), where it opens, and the
    // kit's own menu object when there is one to show.
    struct MenuRequest {
        QStringList rows;
        QPoint at;
        QObject *menu = nullptr;
    };

    virtual ~UserInteraction() = default;

    // A message with an OK button: the system's own box, or the platform's.
    virtual void tell(const QString &text) = 0;
    virtual void tellPlatform(const QString &text) = 0;
    // The system's own box with the given buttons; the pressed button.
    virtual Answer ask(const QString &text, Buttons buttons) = 0;
    // Closes the open box of ask() that shows `text`, as if `answer` were
    // pressed: the program no longer needs the question. Nothing when none
    // is open.
    virtual void closeQuestion(const QString &text, Answer answer) = 0;
    // The platform's question with Yes (the default) and No; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
    // The chosen absolute path, or empty for a cancel.
    virtual QString chooseFile(const FileRequest &request) = 0;
    // The chosen row's index in request.rows, or -1 when dismissed.
    virtual int popUpMenu(const MenuRequest &request) = 0;

    // The installed interaction; never null.
    static UserInteraction &current();
    // Installs an interaction (null brings back the log) and returns the
    // one it replaces.
    static UserInteraction *install(UserInteraction *interaction);
};

