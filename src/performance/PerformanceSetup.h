#pragma once

// The "X-Y Pad" and "Z-Evedi" windows' openers, the keys they light for notes
// played elsewhere, the split-point window's closing, and their quit work.
namespace PerformanceSetup {

void install();

}
