/*
 * Forwards each call by name through the window registry to the step editor's handlers.
 */
#include "sequencer/SequencerSurface.h"

#include "app/core/WindowRegistry.h"

namespace SequencerSurface {

void showRange()
{
    WindowRegistry::open(QStringLiteral("PolySequencerWindow.ShowSteps"));
}

void redraw()
{
    WindowRegistry::open(QStringLiteral("PolySequencerWindow.Paint_Me"));
}

void hideRange()
{
    WindowRegistry::open(QStringLiteral("PolySequencerWindow.HideSteps"));
}

}
