/*
 * Turns effect, key-mode and bank values into the texts the editor shows. It also picks the
 * captions of the two effects' parameter knobs and whether the sync rate is shown. Both effects
 * share one name list and one caption list, each indexed by effect type; effect A stops before the
 * reverbs.
 */
#include "model/ParameterTable.h"

#include <array>

namespace ParameterTable {

namespace {

constexpr int EffectATypeByte = 44;
constexpr int EffectBTypeByte = 45;
constexpr int RingModType = 7;
constexpr int EffectATypeCount = 10; // effect A has no reverbs

constexpr std::array<const char *, 14> effectTypeNames {
    "Off", "BB Delay", "D. Delay", "CHORUS", "PHASER 1", "PHASER 2", "PHASER 3",
    "RING MOD", "FLANGER 1", "FLANGER 2", "REV. HALL", "REV. ROOM", "REV. PLATE", "REV SPRING",
};

constexpr std::array<const char *, 6> keyModeNames {
    "Low", "High", "Last", "Low Retrig", "High Retrig", "Last Retrig",
};

struct CaptionPair {
    const char *first;
    const char *second;
};
// Same order as effectTypeNames, e.g. type 7 (ring modulator) gives FREQ and PITCH T.
constexpr std::array<CaptionPair, 14> captionsByType {{
    {"PARAM 1", "PARAM 2"},
    {"DELAY TIME", "FEEDBACK"}, {"DELAY TIME", "FEEDBACK"},
    {"RATE", "DEPTH"}, {"RATE", "DEPTH"}, {"RATE", "DEPTH"}, {"RATE", "DEPTH"},
    {"FREQ", "PITCH T."},
    {"RATE", "DEPTH"}, {"RATE", "DEPTH"},
    {"REV. TIME", "EARLY REFL"}, {"REV. TIME", "EARLY REFL"}, {"REV. TIME", "EARLY REFL"},
    {"DELAY", "TONE"},
}};

// The second parameter of the ring modulator is a switch.
QString secondParameter(int typeByte, int value)
{
    // Reads the type byte's current value, so the text follows the effect type: under ring
    // modulation 0 shows OFF and any positive value ON.
    if (ParV(typeByte).xValue != RingModType)
        return QString::number(value);
    return value > 0 ? QStringLiteral("ON") : QStringLiteral("OFF");
}

}

QString ValDes_FX1(int value)
{
    // Types 10 to 13, the reverbs, give an empty text for effect A.
    return value < EffectATypeCount ? detail::listText(effectTypeNames, value) : QString();
}

QString ValDes_FX2(int value)
{
    return detail::listText(effectTypeNames, value);
}

QString ValDes_KeyMode(int value)
{
    return detail::listText(keyModeNames, value);
}

QString ValDes_FX1_Par1(int value)
{
    return QString::number(value);
}

QString ValDes_FX1_Par2(int value)
{
    return secondParameter(EffectATypeByte, value);
}

QString ValDes_FX2_Par1(int value)
{
    return QString::number(value);
}

QString ValDes_FX2_Par2(int value)
{
    return secondParameter(EffectBTypeByte, value);
}

EffectParameterCaptions EffectCaptions(int type)
{
    // A type outside the list gives a default-constructed pair.
    if (type < 0 || type >= static_cast<int>(captionsByType.size()))
        return {};
    const CaptionPair &pair = captionsByType[static_cast<std::size_t>(type)];
    return {QString::fromLatin1(pair.first), QString::fromLatin1(pair.second)};
}

bool EffectShowsSyncRate(int type, int sync)
{
    // Types 0 to 2 (Off and the two delays) show the sync rate once sync is on.
    return type <= 2 && sync >= 1;
}

QString Get_Bank_Name_sp(int bank)
{
    // Banks up to 4 get U-, the rest F-: 3 gives "U- 3", 7 gives "F- 7".
    return (bank <= 4 ? QStringLiteral("U- ") : QStringLiteral("F- ")) + QString::number(bank);
}

}
