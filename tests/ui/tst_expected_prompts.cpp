/*
 * ExpectedPrompts stands in for the user while it lives: it becomes UserInteraction::current(),
 * answers questions, messages, file requests and menus it was told to expect, and records the text
 * of each question and message it is shown. An expectation matches a prompt whose text contains
 * it, so "Replace" answers "Replace Bank 3?". A prompt it can't answer goes to an enclosing
 * double, and the test fails if none takes it. An expectation still unmet when the test ends also
 * fails it. main runs a second test class instead when an environment variable is set, so that
 * failure can be checked from a child process.
 */
#include "support/ExpectedPrompts.h"

#include "files/core/FileMessages.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

// The test double of the user: what it answers, and that a prompt nobody
// expected fails the test that raised it, naming the prompt.
class ExpectedPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void expectedPromptsAreAnsweredInAnyOrder()
    {
        ExpectedPrompts prompts;
        prompts.expectAsk(QStringLiteral("Replace"), UserInteraction::No);
        prompts.expectTell(QStringLiteral("saved"));
        prompts.expectFile(QStringLiteral("/tmp/a.syx"));
        FileMessages::tell(QStringLiteral("Bank saved."));
        // The No registered for "Replace" comes back from FileMessages::ask as 2, and the order of
        // the three expectations doesn't matter.
        QCOMPARE(FileMessages::ask(QStringLiteral("Replace Bank 3?"), true, true, true), 2);
        QCOMPARE(UserInteraction::current().chooseFile({}), QStringLiteral("/tmp/a.syx"));
        // Only the message and the question are recorded, in the order they were raised; the file
        // choice is not.
        QCOMPARE(prompts.shown, QStringList({"Bank saved.", "Replace Bank 3?"}));
    }

    void aPromptTheInnerDoubleLeavesGoesToTheOuter()
    {
        ExpectedPrompts outer;
        outer.expectTell(QStringLiteral("outer"));
        {
            ExpectedPrompts inner;
            // The inner double answers file requests through this callback, with no expectation
            // registered.
            inner.onFile = [](const UserInteraction::FileRequest &) { return QStringLiteral("x"); };
            QCOMPARE(UserInteraction::current().chooseFile({}), QStringLiteral("x"));
            // The inner double has no answer for this message, so it passes to the outer one,
            // whose expectation "outer" is contained in this text and is met.
            UserInteraction::current().tell(QStringLiteral("for the outer one"));
        }
        // Destroying the inner double makes the outer one current again.
        QCOMPARE(&UserInteraction::current(), &outer);
    }

    void menusAreAnsweredByRowText()
    {
        ExpectedPrompts prompts;
        prompts.expectMenu(QStringLiteral("Bank/Paste"));
        // An empty expected row dismisses the menu with -1 rather than picking the empty separator
        // row at index 1.
        prompts.expectMenu(QString());
        const QStringList rows {"Copy", "", "Bank/Paste"};
        // "Bank/Paste" is the third row, so its index 2 is returned.
        QCOMPARE(UserInteraction::current().popUpMenu({rows, {}}), 2);
        QCOMPARE(UserInteraction::current().popUpMenu({rows, {}}), -1);
    }

    // Run as its own process, since the failure is the point.
    void anUnexpectedPromptFailsTheTestWithItsText()
    {
        // The same executable is started again with the variable set, so main runs
        // UnexpectedPromptTest and its failure can't fail this test directly.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZV_RAISE_UNEXPECTED_PROMPT"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        // A non-zero exit code shows the child's test failed; both messages must appear in its
        // output.
        QVERIFY(child.exitCode() != 0);
        QVERIFY2(output.contains(QStringLiteral("unexpected question: \"Overwrite the library?\"")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("expected prompt never came: \"Bank saved\"")), qPrintable(output));
    }
};

// What the child process runs: a test that raises a question it did not
// expect and expects a message that never comes.
class UnexpectedPromptTest : public QObject {
    Q_OBJECT

private slots:
    void raisesAQuestion()
    {
        ExpectedPrompts prompts;
        prompts.expectTell(QStringLiteral("Bank saved"));
        // No question was expected, so this ask fails the test with its text, and "Bank saved" is
        // then reported as never coming.
        FileMessages::ask(QStringLiteral("Overwrite the library?"), true, true, false);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("ZV_RAISE_UNEXPECTED_PROMPT")) {
        UnexpectedPromptTest test;
        return QTest::qExec(&test, argc, argv);
    }
    ExpectedPromptsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_expected_prompts.moc"
