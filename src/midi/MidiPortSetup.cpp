#include "midi/MidiPortSetup.h"

#include "app/core/AppSteps.h"
#include "midi/MidiSetupWindow.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/ports/MidiPorts.h"
#include "midi/ports/PortClient.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThread>

#include <memory>

namespace MidiPortSetup {

namespace {

// The platform's client is made off the GUI thread, so that the splash and
// the first windows never wait for the MIDI server.
std::unique_ptr<QThread> opener;
std::unique_ptr<MidiPortBackend> madeClient;

void startOpening()
{
    opener.reset(QThread::create([] { madeClient = PortClient::create(); }));
    QObject::connect(opener.get(), &QThread::finished, QCoreApplication::instance(), [] {
        if (!opener)
            return; // finished at quit already
        opener.reset();
        MidiSetupWindow::get(); // exists, hidden, from here on
        MidiPorts::Initialize_MIDI(std::move(madeClient));
    }, Qt::QueuedConnection);
    opener->start();
}

// At quit the opening is waited for, so that the MIDI settings read at its
// end are the ones written back.
void finishOpening()
{
    if (!opener)
        return;
    opener->wait();
    opener.reset();
    MidiPorts::Initialize_MIDI(std::move(madeClient));
}

void connectMidiEvents()
{
    MidiEvents &events = MidiEvents::instance();
    QObject::connect(&events, &MidiEvents::programChangeEchoed, &events,
                     [](const QByteArray &message) { MidiPorts::SendVirtual(message); });
    QObject::connect(&events, &MidiEvents::setupStatusChanged, &events,
                     [](const QString &text) { MidiSetupWindow::get()->StatusText->setText(text); });
    QObject::connect(&events, &MidiEvents::setupWindowRequested, &events, &MidiSetupWindow::showInFront);
}

}

void installPortSteps()
{
    MidiPorts::setReceiver(Midi::SysexFilter);
    MidiPorts::setPoll(Midi::Poll);
    MidiPorts::setPortsChanged([] {
        if (MidiSetupWindow::exists() && MidiSetupWindow::get()->isVisible())
            MidiSetupWindow::get()->DisplayDevices();
    });
    AppSteps::startup().openMidi = [] {
        connectMidiEvents();
        startOpening();
    };
    AppSteps::shutdown().closeMidi = [] {
        finishOpening();
        MidiPorts::KillMIDI();
    };
    AppSteps::addQuitWork(MidiSetupWindow::destroy);
}

}
