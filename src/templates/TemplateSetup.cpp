/*
 * Registers an opener for each of the three template library windows under its registry name, and
 * queues quit work for each family that saves and deletes that family's window. Windows are built
 * lazily, when an opener first runs. The quit work and the refresh after a "templates added" file
 * event only touch windows that already exist, so a library never opened neither writes its file
 * nor refreshes.
 */
#include "templates/TemplateSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/WindowRegistry.h"
#include "files/core/FileEvents.h"
#include "templates/TemplateLibraryWindow.h"

#include <QObject>

#include <memory>

namespace TemplateSetup {

namespace {

using Family = TemplateLibraryWindow::Family;

// This object is the context of the file-event connection; the connection lasts as long as it
// exists.
std::unique_ptr<QObject> connections;

constexpr struct {
    const char *name;
    Family family;
} Windows[] = {
    {"TemplateLibraryWindow.Filter", Family::Filter},
    {"TemplateLibraryWindow.Arp", Family::Arp},
    {"TemplateLibraryWindow.Sequencer", Family::Sequencer},
};

// A window built in this run writes its list; one never built leaves its
// file as it was.
void closeAtQuit(Family family)
{
    TemplateLibraryWindow *window = TemplateLibraryWindow::existing(family);
    if (!window)
        return;
    window->library().saveAutomaticFile();
    delete window;
}

}

void install()
{
    for (const auto &entry : Windows) {
        const Family family = entry.family;
        WindowRegistry::install(QString::fromLatin1(entry.name), [family](int) {
            TemplateLibraryWindow *window = TemplateLibraryWindow::instance(family);
            window->show();
            window->raise();
            window->activateWindow();
        });
        AppSteps::addQuitWork([family] { closeAtQuit(family); });
    }

    connections = std::make_unique<QObject>();
    // The signal carries the family as an int, which is cast back to Family.
    QObject::connect(&FileEvents::instance(), &FileEvents::templatesAdded, connections.get(), [](int family) {
        if (TemplateLibraryWindow *window = TemplateLibraryWindow::existing(static_cast<Family>(family)))
            window->refreshGrid();
    });
}

}
