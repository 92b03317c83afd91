#include "app/ShellSetup.h"

#include "app/About.h"
#include "app/App.h"
#include "app/PrefWin.h"
#include "app/core/AppSteps.h"
#include "app/core/WindowRegistry.h"

namespace ShellSetup {

void install()
{
    // Argument 1: About opens modal (from the bank manager's menu).
    WindowRegistry::install(QStringLiteral("About"), [](int modal) {
        About *about = About::get();
        if (modal == 1)
            about->setModal(true);
        about->show();
    });
    WindowRegistry::install(QStringLiteral("PrefWin"), [](int) { PrefWin::get()->show(); });
    AppSteps::setApplicationCommands([](const QString &name) {
        App *app = qobject_cast<App *>(QCoreApplication::instance());
        return app && app->handleCommand(name);
    });
}

}
