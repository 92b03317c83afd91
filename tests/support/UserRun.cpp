#include "support/UserRun.h"

#include "app/App.h"
#include "editor/EditX.h"

#include <QAction>
#include <QTest>
#include <QTimer>

namespace UserRun {

int startUseAndQuit(const std::function<void(EditX &window)> &use)
{
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, App::get(), [&watch, &use] {
        if (!EditX::exists() || !EditX::instance()->isVisible())
            return;
        watch.stop();
        EditX &window = *EditX::instance();
        use(window);
        chooseMenuItem(window, QStringLiteral("FileQuit"));
    });
    watch.start(20);
    return App::get()->run();
}

void chooseMenuItem(EditX &window, const QString &name)
{
    QAction *item = window.findChild<QAction *>(name);
    QVERIFY2(item, qPrintable(name));
    item->trigger();
}

}
