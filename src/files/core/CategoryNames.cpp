#include "files/core/CategoryNames.h"

#include "files/core/PROG_Lib_Module.h"

#include <array>

namespace CategoryNames {

namespace {
const std::array<const char *, DefaultCount> defaults = {
    "- Not Assigned -", "Keys", "Organs", "Strings", "Soft Lead", "Bright Lead",
    "Res Lead", "Sync", "Soft Bass", "Bright Bass", "Res Bass", "Sub Bass",
    "Brass", "Instruments", "Evolution", "Motion", "Synth", "Vox",
    "Bells", "Harmonics", "Sequence", "Percussion", "Noise", "Sound FX",
    "Pads", "Arpeggiator", "Harmonics", "Ring", "Noise", "Bright Bass",
    "Res Bass",
};
}

QString defaultName(int index)
{
    return index >= 0 && index < DefaultCount ? QString::fromLatin1(defaults[index]) : QString();
}

void storeDefaults()
{
    for (int i = 0; i < DefaultCount; ++i)
        PROG_Lib_Module::CatLabel[i] = defaultName(i);
}

void setFixedNames()
{
    PROG_Lib_Module::CatLabel[24] = QStringLiteral("Pads");
    PROG_Lib_Module::CatLabel[25] = QStringLiteral("Arpeggiator");
}

}
