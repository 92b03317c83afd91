#pragma once

class SoundGenerator;

namespace GeneratorMenus {

// The XY pads' parameter chooser at the mouse: the chosen row (0-86), -1 for
// "NONE", 10000 when the menu closes without a choice. The position is not used.
int Pad_Pop(const SoundGenerator &engine, int x, int y);

}
