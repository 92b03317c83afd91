/*
 * Seeds the library and the filter template list with files that have their start tags but no end
 * tags, opens both windows and quits. Each damaged file must then exist as a .bak copy with its
 * bytes unchanged. The user must have been told once per file, by name, that it could not be used.
 */
#include "files/core/FileFormats.h"
#include "support/ExpectedPrompts.h"
#include "support/FileTestState.h"
#include "support/FreshState.h"
#include "support/TestEnvironment.h"
#include "support/UserRun.h"

#include <QFile>
#include <QTest>

using namespace FileFormats;

class QuitKeepsDamagedListsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { FreshState::reset(); }

    // The library and a template list whose files lost their end tags: the
    // windows that read them open, the user is told, and after Ctrl+Q and
    // Yes both files are still there, moved aside whole.
    void damagedListFilesSurviveTheirWindowsAndAQuit()
    {
        using FileTestState::programData;
        TestEnvironment::TemporaryHome home;
        const QString folder = home.path() + QLatin1Char('/');
        // These are built like the list files in the quit test, but without the closing tag.
        const struct {
            const char *name;
            QByteArray bytes;
        } damaged[] = {
            {"Zo6lib.ini", LibraryStart + programData(1, 1) + programData(2, 3)},
            {"Zo6fltlib.ini", FltTemplatesStart + programData(3, 0)},
        };
        for (const auto &file : damaged)
            TestEnvironment::writeBytes(folder + QLatin1String(file.name), file.bytes);

        ExpectedPrompts prompts;
        QStringList told;
        prompts.onTell = [&told](const QString &text) { told << text; };
        prompts.expectYesNo(QStringLiteral("Are you sure you want to exit?"), true);
        const int code = UserRun::startUseAndQuit([](MainWindow &window) {
            UserRun::chooseMenuItem(window, QStringLiteral("FileZoz208BankManagerLibrarian"));
            UserRun::chooseMenuItem(window, QStringLiteral("FileFilterTemplates"));
        });
        QCOMPARE(code, 0);

        for (const auto &file : damaged) {
            const QString path = folder + QLatin1String(file.name);
            // The .bak copy must hold exactly the bytes written before the run.
            QCOMPARE(TestEnvironment::fileBytes(path + QStringLiteral(".bak")), file.bytes);
            // filter matches by substring, so each file name must appear in exactly one message of
            // that form.
            QCOMPARE(told.filter(QLatin1String(file.name) + QLatin1String(" could not be used; it was kept as ")).size(), 1);
        }
    }
};

ZV_APP_TEST_MAIN(QuitKeepsDamagedListsTest)

#include "tst_quit_keeps_damaged_lists.moc"
