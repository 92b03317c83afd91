#include "transfer/TransferSetup.h"

#include "app/core/WindowRegistry.h"
#include "files/core/FileEvents.h"
#include "midi/MIDI_IO.h"
#include "midi/core/MidiEvents.h"
#include "transfer/GlbX4.h"
#include "transfer/Global_Setup.h"
#include "transfer/M_REC.h"
#include "transfer/OSUpdate.h"
#include "transfer/Window_Menus.h"
#include "transfer/core/GlobalParameters.h"

#include <QComboBox>
#include <QObject>

#include <memory>

namespace TransferSetup {

namespace {
std::unique_ptr<QObject> connections;
}

void install()
{
    WindowRegistry::install(QStringLiteral("M_REC.ShowMe"), [](int job) { M_REC::ShowMe(job); });
    WindowRegistry::install(QStringLiteral("Window_Menus.Menu_Transmit_Bank"),
                            [](int bank) { Window_Menus::Menu_Transmit_Bank(bank); });
    WindowRegistry::install(QStringLiteral("Window_Menus.Menu_Transmit_All_user"),
                            [](int) { Window_Menus::Menu_Transmit_All_user(); });
    WindowRegistry::install(QStringLiteral("Window_Menus.Menu_Transmit_All_Factory_Banks_Categorized"),
                            [](int) { Window_Menus::Menu_Transmit_All_Factory_Banks_Categorized(); });
    WindowRegistry::install(QStringLiteral("GlbX4"), [](int) {
        GlbX4 *window = GlbX4::instance();
        window->raise();
        window->activateWindow();
    });
    WindowRegistry::install(QStringLiteral("Global_Setup"), [](int) {
        Global_Setup *window = Global_Setup::instance();
        window->show();
        window->raise();
    });
    WindowRegistry::install(QStringLiteral("VEV_FileL_Module.OSUPDATER"), [](int) { FileFormats::OSUPDATER(); });

    // The MIDI Setup window's channel pop-up and its help button.
    MIDI_IO::SetMidiChan = GlobalParameters::SetMidiChan;
    MIDI_IO::ShowGlobalSetup = [] { WindowRegistry::open(QStringLiteral("Global_Setup")); };
    GlobalParameters::setSetupChannelView([](int row) {
        if (MIDI_IO::exists())
            MIDI_IO::get()->qSc->setCurrentIndex(row <= 16 ? row : -1);
    });

    connections = std::make_unique<QObject>();
    QObject *context = connections.get();
    MidiEvents &events = MidiEvents::instance();
    QObject::connect(&events, &MidiEvents::globalDumpReceived, context, &GlobalParameters::Main_Dump);
    QObject::connect(&events, &MidiEvents::globalParameterReceived, context, &GlobalParameters::MAIN_Parameter);
    QObject::connect(&FileEvents::instance(), &FileEvents::transmitAllUserRequested, context,
                     &Window_Menus::Menu_Transmit_All_user);
}

}
