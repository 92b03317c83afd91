#pragma once

#include "ui/SingleWindow.h"

// The sequencer's single windows are destroyed when closed. These are the
// two uses their accessors share.
namespace SequencerWindow {

// The window, built and shown when there is none; an open one is left where it is.
template <class Window>
Window *shownOnCreation(SingleWindow<Window> &window)
{
    const bool isNew = !window.existing();
    Window *shown = window.get();
    if (isNew)
        shown->show();
    return shown;
}

// Quit work: an open window closes as the user would close it (its close
// handling runs), then goes at once rather than at the next event loop pass.
template <class Window>
void closeAndDestroy(SingleWindow<Window> &window)
{
    if (Window *open = window.existing())
        open->close();
    window.destroy();
}

}
