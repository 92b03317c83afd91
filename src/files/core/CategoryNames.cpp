/*
 * Holds the 31 built-in category names and copies them into ProgramLibrary::CategoryTitles.
 */
#include "files/core/CategoryNames.h"

#include "files/core/ProgramLibrary.h"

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
    // An index outside 0-30 gives an empty name instead of reading past the array.
    return index >= 0 && index < DefaultCount ? QString::fromLatin1(defaults[index]) : QString();
}

void storeDefaults()
{
    for (int i = 0; i < DefaultCount; ++i)
        ProgramLibrary::CategoryTitles[i] = defaultName(i);
}

void setFixedNames()
{
    // These are the default texts again, so whatever was stored or loaded for 24 and 25 is undone.
    ProgramLibrary::CategoryTitles[24] = QStringLiteral("Pads");
    ProgramLibrary::CategoryTitles[25] = QStringLiteral("Arpeggiator");
}

}
