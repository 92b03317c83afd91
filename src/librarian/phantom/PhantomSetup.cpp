#include "librarian/phantom/PhantomSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/WindowRegistry.h"
#include "editor/EditX.h"
#include "files/File_Manager.h"
#include "librarian/phantom/PhanSnd.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/core/MidiEvents.h"

#include <QObject>

#include <memory>

namespace PhantomSetup {

namespace {

std::unique_ptr<QObject> connections;

void refreshWindow()
{
    if (PhanSnd *window = PhanSnd::current())
        window->refresh();
}

}

void install()
{
    WindowRegistry::install(QStringLiteral("PhanSnd"), [](int) {
        PhanSnd *window = PhanSnd::instance();
        window->show();
        window->raise();
        window->activateWindow();
    });
    PhanSnd::showMainWindow = [] { EditX::showInFront(); };
    PhantomBanks::chooseBankFile = [] { return File_Manager::Phantom_Bank_FileName(); };
    AppSteps::addQuitCheck(PhantomBanks::MayQuit);
    // The bank list file is written only in a run that opened the window.
    AppSteps::addQuitWork([] {
        if (!PhanSnd::current())
            return;
        PhantomBanks::ReadWritePHAN(QStringLiteral("W"));
        PhanSnd::destroy();
    });

    connections = std::make_unique<QObject>();
    const auto &events = PhantomBanks::Events::instance();
    QObject::connect(&events, &PhantomBanks::Events::bankRowChanged, connections.get(), refreshWindow);
    QObject::connect(&events, &PhantomBanks::Events::programRowChanged, connections.get(), refreshWindow);
    QObject::connect(&events, &PhantomBanks::Events::programListChanged, connections.get(), refreshWindow);
    QObject::connect(&events, &PhantomBanks::Events::bankRowSelected, connections.get(), [](int bank) {
        if (PhanSnd *window = PhanSnd::current())
            window->selectBank(bank);
    });
    QObject::connect(&MidiEvents::instance(), &MidiEvents::phantomSlotChanged, connections.get(), refreshWindow);
}

}
