/*
 * Turns a display format number and a value into the text shown for it. SndValDes dispatches on
 * the format to name lists, small inline lists, numeric offsets and a few computed texts; unknown
 * formats and values without a text give an empty string, which also ends the flat value menus.
 * The LFO rate text depends on another table entry's current value, so it can change while its own
 * value stays the same.
 */
#include "model/ParameterTable.h"

#include "model/NoteNames.h"

#include <array>
#include <initializer_list>
#include <span>

namespace ParameterTable {

namespace {

// While this byte's current value is 0 the LFO rate shows as a plain number, otherwise as a clock
// division.
constexpr int LfoSyncByte = 61;

// Clock divisions of a synced LFO: each covers the rate values from its lower
// bound up to the next one's.
struct RateDivision {
    int from;
    const char *text;
};
constexpr std::array<RateDivision, 18> lfoDivisions {{
    {0, "32 Qtr"}, {14, "16 Qtr"}, {28, "8 Qtr"}, {42, "6 Qtr"}, {56, "4 Qtr"},
    {70, "3 Qtr "}, {85, "1/2 Note"}, {98, "1 Qtr Dot"}, {112, "1 Qtr"},
    {126, "1 Qtr Trip"}, {140, "8th  Dot"}, {154, "8th"}, {168, "8th Trip"},
    {182, "16th Dot"}, {196, "16th"}, {210, "16th Trip"}, {224, "32nd"},
    {238, "32nd Trip"},
}};

// Keeps the last division whose lower bound is at most the value: 100 gives "1 Qtr Dot" (98 <= 100
// < 112), 255 gives "32nd Trip"; negative values keep the first text.
QString lfoSyncedRate(int value)
{
    const char *text = lfoDivisions.front().text;
    for (const RateDivision &division : lfoDivisions) {
        if (value >= division.from)
            text = division.text;
    }
    return QString::fromLatin1(text);
}

QString fromList(int value, std::initializer_list<const char *> names)
{
    return detail::listText(std::span(names.begin(), names.size()), value);
}

// 0 is "1 Voice", 1-5 give "2 Voices" to "6 Voices", 6 is "Chord", values above 6 are empty.
QString voices(int value)
{
    if (value == 0)
        return QStringLiteral("1 Voice");
    if (value == 6)
        return QStringLiteral("Chord");
    if (value < 6)
        return QString::number(value + 1) + QStringLiteral(" Voices");
    return {};
}

}

QString ValDes_LfoFrqSync(int value)
{
    if (ParV(LfoSyncByte).xValue == 0)
        return QString::number(value);
    return lfoSyncedRate(value);
}

QString ValDes_PitchBR(int value)
{
    if (value == 0)
        return QStringLiteral("OFF");
    if (value == 12)
        return QStringLiteral("1 Octave");
    if (value == 24)
        return QStringLiteral("2 Octaves");
    // Values 1-23 other than 12 read as semitones, e.g. 7 gives "7 Semitones"; the rest not named
    // above are empty.
    if (value > 0 && value < 24)
        return QString::number(value) + QStringLiteral(" Semitones");
    return {};
}

QString SndValDes(int format, int value)
{
    switch (format) {
    case 0:
        return QString::number(value);
    case 2:
        return ValDes_arpmode(value);
    case 3:
        return fromList(value, {"1 Octave", "2 Octaves", "3 Octaves"});
    case 4:
        // Values from 4 up are empty, so format 4's value menu lists 0-3.
        return value < 4 ? QString::number(value) : QString();
    case 5:
        return ValDes_arpTimeSig(value);
    case 6:
        return QString::number(value) + QStringLiteral(" bpm");
    case 7:
        return ValDes_Destination(value);
    case 9:
        return ValDes_GlideMode(value);
    case 10:
        return ValDes_LfoFrqSync(value);
    case 11:
        return ValDes_LfoShape(value);
    case 12:
        return fromList(value, {"OFF", "ON"});
    case 13:
        return NoteNames::KeyListCol(value);
    case 14:
        return ValDes_OscShape(value);
    case 15:
        return ValDes_OscWaveLR(value);
    case 16:
        return ValDes_PitchBR(value);
    case 17:
        return ValDes_Sources(value);
    case 19:
        return ValDes_uKeyAss(value);
    case 20:
        return voices(value);
    case 21:
        // Centre-zero offsets: format 21 shows 0 as -127, format 22 shows 50 as 0 and format 23
        // shows 64 as 0.
        return QString::number(value - 127);
    case 22:
        return QString::number(value - 50);
    case 23:
        return QString::number(value - 64);
    case 24:
        return ValDes_GateSource(value);
    case 25:
        // Splits 127 between two sides: 100 reads "S: 27 P: 100".
        return QStringLiteral("S: ") + QString::number(127 - value) + QStringLiteral(" P: ")
            + QString::number(value);
    case 26:
        return fromList(value, {"Flt 1", "Filt 2", " F1 + F2", "Osc Split"});
    case 27:
        return fromList(value, {"Long", "Short"});
    case 28:
        return ValDes_PlayMode(value);
    case 29:
        return ValDes_PlaySource(value);
    case 30:
        return fromList(value, {"Forward", "Reverse"});
    case 31:
        return fromList(value, {"16 x 16", "32 x 8"});
    case 32:
        return ValDes_KeyMode(value);
    case 40:
        return ValDes_FX1(value);
    case 41:
        return ValDes_FX2(value);
    case 85:
        return ValDes_DlyTmSync(value);
    case 420:
        return ValDes_FX1_Par1(value);
    case 421:
        return ValDes_FX1_Par2(value);
    case 422:
        return ValDes_FX2_Par1(value);
    case 423:
        return ValDes_FX2_Par2(value);
    default:
        return {};
    }
}

}
