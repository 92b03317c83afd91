#pragma once

class ExcludedParametersList;
class XYPad;

// The settings file of a sound tool view (its exclusions and its XY pad):
// read at the tool's first showing only, so the pad record is added as a
// preset once per run; written whenever it has been read.
namespace ToolSettings {

void loadOnce(ExcludedParametersList &exclusions, XYPad &pad, int channel);
void save(ExcludedParametersList &exclusions, const XYPad &pad, int channel);

}
