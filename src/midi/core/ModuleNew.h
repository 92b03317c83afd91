#pragma once

#include <functional>

// The one path from an editor control to the edit buffer and the instrument.
namespace ModuleNew {

extern int CurParNo; // group of the parameter last changed

// kind 99: the value is chosen from the value menu of the display format
// (menu) first; nothing happens when none is chosen. The byte is stored in
// the edit buffer and, unless the re-entry guard is set or send is false,
// the NRPN goes to the instrument.
void SendParamChange(int kind, int byte, int menu, int nrpn, int value, bool send);

// The value menu of a display format (the windows install it); answers the
// chosen value, or -1 when the menu was dismissed.
using ValueMenu = std::function<int(int format)>;
void setValueMenu(ValueMenu menu);

}
