#include "support/UserRun.h"

#include "app/Application.h"
#include "editor/MainWindow.h"

#include <QAction>
#include <QTest>
#include <QTimer>

namespace UserRun {

int startUseAndQuit(const std::function<void(MainWindow &window)> &use)
{
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, Application::get(), [&watch, &use] {
        if (!MainWindow::exists() || !MainWindow::instance()->isVisible())
            return;
        watch.stop();
        MainWindow &window = *MainWindow::instance();
        use(window);
        chooseMenuItem(window, QStringLiteral("FileQuit"));
    });
    watch.start(20);
    return Application::get()->run();
}

void chooseMenuItem(MainWindow &window, const QString &name)
{
    QAction *item = window.findChild<QAction *>(name);
    QVERIFY2(item, qPrintable(name));
    item->trigger();
}

}
