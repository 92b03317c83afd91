#pragma once

#include "ui/core/UserInteraction.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QMenu;

// The test double of UserInteraction. It answers only what the test said to
// expect: single expected prompts (matched by a part of their text, each
// answered once) and, for tests about a whole flow of prompts, a handler
// per kind. A prompt a double does not take goes to the double it was
// installed over (a test's own double over its fixture's), and one that no
// double takes fails the running test with its text. An expected prompt that
// never came fails the test when its double goes.
class ExpectedPrompts final : public UserInteraction {
public:
    // Installs itself for as long as it lives.
    ExpectedPrompts();
    ~ExpectedPrompts() override;
    ExpectedPrompts(const ExpectedPrompts &) = delete;
    ExpectedPrompts &operator=(const ExpectedPrompts &) = delete;

    // A message (own box or platform's) whose text contains `text`.
    void expectTell(const QString &text);
    // A question of the own box whose text contains `text`.
    void expectAsk(const QString &text, Answer answer);
    void expectYesNo(const QString &text, bool yes);
    // The next file dialog, answered with `path` (empty for a cancel).
    void expectFile(const QString &path);
    // The next pop-up menu, answered with the row named (see
    // ControlMenus::rowTexts); an empty row dismisses it.
    void expectMenu(const QString &row);

    // Handlers that take every prompt of their kind no single expectation took.
    std::function<void(const QString &text)> onTell;
    // The platform's messages; without this handler they go where others go.
    std::function<void(const QString &text)> onTellPlatform;
    std::function<Answer(const QString &text, Buttons buttons)> onAsk;
    std::function<bool(const QString &text)> onYesNo;
    std::function<QString(const FileRequest &request)> onFile;
    std::function<int(const MenuRequest &request)> onMenu;
    // An onMenu for the windows' own menus: the chooser gets the menu itself
    // and answers one of its actions, or none.
    void chooseFromMenu(std::function<QAction *(QMenu &menu)> chooser);

    // The text of every message and question shown, in order.
    QStringList shown;
    // The questions the program closed itself (closeQuestion) while an onAsk
    // handler held them open. A handler holds its question open by running
    // events until it shows up here; ask() then gives the program's answer.
    QStringList closedByProgram;
    // Forgets the expectations not met yet (a test that ends early on purpose).
    void clearExpectations() { m_expected.clear(); }

    void tell(const QString &text) override;
    void tellPlatform(const QString &text) override;
    Answer ask(const QString &text, Buttons buttons) override;
    void closeQuestion(const QString &text, Answer answer) override;
    bool askYesNo(const QString &text) override;
    QString chooseFile(const FileRequest &request) override;
    int popUpMenu(const MenuRequest &request) override;

private:
    enum class Kind { Tell, Ask, YesNo, File, Menu };
    struct Expected {
        Kind kind;
        QString text;
        int answer = 0;
    };
    // A question an onAsk handler holds, and the answer the program closed it with.
    struct OpenQuestion {
        QString text;
        std::optional<Answer> closedWith;
    };
    // Takes the first expectation of the kind whose text the prompt holds.
    bool take(Kind kind, const QString &text, Expected *found);
    void unexpected(const QString &what, const QString &text);
    // The double this one was installed over, if the previous one is a double.
    ExpectedPrompts *outer() const;

    QList<Expected> m_expected;
    QList<OpenQuestion> m_open;
    UserInteraction *m_previous = nullptr;
};
