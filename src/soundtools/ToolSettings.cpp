/*
 * Reads and writes a tool's settings through the exclusions list's GEN_OBJ. loadOnce applies the
 * exclusions and the pad only when loadSettingsOnce reports a read. save does nothing until the
 * settings have been loaded, and stores the pad's record before writing.
 */
#include "soundtools/ToolSettings.h"

#include "performance/XYPad.h"
#include "soundtools/ExcludedParametersList.h"

namespace ToolSettings {

void loadOnce(ExcludedParametersList &exclusions, XYPad &pad, int channel)
{
    SoundGenerator &settings = exclusions.GEN_OBJ;
    if (settings.loadSettingsOnce(channel)) {
        exclusions.LoadPref();
        pad.LoadPad(settings.GF_PADSET);
    }
}

void save(ExcludedParametersList &exclusions, const XYPad &pad, int channel)
{
    SoundGenerator &settings = exclusions.GEN_OBJ;
    if (!settings.Pref_Loaded)
        return;
    settings.GF_PADSET = pad.SavePad();
    settings.saveSettingsIfLoaded(channel);
}

}
