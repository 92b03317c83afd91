// Shows the MIDI Setup window over an in-memory MIDI system with a few ports
// and saves a picture of each of its pages into the folder given as the
// first argument.
#include "app/core/AppFolders.h"
#include "midi/MidiSetupWindow.h"
#include "midi/core/Midi.h"
#include "midi/ports/LoopbackBackend.h"
#include "midi/ports/MidiPorts.h"
#include "model/AppGlobals.h"
#include "ui/AppLook.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

namespace {

// Processes pending events so a page change is painted before the grab.
void save(QWidget *window, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    window->grab().save(folder + QLatin1Char('/') + name);
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppLook::apply();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);
    AppGlobals::ApplicationFolder = AppFolders::applicationFolder() + QLatin1Char('/');

    // An in-memory bus with three sources and two destinations, whose handlers drop whatever is
    // sent to them.
    LoopbackBus bus;
    const QString instrument = QStringLiteral("Zevivav 6:Zevivav 6 MIDI 1 20:0");
    const QString keyboard = QStringLiteral("Keystation 49:Keystation 49 MIDI 1 24:0");
    bus.addSource(QStringLiteral("Midi Through:Midi Through Port-0 14:0"));
    bus.addSource(instrument);
    bus.addSource(keyboard);
    bus.addDestination(QStringLiteral("Midi Through:Midi Through Port-0 14:0"), [](const QByteArray &) {});
    bus.addDestination(instrument, [](const QByteArray &) {});
    // The instrument's input and output and the keyboard's input all name ports that exist on the
    // bus.
    Midi::InstrumentInName = instrument;
    Midi::InstrumentOutName = instrument;
    Midi::KeyboardInName = keyboard;
    MidiPorts::Initialize_MIDI(std::make_unique<LoopbackBackend>(bus));
    // Whatever SearchForIF returns is stopped right after set-up, before the window is shown.
    MidiPorts::SearchForIF()->stop();

    MidiSetupWindow *window = MidiSetupWindow::get();
    window->show();
    window->raise();
    window->activateWindow();
    // After 600 ms the ports page is saved, then page 1, the keyboard page; KillMIDI runs before
    // the app quits.
    QTimer::singleShot(600, &app, [&] {
        window->Event_Activate();
        save(window, folder, QStringLiteral("midi-setup-ports.png"));
        window->TabPanel1->setCurrentIndex(1);
        save(window, folder, QStringLiteral("midi-setup-keyboard.png"));
        MidiPorts::KillMIDI();
        app.quit();
    });
    return app.exec();
}
