/*
 * Registers, under string names, the actions other parts run through WindowRegistry: opening the
 * editor for a layer, repainting its surface, and turning step shading on or off. Only ShowMe
 * creates the window; the other actions do nothing while it is closed.
 */
#include "sequencer/editor/SeqEditorSetup.h"

#include "app/core/WindowRegistry.h"
#include "sequencer/editor/SeqEditCon.h"
#include "sequencer/editor/SeqGP.h"
#include "sequencer/editor/SqS_Surface_Control.h"

namespace SeqEditorSetup {

namespace {
// The model and the functions window reach the surface only while the
// editor is open; none of them creates it.
template<typename Action>
void onSurface(Action action)
{
    // existing() returns null when no window is open, and then the action is skipped.
    if (SeqGP *window = SeqGP::existing())
        action(*window->SeqPE->SqS_Surf);
}
}

void install()
{
    WindowRegistry::install(QStringLiteral("SeqGP.ShowMe"), [](int layer) { SeqGP::instance()->ShowMe(layer); });
    WindowRegistry::install(QStringLiteral("SeqGP.Paint_Me"), [](int) {
        onSurface([](SqS_Surface_Control &surface) { surface.Paint_Me(); });
    });
    WindowRegistry::install(QStringLiteral("SeqGP.ShowSteps"), [](int) {
        onSurface([](SqS_Surface_Control &surface) {
            // The flag is set before Paint_Me because Paint_Me reads it to decide on the shading.
            surface.HasStepsSelected = true;
            surface.Paint_Me();
        });
    });
    WindowRegistry::install(QStringLiteral("SeqGP.HideSteps"), [](int) {
        // HideSteps only clears the flag; the shading stays on screen until the next repaint.
        onSurface([](SqS_Surface_Control &surface) { surface.HasStepsSelected = false; });
    });
}

}
