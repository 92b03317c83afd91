#pragma once

#include "ui/core/UserInteraction.h"

// The real dialogs behind UserInteraction: the system's own box (QuestionBox), the
// platform's message boxes, the file dialogs and blocking pop-up menus.
class DialogInteraction : public UserInteraction {
public:
    void tell(const QString &text) override;
    void tellPlatform(const QString &text) override;
    Answer ask(const QString &text, Buttons buttons) override;
    void closeQuestion(const QString &text, Answer answer) override;
    bool askYesNo(const QString &text) override;
    QString chooseFile(const FileRequest &request) override;
    int popUpMenu(const MenuRequest &request) override;

    // Installs the one real interaction; the application's start-up calls it.
    static void install();
};
