#include "sequencer/SequencerSurface.h"

#include "app/core/WindowRegistry.h"

namespace SequencerSurface {

void showRange()
{
    WindowRegistry::open(QStringLiteral("SeqGP.ShowSteps"));
}

void redraw()
{
    WindowRegistry::open(QStringLiteral("SeqGP.Paint_Me"));
}

void hideRange()
{
    WindowRegistry::open(QStringLiteral("SeqGP.HideSteps"));
}

}
