#pragma once

#include <QColor>

// The application's look for the standard widgets: dark brushed-metal
// panels, silver text and the warm orange of the instrument's LEDs, so that
// dialogs match the owner-drawn controls (which paint themselves).
namespace AppLook {

// The LED orange used for selections, progress and links.
inline const QColor Accent(0xF0, 0x8A, 0x24);

// Sets the style, palette and style sheet on the running application.
// Call once, after the application object exists and before any window.
void apply();

}
