#include "soundtools/ToolSettings.h"

#include "performance/PadControl.h"
#include "soundtools/GenFilters_cont.h"

namespace ToolSettings {

void loadOnce(GenFilters_cont &exclusions, PadControl &pad, int channel)
{
    SoundGenerator &settings = exclusions.GEN_OBJ;
    if (settings.loadSettingsOnce(channel)) {
        exclusions.LoadPref();
        pad.LoadPad(settings.GF_PADSET);
    }
}

void save(GenFilters_cont &exclusions, const PadControl &pad, int channel)
{
    SoundGenerator &settings = exclusions.GEN_OBJ;
    if (!settings.Pref_Loaded)
        return;
    settings.GF_PADSET = pad.SavePad();
    settings.saveSettingsIfLoaded(channel);
}

}
