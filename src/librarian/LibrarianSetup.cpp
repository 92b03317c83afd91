/*
 * Registers the Snapshots window's openers in WindowRegistry, adds its teardown to the quit work,
 * and connects FileEvents signals to the snapshot list and the Bank Loader.
 */
#include "librarian/LibrarianSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "editor/MainWindow.h"
#include "files/core/FileEvents.h"
#include "files/core/FileFormats.h"
#include "librarian/BankLoaderWindow.h"
#include "librarian/SnapshotsWindow.h"
#include "ui/SystemBeep.h"

#include <QObject>

#include <memory>

namespace LibrarianSetup {

namespace {
// Context object for the signal connections below; destroying it drops them.
std::unique_ptr<QObject> connections;
}

void install()
{
    // The index argument is unused; the window is created if needed and brought forward.
    WindowRegistry::install(QStringLiteral("SnapshotsWindow"), [](int) {
        SnapshotsWindow *window = SnapshotsWindow::instance();
        window->show();
        window->raise();
        window->activateWindow();
    });
    WindowRegistry::install(QStringLiteral("SnapshotsWindow.SnapList"), [](int index) {
        // current() never creates the window, so a list update before the first opening does
        // nothing here.
        if (SnapshotsWindow *window = SnapshotsWindow::current())
            window->SnapList(index);
    });
    SnapshotsWindow::showMainWindow = [] { MainWindow::showInFront(); };
    AppSteps::addQuitWork(SnapshotsWindow::destroy);

    // A second install would delete the previous object and its connections with it, so handlers
    // never double up.
    connections = std::make_unique<QObject>();
    // Every snapshot added gets its row once the window has opened, and a beep.
    QObject::connect(&FileEvents::instance(), &FileEvents::snapshotAdded, connections.get(), [](int index) {
        // Only an opened window gets the new row; the beep sounds either way.
        if (SharedState::SnapshotsOpened == 1)
            SnapshotsWindow::instance()->SnapList(index);
        SystemBeep::beep();
    });
    // The sysex file's messages are read while the loader is told of them.
    QObject::connect(&FileEvents::instance(), &FileEvents::bankLoaderRequested, connections.get(),
                     [] { BankLoaderWindow::instance()->LoadSysexToBanks(FileFormats::SplitMessages); });
}

}
