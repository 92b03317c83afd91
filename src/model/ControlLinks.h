#pragma once

#include <functional>

// The links from the parameter objects and the owner-drawn controls to the
// rest of the editor: the preferences that steer the mouse, the
// parameter-change path and the value menu. Kept in one place so that each
// link has a single definition the controls and their tests go through.
namespace ControlLinks {

// Preference slot 0: the wheel step (1 or -1).
int wheelStep();
// Preference slot 1: the knob drag mode (0 circular, 1 vertical, 2 vertical and horizontal).
int dragMode();

// The parameter-change path: kind 99 lets the user choose the value from the
// value menu of the display format first (and does nothing when none is
// chosen); then the edit buffer stores the value, the byte's parameter object
// shows it and, unless send is false or the re-entry guard is set, the NRPN
// goes out.
void SendParamChange(int kind, int byte, int format, int nrpn, int value, bool send);

// Called after the path has shown a byte's value (the window layer redraws
// the byte's panel and, for the envelope bytes, the envelope graphs).
using ShownHook = std::function<void(int byte, int value)>;
void setShownHook(ShownHook hook);

}

namespace ControlLinks {
// Shows the whole edit buffer again on the parameter objects, sending nothing.
void showEditBuffer();
}
