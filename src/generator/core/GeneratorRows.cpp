/*
 * Fills the generator's three parallel row lists (name, byte and group) in table order: first the
 * sound rows of SoundRows, then one row per name character. Row indices follow this order, not
 * byte order; row 7 edits byte 11, for example, so GenPar_Inx is the only link from a row to its
 * byte. Two counts record the last index of each part.
 */
#include "generator/core/SoundGenerator.h"

namespace {

// One table row: the name shown, the byte index it edits and the chooser group it is listed under.
struct RowEntry {
    const char *name;
    int byte;
    int group;
};

// Names as the chooser and the exclusion grid show them, double blanks included.
constexpr RowEntry SoundRows[] = {
    {"Osc 1 Frequency", 0, 1},
    {"Osc 2 Frequency", 1, 2},
    {"Osc 2 Fine", 2, 2},
    {"Osc 1 Shape", 3, 1},
    {"Osc 2 Shape", 4, 2},
    {"Osc 1 Pulse Width", 5, 1},
    {"Osc 2 Pulse Width", 6, 2},
    {"Osc Sync", 11, 1},
    {"Keyboard", 12, 1},
    {"Osc 2 Low Frequency", 13, 1},
    {"Slop Amount", 18, 1},
    {"Osc 1 Level", 7, 4},
    {"Osc 2 Level", 8, 4},
    {"Osc 1 Sub", 9, 4},
    {"Noise", 10, 4},
    {"Env VCA  amount", 31, 3},
    {"Env VCA Attack", 36, 3},
    {"Env VCA Decay", 38, 3},
    {"Env VCA Sustain", 40, 3},
    {"Env VCA Release", 42, 3},
    {"Env VCA Velocity On/Off", 43, 3},
    {"High Pass Cutoff", 23, 10},
    {"High Pass  Resonance", 24, 10},
    {"High Pass  Keyboard", 25, 10},
    {"High Pass  Velocity", 26, 10},
    {"High Pass Env Amount", 30, 10},
    {"Low Pass Cutoff", 19, 11},
    {"Low Pass  Resonance", 20, 11},
    {"Low Pass  Keyboard", 21, 11},
    {"Low Pass  Velocity", 22, 11},
    {"Low Pass Env  Amount", 29, 11},
    {"Env Filter Attack", 35, 12},
    {"Env Filter Decay", 37, 12},
    {"Env Filter Sustain", 39, 12},
    {"Env Filter Release", 41, 12},
    {"FX A Select", 44, 6},
    {"FX B Select", 45, 13},
    {"FX On/Off", 46, 6},
    {"FX A Mix", 48, 6},
    {"FX B Mix", 49, 13},
    {"FX A Parameter 1", 50, 6},
    {"FX B Parameter 1", 51, 13},
    {"FX A Parameter 2", 52, 6},
    {"FX B Parameter 2", 53, 13},
    {"FX A Sync", 54, 6},
    {"FX B Sync", 55, 13},
    {"FX A Sync Rate", 56, 6},
    {"FX B Sync Rate", 57, 13},
    {"Distortion Amount", 58, 5},
    {"Glide Rate", 14, 14},
    {"Glide Mode", 15, 14},
    {"Glide On/Off", 16, 14},
    {"LFO Frequency", 59, 7},
    {"LFO Sync", 61, 7},
    {"LFO Shape", 62, 7},
    {"LFO Initial Amount", 63, 7},
    {"LFO Frequency 1", 64, 7},
    {"LFO Frequency 2", 65, 7},
    {"LFO PW Freq. On/Off", 66, 7},
    {"LFO Low Pass On/Off", 67, 7},
    {"LFO High Pass  On/Off", 68, 7},
    {"LFO Amp On/Off", 69, 7},
    {"Press Amount", 70, 8},
    {"Press Freq 1 On/Off", 71, 8},
    {"Press Freq 2 On/Off", 72, 8},
    {"Press LP On/Off", 73, 8},
    {"Press HP On/Off", 74, 8},
    {"Press VCA On/Off", 75, 8},
    {"Press LFO Amount", 76, 8},
    {"Poly Mod Amount", 77, 9},
    {"Poly Mod OSC 2 Amount", 78, 9},
    {"Poly Mod Freq 1", 79, 9},
    {"Poly Mod Shape 1", 80, 9},
    {"Poly Mod PW 1", 81, 9},
    {"Poly Mod Low Pass", 82, 9},
    {"Poly Mod High Pass", 83, 9},
    {"PB Wheel RangeE", 17, 15},
    {"Voice Volume", 27, 15},
    {"Pan Spread", 28, 15},
    {"Key Mode", 86, 15},
    {"BPM", 87, 17},
    {"Time Signature", 92, 17},
    {"Arp Mode", 89, 19},
    {"Arp Range", 90, 19},
    {"Arp On/Off", 91, 19},
    {"Unison On/Off", 84, 16},
    {"Unison Mode", 85, 16},
};

}

// Appends to all three lists together, so they keep the same length and one index reads a row's
// name, byte and group.
void SoundGenerator::addRow(const QString &name, int byte, int group)
{
    GenPar_Desc.append(name);
    GenPar_Inx.append(byte);
    GenPar_Group.append(group);
}

void SoundGenerator::Init_Generator()
{
    for (const RowEntry &row : SoundRows)
        addRow(QString::fromLatin1(row.name), row.byte, row.group);
    // This is a last index, not a count: with the 87 table rows appended to empty lists, it is 86.
    GenUsablePar_Count = int(GenPar_Desc.size()) - 1;
    for (int k = 0; k < Program::NameLength; ++k)
        addRow(QStringLiteral("Name Char. %1").arg(k + 1), Program::NameByte + k, NameGroup);
    // This is also a last index, now covering the name rows; the chooser and loadSettings both
    // treat it as inclusive.
    GenPar_Count = int(GenPar_Desc.size()) - 1;
}
