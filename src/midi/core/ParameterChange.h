#pragma once

// The one path from an editor control to the edit buffer and the instrument.
namespace ParameterChange {

extern int LastChangedGroup; // group of the parameter last changed
// The width given to the views: window width − 2 × side-panel width − 1.
extern int ViewWidth;

// kind 99: the value is chosen from the value menu of the display format
// (menu) first; nothing happens when none is chosen. The byte is stored in
// the edit buffer and, unless the re-entry guard is set or send is false,
// the NRPN goes to the instrument.
void SendParamChange(int kind, int byte, int menu, int nrpn, int value, bool send);

// The group last changed back to 0.
void reset();

}
