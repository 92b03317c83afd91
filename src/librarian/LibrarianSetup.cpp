#include "librarian/LibrarianSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/Declaration_Module.h"
#include "app/core/WindowRegistry.h"
#include "editor/EditX.h"
#include "files/core/FileEvents.h"
#include "files/core/FileFormats.h"
#include "librarian/PstLoader.h"
#include "librarian/SNAP.h"
#include "ui/SystemBeep.h"

#include <QObject>

#include <memory>

namespace LibrarianSetup {

namespace {
std::unique_ptr<QObject> connections;
}

void install()
{
    WindowRegistry::install(QStringLiteral("SNAP"), [](int) {
        SNAP *window = SNAP::instance();
        window->show();
        window->raise();
        window->activateWindow();
    });
    WindowRegistry::install(QStringLiteral("SNAP.SnapList"), [](int index) {
        if (SNAP *window = SNAP::current())
            window->SnapList(index);
    });
    SNAP::showMainWindow = [] { EditX::showInFront(); };
    AppSteps::addQuitWork(SNAP::destroy);

    connections = std::make_unique<QObject>();
    // Every snapshot added gets its row once the window has opened, and a beep.
    QObject::connect(&FileEvents::instance(), &FileEvents::snapshotAdded, connections.get(), [](int index) {
        if (Declaration_Module::Win_Open_SN == 1)
            SNAP::instance()->SnapList(index);
        SystemBeep::beep();
    });
    // The sysex file's messages are read while the loader is told of them.
    QObject::connect(&FileEvents::instance(), &FileEvents::bankLoaderRequested, connections.get(),
                     [] { PstLoader::instance()->LoadSysexToBanks(FileFormats::SysexCol); });
}

}
