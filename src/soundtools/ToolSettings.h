#pragma once

class GenFilters_cont;
class PadControl;

// The settings file of a sound tool view (its exclusions and its XY pad):
// read at the tool's first showing only, so the pad record is added as a
// preset once per run; written whenever it has been read.
namespace ToolSettings {

void loadOnce(GenFilters_cont &exclusions, PadControl &pad, int channel);
void save(GenFilters_cont &exclusions, const PadControl &pad, int channel);

}
