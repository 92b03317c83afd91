#pragma once

// Flags of the diagnostic windows.
namespace DiagnosticFlags {

extern bool ParSensing;  // the data monitor repeats no edit-buffer request
extern bool DebugLogShown; // the "Debug" window is open

// Every value above back to its start value.
void reset();

}
