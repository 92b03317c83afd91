/*
 * Registers the performance windows' handlers by name in WindowRegistry, forwards played notes to
 * the Z-Evedi keyboard, and adds quit work that saves the pad and deletes whichever windows exist.
 */
#include "performance/PerformanceSetup.h"

#include "app/core/AppSteps.h"
#include "app/core/WindowRegistry.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/MidiEvents.h"
#include "performance/SplitPointWindow.h"
#include "performance/TransparencyPopup.h"
#include "performance/XYPadWindow.h"
#include "performance/ZEvediWindow.h"
#include "ui/WindowHelpers.h"

#include <QObject>

#include <memory>

namespace PerformanceSetup {

namespace {

// Context object for the note connections; Qt drops them when it is destroyed, so a second install
// would replace rather than add them.
std::unique_ptr<QObject> connections;

// 1: the window is new and opens centred on the main screen.
void showWindow(QWidget *window, int first)
{
    if (first) {
        // The new window's placement is left to CenterWithSize, and it is not raised or activated
        // here.
        WindowHelpers::CenterWithSize(window);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// Keys light only in a Z-Evedi that exists; nothing from outside creates it.
void lightKey(int note, bool on)
{
    if (!KeyboardPlaying::ZEvediOpened)
        return;
    if (ZEvediWindow *piano = ZEvediWindow::existing())
        on ? piano->NoteON(note) : piano->NoteOFF(note);
}

}

void install()
{
    WindowRegistry::install(QStringLiteral("XYPadWindow"), [](int first) { showWindow(XYPadWindow::instance(), first); });
    WindowRegistry::install(QStringLiteral("ZEvediWindow"), [](int first) { showWindow(ZEvediWindow::instance(), first); });
    WindowRegistry::install(QStringLiteral("ZEvediWindow.NoteON"), [](int note) { lightKey(note, true); });
    WindowRegistry::install(QStringLiteral("ZEvediWindow.NoteOFF"), [](int note) { lightKey(note, false); });
    WindowRegistry::install(QStringLiteral("SplitPointWindow.Close"), [](int) {
        if (SplitPointWindow *window = SplitPointWindow::existing())
            window->close();
    });

    connections = std::make_unique<QObject>();
    MidiEvents &events = MidiEvents::instance();
    // Notes from MidiEvents take the same path as the registry's NoteON and NoteOFF handlers.
    QObject::connect(&events, &MidiEvents::noteOn, connections.get(), [](int note) { lightKey(note, true); });
    QObject::connect(&events, &MidiEvents::noteOff, connections.get(), [](int note) { lightKey(note, false); });

    AppSteps::addQuitWork([] {
        if (XYPadWindow *pad = XYPadWindow::existing()) {
            // The pad is saved before it is deleted; deleting a null pointer from existing() does
            // nothing.
            pad->File_Save_Pad();
            delete pad;
        }
        delete ZEvediWindow::existing();
        delete SplitPointWindow::existing();
    });
}

}
