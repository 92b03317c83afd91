#include "performance/PerformanceSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/WindowRegistry.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/MidiEvents.h"
#include "performance/MousePad.h"
#include "performance/SplitW.h"
#include "performance/TransWin.h"
#include "performance/VPiano.h"
#include "ui/Declaration_Module_Windows.h"

#include <QObject>

#include <memory>

namespace PerformanceSetup {

namespace {

std::unique_ptr<QObject> connections;

// 1: the window is new and opens centred on the main screen.
void showWindow(QWidget *window, int first)
{
    if (first) {
        Declaration_Module::CenterWithSize(window);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// Keys light only in a Z-Evedi that exists; nothing from outside creates it.
void lightKey(int note, bool on)
{
    if (!KeyboardPlaying::VPiano_Win)
        return;
    if (VPiano *piano = VPiano::existing())
        on ? piano->NoteON(note) : piano->NoteOFF(note);
}

}

void install()
{
    WindowRegistry::install(QStringLiteral("MousePad"), [](int first) { showWindow(MousePad::instance(), first); });
    WindowRegistry::install(QStringLiteral("VPiano"), [](int first) { showWindow(VPiano::instance(), first); });
    WindowRegistry::install(QStringLiteral("VPiano.NoteON"), [](int note) { lightKey(note, true); });
    WindowRegistry::install(QStringLiteral("VPiano.NoteOFF"), [](int note) { lightKey(note, false); });
    WindowRegistry::install(QStringLiteral("SplitW.Close"), [](int) {
        if (SplitW *window = SplitW::existing())
            window->close();
    });

    connections = std::make_unique<QObject>();
    MidiEvents &events = MidiEvents::instance();
    QObject::connect(&events, &MidiEvents::noteOn, connections.get(), [](int note) { lightKey(note, true); });
    QObject::connect(&events, &MidiEvents::noteOff, connections.get(), [](int note) { lightKey(note, false); });

    AppSteps::addQuitWork([] {
        if (MousePad *pad = MousePad::existing()) {
            pad->File_Save_Pad();
            delete pad;
        }
        delete VPiano::existing();
        delete SplitW::existing();
    });
}

}
