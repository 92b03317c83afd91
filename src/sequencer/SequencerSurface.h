#pragma once

// The step sequencer editor's note surface, reached through the window
// registry so that the functions window works whether or not the editor
// is there.
namespace SequencerSurface {

// Shades the model's step range and redraws the surface.
void showRange();
// Redraws the surface.
void redraw();
// Drops the shading at the surface's next redraw.
void hideRange();

}
