/*
 * Wires the Phantom bank window into the application at start-up. It registers an opener that
 * creates, shows and raises the window, and hands the window and the bank store their main-window
 * and Save As callbacks. It also adds the store's quit question and the quit work that writes the
 * bank list. One QObject is the context of every signal connection, so the store's change signals
 * and the MIDI slot signal reach the window through handlers that look it up and do nothing when
 * none is open.
 */
#include "librarian/phantom/PhantomSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/WindowRegistry.h"
#include "editor/MainWindow.h"
#include "files/FileOperations.h"
#include "librarian/phantom/PhantomBanksWindow.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/core/MidiEvents.h"

#include <QObject>

#include <memory>

namespace PhantomSetup {

namespace {

// Context object for all connections below; replacing or destroying it disconnects every one of
// them.
std::unique_ptr<QObject> connections;

void refreshWindow()
{
    // Uses current(), as the quit work does, so a change signal only refreshes a window that is
    // already open.
    if (PhantomBanksWindow *window = PhantomBanksWindow::current())
        window->refresh();
}

}

void install()
{
    WindowRegistry::install(QStringLiteral("PhantomBanksWindow"), [](int) {
        PhantomBanksWindow *window = PhantomBanksWindow::instance();
        window->show();
        window->raise();
        window->activateWindow();
    });
    PhantomBanksWindow::showMainWindow = [] { MainWindow::showInFront(); };
    PhantomBanks::chooseBankFile = [] { return FileOperations::Phantom_Bank_FileName(); };
    AppSteps::addQuitCheck(PhantomBanks::MayQuit);
    // The bank list file is written only in a run that opened the window.
    AppSteps::addQuitWork([] {
        if (!PhantomBanksWindow::current())
            return;
        // The bank list is written before the window is destroyed, while the paths are still in
        // the store.
        PhantomBanks::ReadWritePHAN(QStringLiteral("W"));
        PhantomBanksWindow::destroy();
    });

    connections = std::make_unique<QObject>();
    const auto &events = PhantomBanks::Events::instance();
    QObject::connect(&events, &PhantomBanks::Events::bankRowChanged, connections.get(), refreshWindow);
    QObject::connect(&events, &PhantomBanks::Events::programRowChanged, connections.get(), refreshWindow);
    QObject::connect(&events, &PhantomBanks::Events::programListChanged, connections.get(), refreshWindow);
    QObject::connect(&events, &PhantomBanks::Events::bankRowSelected, connections.get(), [](int bank) {
        if (PhantomBanksWindow *window = PhantomBanksWindow::current())
            window->selectBank(bank);
    });
    QObject::connect(&MidiEvents::instance(), &MidiEvents::phantomSlotChanged, connections.get(), refreshWindow);
}

}
