/*
 * Holds the fixed name lists of the enumerated display formats and turns a value into its name by
 * index through listText, so a value below 0 or past a list's end gives an empty string. SndValDes
 * reaches each list through its format number, and the destination and source menus take their
 * item texts from ValDes_Destination and ValDes_Sources.
 */
#include "model/ParameterTable.h"

#include <array>

namespace ParameterTable {

namespace {

// Arpeggiator modes for format 2, values 0-4, so 3 reads "Random".
constexpr std::array<const char *, 5> arpmodeNames {
    "Up", "Down", "Up + Down", "Random", "Assign",
};

// Format 5, values 0-9; 0 is "Half Note" and 9 is "1/32".
constexpr std::array<const char *, 10> arpTimeSigNames {
    "Half Note", "Quarter Note", "1/8 D", "1/8 Full", "1/8 Swing", "1/8 Triplet", "1/16 Full",
    "1/16 Swing", "1/16 Triplet", "1/32",
};

// Glide modes for format 9, values 0-3.
constexpr std::array<const char *, 4> glideModeNames {
    "FixRate", "FixTime", "FixRate A", "FixTime A",
};

// LFO shapes for format 11, values 0-4.
constexpr std::array<const char *, 5> lfoShapeNames {
    "Triangle", "Sawtooth", "Rev. Saw", "Square", "Random",
};

// Synced delay times for format 85, values 0-10, from "16th" at 0 to "Whole" at 10.
constexpr std::array<const char *, 11> dlyTmSyncNames {
    "16th", "16th Dot", "8th Trip", "8th", "8th Dot", "Quarter T", "Quarter", "Quarter Dot", "Half",
    "Half Dot", "Whole",
};

// Key assignment for format 19, values 0-3, 3 being "Paraphonic".
constexpr std::array<const char *, 4> uKeyAssNames {
    "Low Note", "High Note", "Last Note", "Paraphonic",
};

// Gate sources for format 24, values 0-5; the four CV inputs are 2-5.
constexpr std::array<const char *, 6> gateSourceNames {
    "Keyboard", "Ext Audio", "CV 1", "CV 2", "CV 3", "CV 4",
};

// Format 28, values 0-2.
constexpr std::array<const char *, 3> playModeNames {
    "Normal", "Step", "Play Once",
};

// Format 29, values 0-6; CV inputs are 3-6.
constexpr std::array<const char *, 7> playSourceNames {
    "Sequencer", "Key", "Ext In", "CV 1", "CV 2", "CV 3", "CV 4",
};

// Format 15, values 0-11: the same waves as OscShape values 6-17, so 0 "Tines" matches OscShape 6.
constexpr std::array<const char *, 12> oscWaveLRNames {
    "Tines", "Mellow", "Church", "Muted", "Nasal", "Boing", "Gothic", "Ahhh", "Shrill", "Ohhhh",
    "Buzzzz", "Meh",
};

// Format 14, values 0-32: basic shapes 0-5, single waves 6-17, their "Super" forms 18-29 and the
// noises 30-32.
constexpr std::array<const char *, 33> oscShapeNames {
    "Off", "Sawtooth", "Super Saw", "Pulse", "Triangle", "Sine", "Tines", "Mellow", "Church",
    "Muted", "Nasal", "Boing", "Gothic", "Ahhh", "Shrill", "Ohhhh", "Buzzzz", "Meh", "Super Tines",
    "Super Mellow", "Super Church", "Super Muted", "Super Nasal", "Super Boing", "Super Gothic",
    "Super Ahhh", "Super Shrll", "Super Ohhh", "SuperBuzzz", "SuperMeh", "Red Noise", "White Noise",
    "Violet Noise",
};

// Format 17, values 0-51, in the order of the source menu runs: oscillators 1-4, LFOs 5-8,
// envelopes 9-13, CV inputs 32-35 and sequencer tracks 36-51.
constexpr std::array<const char *, 52> sourcesNames {
    "Off", "Osc 1", "Osc 2", "Osc 3", "Osc 4", "LFO 1", "LFO 2", "LFO 3", "LFO 4", "Flt 1 Env",
    "Flt 2 Env", "VCA Env", "Env 4", "Env 5", "Pitchbend", "Mod Wheel", "Slider 1 Pos.",
    "Slider 2 Pos.", "Slider 1 Press.", "Slider 2 Press.", "Aftertouch", "CC#2 Breath",
    "CC#2 Foot Pedal", "CC#2 Expression", "Velocity", "Note Number", "Random", "DC", "Audio Out",
    "Ext Audio In", "Env Follower", "Peak hold", "CV Input 1", "CV Input 2", "CV Input 3",
    "CV Input 4", "Seq Track 1", "Seq Track 2", "Seq Track 3", "Seq Track 4", "Seq Track 5",
    "Seq Track 6", "Seq Track 7", "Seq Track 8", "Seq Track 9", "Seq Track 10", "Seq Track 11",
    "Seq Track 12", "Seq Track 13", "Seq Track 14", "Seq Track 15", "Seq Track 16",
};

// Format 7, values 0-143. The destination menu's ranges index this list, so 1-25 run from "Osc 1
// Freq" to "Osc All Slop" and 44-59 hold the sixteen delay entries.
constexpr std::array<const char *, 144> destinationNames {
    "Off", "Osc 1 Freq", "Osc 2 Freq", "Osc 3 Freq", "Osc 4 Freq", "Osc All Freq", "Osc 1 Level",
    "Osc 2 Level", "Osc 3 Level", "Osc 4 Level", "Osc 1 Shape Mod", "Osc 2 Shape Mod",
    "Osc 3 Shape Mod", "Osc 4 Shape Mod", "Sub Osc Level", "Osc 1 FM", "Osc 2 FM", "Osc 3 FM",
    "Osc 4 FM", "Osc All FM", "Osc 1 AM", "Osc 2 AM", "Osc 3 AM", "Osc 4 AM", "Osc All AM",
    "Osc All Slop", "Air", "Girth", "Hack", "Decimate", "Drive", "F1 Cutoff", "F1 Resonance",
    "F2 Cutoff", "F2 Resonance", "F2 LP-Notch-HP", "F2 Normal-BP", "Filter Out Mix",
    "Serial-Parallel", "VCA", "Pan", "Distortion", "Feedback Amount", "Feedback Tuning",
    "Delay 1 Amount", "Delay 2 Amount", "Delay 3 Amount", "Delay 4 Amount", "Delay 1 Time",
    "Delay 2 Time", "Delay 3 Time", "Delay 4 Time", "Delay 1 Feedback", "Delay 2 Feedback",
    "Delay 3 Feedback", "Delay 4 Feedback", "Delay 1 Pan", "Delay 2 Pan", "Delay 3 Pan",
    "Delay 4 Pan", "LFO 1 Freq", "LFO 2 Freq", "LFO 3 Freq", "LFO 4 Freq", "LFO 1 Amount",
    "LFO 2 Amount", "LFO 3 Amount", "LFO 4 Amount", "F1 Env Amount", "F2 Env Amount",
    "Amp Env Amount", "Env 4 Amount", "Env 5 Amount", "F1 Env Attack", "F2 Env Attack",
    "Amp Env Attack", "Env 4 Attack", "Env 5 Attack", "All Env Attack", "F1 Env Decay",
    "F2 Env Decay", "Amp Env Decay", "Env 4 Decay", "Env 5 Decay", "All Env Decay",
    "F1 Env Release", "F2 Env Release", "Amp Env Release", "Env 4 Release", "Env 5 Release",
    "All Env Release", "Mod 1 Amount", "Mod 2 Amount", "Mod 3 Amount", "Mod 4 Amount",
    "Mod 5 Amount", "Mod 6 Amount", "Mod 7 Amount", "Mod 8 Amount", "Mod 9 Amount", "Mod 10 Amount",
    "Mod 11 Amount", "Mod 12 Amount", "Mod 13 Amount", "Mod 14 Amount", "Mod 15 Amount",
    "Mod 16 Amount", "Ext CV Out 1", "Ext CV Out 2", "Ext CV Out 3", "Ext CV Out 4",
    "Seq 1 Ch Out 1", "Seq 1 Ch Out 2", "Seq 1 Ch Out 3", "Seq 1 Ch Out 4", "Seq 1 Ch Out 5",
    "Seq 1 Ch Out 6", "Seq 1 Ch Out 7", "Seq 1 Ch Out 8", "Seq 1 Ch Out 9", "Seq 1 Ch Out 10",
    "Seq 1 Ch Out 11", "Seq 1 Ch Out 12", "Seq 1 Ch Out 13", "Seq 1 Ch Out 14", "Seq 1 Ch Out 15",
    "Seq 1 Ch Out 16", "Seq 2 Ch Out 1", "Seq 2 Ch Out 2", "Seq 2 Ch Out 3", "Seq 2 Ch Out 4",
    "Seq 2 Ch Out 5", "Seq 2 Ch Out 6", "Seq 2 Ch Out 7", "Seq 2 Ch Out 8", "Seq 2 Ch Out 9",
    "Seq 2 Ch Out 10", "Seq 2 Ch Out 11", "Seq 2 Ch Out 12", "Seq 2 Ch Out 13", "Seq 2 Ch Out 14",
    "Seq 2 Ch Out 15", "Seq 2 Ch Out 16", "Sequencer Note",
};

}

// Each ValDes_ function reads only its own list; ValDes_arpmode(-1) and ValDes_arpmode(5) both
// give an empty string.
QString ValDes_arpmode(int value)
{
    return detail::listText(arpmodeNames, value);
}

QString ValDes_arpTimeSig(int value)
{
    return detail::listText(arpTimeSigNames, value);
}

QString ValDes_GlideMode(int value)
{
    return detail::listText(glideModeNames, value);
}

QString ValDes_LfoShape(int value)
{
    return detail::listText(lfoShapeNames, value);
}

QString ValDes_DlyTmSync(int value)
{
    return detail::listText(dlyTmSyncNames, value);
}

QString ValDes_uKeyAss(int value)
{
    return detail::listText(uKeyAssNames, value);
}

QString ValDes_GateSource(int value)
{
    return detail::listText(gateSourceNames, value);
}

QString ValDes_PlayMode(int value)
{
    return detail::listText(playModeNames, value);
}

QString ValDes_PlaySource(int value)
{
    return detail::listText(playSourceNames, value);
}

QString ValDes_OscWaveLR(int value)
{
    return detail::listText(oscWaveLRNames, value);
}

QString ValDes_OscShape(int value)
{
    return detail::listText(oscShapeNames, value);
}

// Also supplies the item texts of the source menu tree.
QString ValDes_Sources(int value)
{
    return detail::listText(sourcesNames, value);
}

// Also supplies the item texts of the destination menu tree.
QString ValDes_Destination(int value)
{
    return detail::listText(destinationNames, value);
}

}
