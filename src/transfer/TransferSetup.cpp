/*
 * install() registers the transfer windows and commands under names in WindowRegistry. It hooks
 * the MIDI Setup window's channel pop-up and help button to GlobalParameters, and routes global
 * dumps, single global parameters and the transmit-all-user request to their handlers. Every
 * connection is made with one context object.
 */
#include "transfer/TransferSetup.h"

#include "app/core/WindowRegistry.h"
#include "files/core/FileEvents.h"
#include "midi/MidiSetupWindow.h"
#include "midi/core/MidiEvents.h"
#include "transfer/BankReceiveWindow.h"
#include "transfer/GlobalSettingsWindow.h"
#include "transfer/GlobalsHelpWindow.h"
#include "transfer/OSUpdate.h"
#include "transfer/TransmitCommands.h"
#include "transfer/core/GlobalParameters.h"

#include <QComboBox>
#include <QObject>

#include <memory>

namespace TransferSetup {

namespace {
// The connections last as long as this object. Calling install() again replaces it and drops the
// earlier connections.
std::unique_ptr<QObject> connections;
}

void install()
{
    // The int is passed through as the receive job; most other entries ignore it.
    WindowRegistry::install(QStringLiteral("BankReceiveWindow.ShowMe"), [](int job) { BankReceiveWindow::ShowMe(job); });
    WindowRegistry::install(QStringLiteral("TransmitCommands.Menu_Transmit_Bank"),
                            [](int bank) { TransmitCommands::Menu_Transmit_Bank(bank); });
    WindowRegistry::install(QStringLiteral("TransmitCommands.Menu_Transmit_All_user"),
                            [](int) { TransmitCommands::Menu_Transmit_All_user(); });
    WindowRegistry::install(QStringLiteral("TransmitCommands.Menu_Transmit_All_Factory_Banks_Categorized"),
                            [](int) { TransmitCommands::Menu_Transmit_All_Factory_Banks_Categorized(); });
    // instance() creates and shows the window when none is open; raise and activate bring an open
    // one forward.
    WindowRegistry::install(QStringLiteral("GlobalSettingsWindow"), [](int) {
        GlobalSettingsWindow *window = GlobalSettingsWindow::instance();
        window->raise();
        window->activateWindow();
    });
    WindowRegistry::install(QStringLiteral("GlobalsHelpWindow"), [](int) {
        GlobalsHelpWindow *window = GlobalsHelpWindow::instance();
        window->show();
        window->raise();
    });
    WindowRegistry::install(QStringLiteral("OSUpdate.OSUPDATER"), [](int) { OSUpdate::OSUPDATER(); });

    // The MIDI Setup window's channel pop-up and its help button.
    MidiSetupWindow::SetMidiChan = GlobalParameters::SetMidiChan;
    MidiSetupWindow::ShowGlobalSetup = [] { WindowRegistry::open(QStringLiteral("GlobalsHelpWindow")); };
    GlobalParameters::setSetupChannelView([](int row) {
        if (MidiSetupWindow::exists())
            MidiSetupWindow::get()->qSc->setCurrentIndex(row <= 16 ? row : -1);
    });

    connections = std::make_unique<QObject>();
    QObject *context = connections.get();
    MidiEvents &events = MidiEvents::instance();
    // Global dumps and single parameter changes from the instrument go straight to
    // GlobalParameters, which updates any view set.
    QObject::connect(&events, &MidiEvents::globalDumpReceived, context, &GlobalParameters::Main_Dump);
    QObject::connect(&events, &MidiEvents::globalParameterReceived, context, &GlobalParameters::MAIN_Parameter);
    QObject::connect(&FileEvents::instance(), &FileEvents::transmitAllUserRequested, context,
                     &TransmitCommands::Menu_Transmit_All_user);
}

}
