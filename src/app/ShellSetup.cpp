/*
 * Registers the About and Preferences windows with the window registry under their names, and
 * hands AppSteps a handler that passes menu commands to the application object.
 */
#include "app/ShellSetup.h"

#include "app/AboutWindow.h"
#include "app/Application.h"
#include "app/PreferencesWindow.h"
#include "app/core/AppSteps.h"
#include "app/core/WindowRegistry.h"

namespace ShellSetup {

void install()
{
    // Argument 1: About opens modal (from the bank manager's menu).
    WindowRegistry::install(QStringLiteral("AboutWindow"), [](int modal) {
        AboutWindow *about = AboutWindow::get();
        // Any other argument leaves the About window's modality as it was.
        if (modal == 1)
            about->setModal(true);
        about->show();
    });
    WindowRegistry::install(QStringLiteral("PreferencesWindow"), [](int) { PreferencesWindow::get()->show(); });
    AppSteps::setApplicationCommands([](const QString &name) {
        // qobject_cast gives null when the running instance is not an Application, and the command
        // then counts as not taken.
        Application *app = qobject_cast<Application *>(QCoreApplication::instance());
        return app && app->handleCommand(name);
    });
}

}
