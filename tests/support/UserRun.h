#pragma once

#include "app/Application.h"
#include "app/ModuleSetup.h"

#include <QString>
#include <QTest>

#include <functional>

class MainWindow;

// A run of the application as the user goes through it: it starts, the
// main window shows, `use` works in it, then the user chooses Quit (Ctrl+Q).
// Every prompt, the question whether to exit among them, goes to the
// installed prompts. Returns the application's exit code; another run may follow.
namespace UserRun {

int startUseAndQuit(const std::function<void(MainWindow &window)> &use);
// The same, quitting through the main window's close box instead.
int startUseAndClose(const std::function<void(MainWindow &window)> &use);

// Chooses the main window's menu item of that name (e.g. "FileQuit").
void chooseMenuItem(MainWindow &window, const QString &name);
// Makes the window the active one, as the user's click on it would; false
// when it did not become active.
[[nodiscard]] bool activate(QWidget *window);
// Types a shortcut of the main menu ("Cmd+L") into the main window, made
// the active window first.
void typeShortcut(MainWindow &window, const QString &shortcut);
// Deletes the splash a finished run closed, so that the next run makes a new one.
void removeClosedSplash();

}

// The main of a test that runs the application: its object and its modules,
// as the program's own main sets them up.
#define ZV_APP_TEST_MAIN(TestObject)              \
    int main(int argc, char *argv[])              \
    {                                             \
        Application app(argc, argv);              \
        installModules();                         \
        TestObject test;                          \
        return QTest::qExec(&test, argc, argv);   \
    }
