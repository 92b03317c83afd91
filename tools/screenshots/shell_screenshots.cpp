// Shows the shell's windows and saves a picture of each into the folder
// given as the first argument.
#include "app/AboutWindow.h"
#include "app/SplashWindow.h"
#include "app/PreferencesWindow.h"
#include "app/core/AppFolders.h"
#include "app/core/EditorPreferences.h"
#include "model/AppGlobals.h"
#include "ui/AppLook.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

// Brings the window to the front, lets pending events run once so it is laid out and painted, then
// writes its contents as a picture file named name inside folder.
void save(QWidget *window, const QString &folder, const QString &name)
{
    window->show();
    window->raise();
    window->activateWindow();
    QApplication::processEvents();
    window->grab().save(folder + QLatin1Char('/') + name);
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppLook::apply();
    app.setApplicationVersion(QStringLiteral("0.1.0"));
    // Without an argument the pictures go to the working folder; mkpath makes the folder and any
    // missing parents, and does nothing when it already exists.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);
    AppGlobals::ApplicationFolder = AppFolders::applicationFolder() + QLatin1Char('/');
    EditorPreferences::Pref_Control[0] = 1; // as start-up leaves it without a preference file

    SplashWindow *splash = SplashWindow::get();
    splash->Timer3->stop(); // no hand-over while pictures are taken
    // The splash is grabbed 600 ms after the event loop starts, and each later window follows from
    // inside this callback.
    QTimer::singleShot(600, &app, [&] {
        save(splash, folder, QStringLiteral("splash.png"));
        splash->close();
        AboutWindow *about = AboutWindow::get();
        save(about, folder, QStringLiteral("about.png"));
        // about is captured by value because the outer lambda's local is gone when this runs; the
        // picture saved 1.5 s later overwrites about.png.
        QTimer::singleShot(1500, &app, [&, about] {
            save(about, folder, QStringLiteral("about.png"));
            about->close();
            PreferencesWindow *preferences = PreferencesWindow::get();
            save(preferences, folder, QStringLiteral("preferences.png"));
            preferences->close();
            app.quit();
        });
    });
    return app.exec();
}
