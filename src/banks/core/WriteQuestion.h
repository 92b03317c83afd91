#pragma once

// The one question asked before programs are written over slots of an
// instrument bank, wherever the write starts (the bank manager's paste and
// drops, the main window's bank view paste).
namespace WriteQuestion {

// Asks whether slots first … last of the bank may be replaced; true on OK.
bool askWriteReplace(int bank, int first, int last);

}
