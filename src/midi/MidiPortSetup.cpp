#include "midi/MidiPortSetup.h"

#include "ui/MessageBox.h"
#include "app/core/AppSteps.h"
#include "midi/MIDI_IO.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/MidiSend.h"
#include "midi/core/ReceiveFilter.h"
#include "midi/ports/MIDI_Port_Module.h"
#include "midi/ports/RtMidiBackend.h"

#include <QLabel>

namespace MidiPortSetup {

namespace {

void connectMidiEvents()
{
    MidiEvents &events = MidiEvents::instance();
    QObject::connect(&events, &MidiEvents::programChangeEchoed, &events,
                     [](const QByteArray &message) { MIDI_Port_Module::SendVirtual(message); });
    QObject::connect(&events, &MidiEvents::setupStatusChanged, &events,
                     [](const QString &text) { MIDI_IO::get()->Stat->setText(text); });
    QObject::connect(&events, &MidiEvents::setupWindowRequested, &events, [] {
        MIDI_IO *window = MIDI_IO::get();
        window->show();
        window->raise();
        window->activateWindow();
    });
}

}

void installPortSteps()
{
    MIDI_Port_Module::setMessageBox([](const QString &text) { ZZZZZ::MOKBox(text, false, true, false); });
    MIDI_Port_Module::setReceiver(MIDI_Module::SysexFilter);
    MIDI_Port_Module::setPoll(MIDI_Module::Poll);
    AppSteps::startup().openMidi = [] {
        connectMidiEvents();
        MIDI_Port_Module::Initialize_MIDI(RtMidiBackend::create());
        MIDI_IO::get(); // exists, hidden, from start-up on
    };
    AppSteps::shutdown().closeMidi = [] {
        MIDI_Port_Module::KillMIDI();
        if (MIDI_IO::exists())
            delete MIDI_IO::get();
    };
}

}
