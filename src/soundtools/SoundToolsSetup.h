#pragma once

// The sound mutator view's quit work: its settings file is written when
// the view's settings were read in this run.
namespace SoundToolsSetup {

void install();

}
