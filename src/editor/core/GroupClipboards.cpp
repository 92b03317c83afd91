/*
 * Holds one value list per parameter group and maps group numbers to those lists. It also lists a
 * group's program bytes from the parameter table and pairs the two effect groups' bytes by role.
 * Copy and paste code fetch a list through clipboardOf and fill or read it in the order groupBytes
 * gives, so both sides see the same byte order. reset also clears the last view.
 */
#include "editor/core/GroupClipboards.h"

#include "model/ParameterTable.h"

namespace GroupClipboards {

GroupClipboard Copy_OSC1, Copy_OSC2, Copy_VCA, Copy_Mix, Copy_DIST, Copy_fx, Copy_LFO, Copy_pres,
    Copy_Poly, Copy_FLT_HP, Copy_FLT_LP, Copy_FLT_EV, Copy_GLID, Copy_MISC, Copy_Uni, Copy_SeqA,
    Copy_ARP, Copy_ARPNOTE;
int Copy_fx_Group = 0;
int LastView = 0;

namespace {
constexpr int EffectA = 6;
constexpr int EffectB = 13;
constexpr int VoiceHalf = 512;
}

// Groups 6 and 13 return the same list, so copying one effect replaces whatever the other had
// copied. Numbers 17, 20 to 24, anything from 26 up, zero and negatives give nullptr.
GroupClipboard *clipboardOf(int group)
{
    switch (group) {
    case 1: return &Copy_OSC1;
    case 2: return &Copy_OSC2;
    case 3: return &Copy_VCA;
    case 4: return &Copy_Mix;
    case 5: return &Copy_DIST;
    case EffectA:
    case EffectB: return &Copy_fx;
    case 7: return &Copy_LFO;
    case 8: return &Copy_pres;
    case 9: return &Copy_Poly;
    case 10: return &Copy_FLT_HP;
    case 11: return &Copy_FLT_LP;
    case 12: return &Copy_FLT_EV;
    case 14: return &Copy_GLID;
    case 15: return &Copy_MISC;
    case 16: return &Copy_Uni;
    case 18: return &Copy_SeqA;
    case 19: return &Copy_ARP;
    case 25: return &Copy_ARPNOTE;
    default: return nullptr;
    }
}

// Scans bytes 0 to 511 in order, so the list is ascending and holds each byte once. A group that
// no byte names gives an empty list.
QList<int> groupBytes(int group)
{
    QList<int> bytes;
    for (int byte = 0; byte < VoiceHalf; ++byte)
        if (ParameterTable::ParV(byte).Group == group)
            bytes.append(byte);
    return bytes;
}

int effectCounterpart(int byte)
{
    // Effect A's bytes are even and B's odd from 44 to 57; A's on/off (46)
    // and B's unused 47 have no partner.
    if (byte < 44 || byte > 57 || byte == 46 || byte == 47)
        return -1;
    // Example: 48 is even and maps to 49; 55 is odd and maps to 54.
    return byte % 2 == 0 ? byte + 1 : byte - 1;
}

void ResetClipboards()
{
    // Thirteen is left out because it shares Copy_fx with 6, which this list clears. Every number
    // listed has a clipboard, so the dereference never meets nullptr.
    for (int group : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 18, 19, 25})
        clipboardOf(group)->clear();
    Copy_fx_Group = 0;
}

}

void GroupClipboards::reset()
{
    ResetClipboards();
    // ResetClipboards alone keeps LastView; here it goes back to 0 as well.
    LastView = 0;
}
