/*
 * Drives whole application runs inside a test. A 20 ms timer waits until the main window exists
 * and is visible. It then runs the test's `use` step, then the ending step (Quit menu item or
 * close box), while Application::run keeps the event loop going. After the run, the leftover
 * splash is deleted so the next run starts fresh. The remaining helpers trigger named menu
 * actions, activate windows and type menu shortcuts.
 */
#include "support/UserRun.h"

#include "app/Application.h"
#include "app/SplashWindow.h"
#include "editor/MainWindow.h"
#include "ui/MenuShortcut.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace UserRun {

namespace {

int startUseAndEnd(const std::function<void(MainWindow &window)> &use,
                   const std::function<void(MainWindow &window)> &end)
{
    QTimer watch;
    // The lambda captures `watch` by reference; this is sound because the timer lives until run()
    // returns.
    QObject::connect(&watch, &QTimer::timeout, Application::get(), [&] {
        if (!MainWindow::exists() || !MainWindow::instance()->isVisible())
            return;
        // Stopped before `use` so that event loops nested inside `use` cannot fire it a second
        // time.
        watch.stop();
        MainWindow &window = *MainWindow::instance();
        use(window);
        end(window);
    });
    watch.start(20);
    // Blocks until the application exits; the exit code is returned unchanged.
    const int code = Application::get()->run();
    removeClosedSplash();
    return code;
}

}

void removeClosedSplash()
{
    for (QWidget *shown : QApplication::topLevelWidgets()) {
        if (qobject_cast<SplashWindow *>(shown))
            delete shown;
    }
}

int startUseAndQuit(const std::function<void(MainWindow &window)> &use)
{
    return startUseAndEnd(use, [](MainWindow &window) { chooseMenuItem(window, QStringLiteral("FileQuit")); });
}

int startUseAndClose(const std::function<void(MainWindow &window)> &use)
{
    return startUseAndEnd(use, [](MainWindow &window) { window.close(); });
}

bool activate(QWidget *window)
{
    window->activateWindow();
    // The window counts as active only when the wait succeeds and it is also QApplication's active
    // window.
    return QTest::qWaitForWindowActive(window) && QApplication::activeWindow() == window;
}

void typeShortcut(MainWindow &window, const QString &shortcut)
{
    // If activation fails, QVERIFY returns before any key is typed.
    QVERIFY(activate(&window));
    QTest::keySequence(&window, MenuShortcut(shortcut));
}

void chooseMenuItem(MainWindow &window, const QString &name)
{
    QAction *item = window.findChild<QAction *>(name);
    // The missing action's name becomes the failure message.
    QVERIFY2(item, qPrintable(name));
    item->trigger();
}

}
