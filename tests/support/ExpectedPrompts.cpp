/*
 * The test double for user prompts. Each instance installs itself over the previous
 * UserInteraction in its constructor and puts that one back in its destructor, so doubles nest. A
 * prompt first tries the queued expectations, then this double's handler for its kind, then the
 * outer double, and fails the test when nothing takes it. Expectations are taken in queue order
 * within their kind: text prompts match when their text contains the expected text, while file and
 * menu expectations take the next prompt of their kind whatever its title.
 */
#include "support/ExpectedPrompts.h"

#include <QTest>

ExpectedPrompts::ExpectedPrompts()
    : m_previous(UserInteraction::install(this))
{
}

ExpectedPrompts::~ExpectedPrompts()
{
    // The previous implementation is put back before leftover expectations are reported, and each
    // leftover fails the test separately.
    UserInteraction::install(m_previous);
    for (const Expected &expected : std::as_const(m_expected))
        QTest::qFail(qPrintable(QStringLiteral("expected prompt never came: \"%1\"").arg(expected.text)), __FILE__,
                     __LINE__);
}

void ExpectedPrompts::expectTell(const QString &text)
{
    m_expected.append({Kind::Tell, text});
}

void ExpectedPrompts::expectAsk(const QString &text, Answer answer)
{
    m_expected.append({Kind::Ask, text, answer});
}

void ExpectedPrompts::expectYesNo(const QString &text, bool yes)
{
    m_expected.append({Kind::YesNo, text, yes ? 1 : 0});
}

void ExpectedPrompts::expectFile(const QString &path)
{
    m_expected.append({Kind::File, path});
}

void ExpectedPrompts::expectMenu(const QString &row)
{
    m_expected.append({Kind::Menu, row});
}

bool ExpectedPrompts::take(Kind kind, const QString &text, Expected *found)
{
    for (qsizetype i = 0; i < m_expected.size(); ++i) {
        const Expected &expected = m_expected.at(i);
        // Tell, Ask and YesNo prompts match by containment. File and Menu expectations match any
        // prompt of their kind.
        if (expected.kind == kind && (kind == Kind::File || kind == Kind::Menu || text.contains(expected.text))) {
            *found = m_expected.takeAt(i);
            return true;
        }
    }
    return false;
}

ExpectedPrompts *ExpectedPrompts::outer() const
{
    // Gives null when the previous implementation is not a double, which ends the chain there.
    return dynamic_cast<ExpectedPrompts *>(m_previous);
}

void ExpectedPrompts::unexpected(const QString &what, const QString &text)
{
    QTest::qFail(qPrintable(QStringLiteral("unexpected %1: \"%2\"").arg(what, text)), __FILE__, __LINE__);
}

void ExpectedPrompts::tell(const QString &text)
{
    // Every message is recorded in shown, including those an expectation takes.
    shown << text;
    Expected found;
    if (take(Kind::Tell, text, &found))
        return;
    if (onTell)
        onTell(text);
    else if (ExpectedPrompts *next = outer())
        next->tell(text);
    else
        unexpected(QStringLiteral("message"), text);
}

void ExpectedPrompts::tellPlatform(const QString &text)
{
    if (!onTellPlatform) {
        // Without onTellPlatform, the message is handled as an ordinary message when this double
        // has onTell or is the outermost double. Otherwise it goes to the outer double, still as a
        // platform message.
        if (onTell || !outer())
            tell(text);
        else
            outer()->tellPlatform(text);
        return;
    }
    shown << text;
    Expected found;
    // With onTellPlatform set, an expectTell still takes the message first. The message never goes
    // to the outer double.
    if (!take(Kind::Tell, text, &found))
        onTellPlatform(text);
}

UserInteraction::Answer ExpectedPrompts::ask(const QString &text, Buttons buttons)
{
    shown << text;
    Expected found;
    if (take(Kind::Ask, text, &found))
        return static_cast<Answer>(found.answer);
    if (onAsk) {
        // Once the program has closed the question, its answer is the one that counts.
        m_open.append({text, std::nullopt});
        const Answer pressed = onAsk(text, buttons);
        return m_open.takeLast().closedWith.value_or(pressed);
    }
    if (ExpectedPrompts *next = outer())
        return next->ask(text, buttons);
    unexpected(QStringLiteral("question"), text);
    // After failing the test, the program still gets Cancel as its answer so it can go on.
    return Cancel;
}

void ExpectedPrompts::closeQuestion(const QString &text, Answer answer)
{
    // Searches the newest entry first and skips entries already closed, so of two open questions
    // with the same text the most recent one is closed. A question not open here is passed to the
    // outer double.
    for (auto open = m_open.rbegin(); open != m_open.rend(); ++open) {
        if (open->text == text && !open->closedWith) {
            open->closedWith = answer;
            closedByProgram << text;
            return;
        }
    }
    if (ExpectedPrompts *next = outer())
        next->closeQuestion(text, answer);
}

bool ExpectedPrompts::askYesNo(const QString &text)
{
    shown << text;
    Expected found;
    if (take(Kind::YesNo, text, &found))
        return found.answer != 0;
    if (onYesNo)
        return onYesNo(text);
    if (ExpectedPrompts *next = outer())
        return next->askYesNo(text);
    unexpected(QStringLiteral("yes/no question"), text);
    return false;
}

QString ExpectedPrompts::chooseFile(const FileRequest &request)
{
    Expected found;
    // The expected text is the path returned, and an empty path stands for a cancel.
    if (take(Kind::File, request.title, &found))
        return found.text;
    if (onFile)
        return onFile(request);
    if (ExpectedPrompts *next = outer())
        return next->chooseFile(request);
    unexpected(QStringLiteral("file dialog"), request.title);
    return QString();
}

int ExpectedPrompts::popUpMenu(const MenuRequest &request)
{
    Expected found;
    if (take(Kind::Menu, QString(), &found)) {
        if (found.text.isEmpty())
            return -1;
        const int row = int(request.rows.indexOf(found.text));
        // indexOf gives -1 for a missing row, so the test fails and the menu is also treated as
        // dismissed.
        if (row < 0)
            QTest::qFail(qPrintable(QStringLiteral("menu has no row \"%1\" (rows: %2)")
                                        .arg(found.text, request.rows.join(QStringLiteral(", ")))),
                         __FILE__, __LINE__);
        return row;
    }
    if (onMenu)
        return onMenu(request);
    if (ExpectedPrompts *next = outer())
        return next->popUpMenu(request);
    unexpected(QStringLiteral("pop-up menu"), request.rows.join(QStringLiteral(", ")));
    return -1;
}
