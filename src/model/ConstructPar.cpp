/*
 * Fills the parameter table for the voice bytes, the category and the program name from fixed
 * tables. Group names are set first. Each edited byte then gets its place, range, control kind,
 * display format and NRPN through initializeEntry. The reserved bytes and the category byte follow
 * through reservedEntry. Last, the name bytes have a few fields set by hand. The entry steps all
 * write through ParV, so a byte set twice keeps the later values.
 */
#include "model/ParameterTable.h"

#include "model/Program.h"

#include <iterator>

namespace ParameterTable {

namespace {

// One edited byte, with fields in the order initializeEntry takes them; left, top, width and
// height become the control's place and size.
struct EditedRow {
    int byte;
    int group;
    const char *caption;
    int left, top, width, height; // top in panel-layout coordinates
    int min, max;
    // Control kind as ParameterControl reads it: 0 value box, 3 knob, 101 on/off LED hit in its
    // centre, 102 pair of LEDs for values 0 to 2, 103 small LED toggled by any click.
    int kind;
    // Passed on as the display format that picks the value's text and its value menu.
    int format;
    // The NRPN this byte's value goes out on when it changes.
    int nrpn;
};

// The 87 bytes edited on the voice panels and the top display.
constexpr EditedRow editedRows[] = {
    // byte, group, caption, left, top, width, height, min, max, kind, format, NRPN
    {0, 1, "FREQUENCY", 12, 40, 73, 65, 0, 60, 3, 13, 0},
    {1, 2, "FREQUENCY", 12, 40, 73, 65, 0, 60, 3, 13, 5},
    {2, 2, "FINE", 88, 40, 65, 65, 0, 254, 3, 21, 6},
    {3, 1, "SHAPE", 160, 40, 65, 65, 0, 254, 3, 0, 3},
    {4, 2, "SHAPE", 160, 40, 65, 65, 0, 254, 3, 0, 8},
    {5, 1, "PULSE WIDTH", 226, 40, 77, 65, 0, 255, 3, 0, 4},
    {6, 2, "PULSE WIDTH", 226, 40, 77, 65, 0, 255, 3, 0, 9},
    {7, 4, "OSC 1", 22, 40, 65, 65, 0, 127, 3, 0, 2},
    {8, 4, "OSC 2", 94, 40, 65, 65, 0, 127, 3, 0, 7},
    {9, 4, "SUB OCTAVE", 19, 138, 71, 65, 0, 127, 3, 0, 27},
    {10, 4, "NOISE", 94, 138, 65, 65, 0, 127, 3, 0, 32},
    {11, 1, "SYNC", 88, 50, 65, 36, 0, 1, 101, 12, 1},
    {12, 2, "KEYBOARD", 364, 50, 65, 36, 0, 1, 101, 12, 11},
    {13, 2, "LOW FREQ", 300, 50, 65, 36, 0, 1, 101, 12, 10},
    {14, 14, "RATE", 88, 40, 65, 65, 0, 127, 3, 0, 30},
    {15, 14, "MODE", 160, 48, 65, 36, 0, 3, 0, 9, 28},
    {16, 14, "ON/OFF", 16, 50, 65, 36, 0, 1, 101, 12, 29},
    {17, 15, "P. B. RANGE", 86, 71, 84, 34, 0, 12, 0, 16, 31},
    {18, 1, "AMOUNT", 356, 40, 65, 65, 0, 127, 3, 0, 33},
    {19, 11, "CUTOFF", 16, 40, 65, 65, 0, 164, 3, 0, 45},
    {20, 11, "RESONANCE", 83, 40, 75, 65, 0, 255, 3, 0, 46},
    {21, 11, "KEYBOARD", 304, 44, 65, 40, 0, 2, 102, 12, 47},
    {22, 11, "VELOCITY", 232, 50, 65, 36, 0, 1, 101, 12, 48},
    {23, 10, "CUTOFF", 16, 40, 65, 65, 0, 164, 3, 0, 49},
    {24, 10, "RESONANCE ", 83, 40, 75, 65, 0, 255, 3, 0, 50},
    {25, 10, "KEYBOARD", 304, 44, 65, 40, 0, 2, 102, 12, 51},
    {26, 10, "VELOCITY", 232, 50, 65, 36, 0, 1, 101, 0, 52},
    {27, 15, "PRG VOL", 172, 40, 65, 65, 0, 127, 3, 0, 62},
    {28, 15, "PAN SPREAD", 12, 40, 73, 65, 0, 127, 3, 0, 63},
    {29, 11, "ENV AMOUNT", 155, 40, 75, 65, 0, 254, 3, 21, 77},
    {30, 10, "ENV AMOUNT", 155, 40, 75, 65, 0, 254, 3, 21, 82},
    {31, 3, "ENV AMOUNT", 11, 40, 75, 65, 0, 127, 3, 0, 66},
    {35, 12, "ATTACK", 47, 40, 55, 65, 0, 127, 3, 0, 78},
    {36, 3, "ATTACK", 145, 40, 55, 65, 0, 127, 3, 0, 67},
    {37, 12, "DECAY", 114, 40, 65, 65, 0, 127, 3, 0, 79},
    {38, 3, "DECAY", 212, 40, 65, 65, 0, 127, 3, 0, 68},
    {39, 12, "SUSTAIN", 186, 40, 65, 65, 0, 127, 3, 0, 80},
    {40, 3, "SUSTAIN", 284, 40, 65, 65, 0, 127, 3, 0, 69},
    {41, 12, "RELEASE", 258, 40, 65, 65, 0, 127, 3, 0, 81},
    {42, 3, "RELEASE", 356, 40, 65, 65, 0, 127, 3, 0, 70},
    {43, 3, "VELOCITY", 81, 50, 65, 36, 0, 1, 101, 12, 71},
    {44, 6, "TYPE", 16, 72, 71, 32, 0, 9, 0, 40, 119},
    {45, 13, "TYPE", 16, 72, 71, 32, 0, 13, 0, 41, 127},
    {46, 6, "ON/OFF", 16, 30, 75, 32, 0, 1, 101, 12, 135},
    {48, 6, "MIX", 88, 40, 65, 65, 0, 127, 3, 0, 120},
    {49, 13, "MIX", 88, 40, 65, 65, 0, 127, 3, 0, 128},
    {50, 6, "PARAM 1", 192, 40, 65, 65, 0, 255, 3, 420, 121},
    {51, 13, "PARAM 1", 192, 40, 65, 65, 0, 255, 3, 422, 129},
    {52, 6, "PARAM 2", 264, 40, 65, 65, 0, 127, 3, 421, 122},
    {53, 13, "PARAM 2", 264, 40, 65, 65, 0, 127, 3, 423, 130},
    {54, 6, "SYNC", 155, 50, 34, 36, 0, 1, 101, 12, 123},
    {55, 13, "SYNC", 155, 50, 34, 36, 0, 1, 101, 12, 131},
    {56, 6, "SYNC RATE", 192, 40, 65, 65, 0, 10, 3, 85, 124},
    {57, 13, "SYNC RATE", 192, 40, 65, 65, 0, 10, 3, 85, 132},
    {58, 5, "AMOUNT", 16, 40, 65, 65, 0, 127, 3, 0, 64},
    {59, 7, "FREQUENCY", 12, 40, 73, 65, 0, 255, 3, 10, 88},
    {61, 7, "SYNC", 86, 50, 40, 36, 0, 1, 101, 12, 91},
    {62, 7, "SHAPE", 130, 48, 71, 36, 0, 4, 0, 11, 90},
    {63, 7, "INITIAL AMT", 202, 40, 65, 65, 0, 255, 3, 0, 89},
    {64, 7, "FREQ 1", 270, 50, 52, 36, 0, 1, 101, 12, 93},
    {65, 7, "FREQ 2", 326, 50, 52, 36, 0, 1, 101, 12, 94},
    {66, 7, "PW 1+2", 382, 50, 52, 36, 0, 1, 101, 12, 95},
    {67, 7, "LP", 494, 44, 28, 24, 0, 1, 103, 12, 97},
    {68, 7, "HP", 522, 44, 28, 24, 0, 1, 103, 12, 98},
    {69, 7, "AMP", 442, 50, 44, 36, 0, 1, 101, 12, 96},
    {70, 8, "AMOUNT", 16, 40, 65, 65, 0, 254, 3, 21, 109},
    {71, 8, "FREQ 1", 80, 50, 52, 36, 0, 1, 101, 12, 110},
    {72, 8, "FREQ 2", 134, 50, 52, 36, 0, 1, 101, 12, 111},
    {73, 8, "LP", 296, 44, 24, 24, 0, 1, 103, 12, 112},
    {74, 8, "HP", 324, 44, 24, 24, 0, 1, 103, 12, 113},
    {75, 8, "AMP", 246, 50, 44, 36, 0, 1, 101, 12, 114},
    {76, 8, "LFO AMT", 192, 50, 44, 36, 0, 1, 101, 12, 115},
    {77, 9, "FILTER ENV", 16, 40, 65, 65, 0, 254, 3, 21, 143},
    {78, 9, "OSC 2", 88, 40, 65, 65, 0, 254, 3, 21, 144},
    {79, 9, "FREQ 1", 152, 50, 52, 36, 0, 1, 101, 12, 145},
    {80, 9, "SHAPE 1", 206, 50, 52, 36, 0, 1, 101, 12, 146},
    {81, 9, "PW 1", 260, 50, 52, 36, 0, 1, 101, 12, 147},
    {82, 9, "LP", 316, 44, 24, 24, 0, 1, 103, 12, 148},
    {83, 9, "HP", 344, 44, 24, 24, 0, 1, 103, 12, 149},
    {84, 16, "ON/OFF", 22, 50, 65, 36, 0, 1, 101, 12, 156},
    {85, 16, "MODE", 94, 48, 65, 36, 0, 6, 0, 20, 157},
    {86, 15, "KEY MODE", 86, 35, 84, 34, 0, 5, 0, 32, 158},
    {87, 17, "BPM", 16, 40, 60, 65, 30, 250, 3, 6, 167},
    {89, 19, "MODE", 162, 48, 62, 36, 0, 4, 0, 2, 161},
    {90, 19, "OCTAVES", 85, 48, 68, 36, 0, 2, 0, 3, 162},
    {91, 19, "ON/OFF", 22, 50, 50, 36, 0, 1, 101, 12, 160},
    {92, 17, "TIME SIG", 78, 48, 90, 36, 0, 9, 0, 5, 163},
};

// A byte that gets only a caption; its range is fixed at 0-0 below. Together with the 87 edited
// rows, these 19 cover each byte from 0 to 105 exactly once.
struct ReservedRow {
    int byte;
    const char *caption;
};

// Bytes the instrument keeps for itself; hidden, never sent.
constexpr ReservedRow reservedRows[] = {
    {32, "---V_OSC_UNUSED_1"},
    {33, "---V_OSC_UNUSED_2"},
    {34, "---V_OSC_UNUSED_3"},
    {47, "---V_OSC_UNUSED_2"},
    {60, "---FREQ EXT SYN_1"},
    {88, "---EXT On/Off"},
    {93, "--"},
    {94, "---"},
    {95, "---"},
    {96, "---"},
    {97, "---V_OSC_UNUSED_1"},
    {98, "---V_OSC_UNUSED_2"},
    {99, "---V_OSC_UNUSED_3"},
    {100, "---V_OSC_UNUSED_4"},
    {101, "---V_OSC_UNUSED_5"},
    {102, "---V_OSC_UNUSED_6"},
    {103, "---V_OSC_UNUSED_7"},
    {104, "---V_NULL"},
    {105, "---M_SOUND_VERSION"},
};

// Long and short names for each group number used in the rows above. Group 18 is named here though
// no edited row belongs to it.
struct GroupRow {
    int group;
    const char *longName;
    const char *shortName;
};

// Looked up by the group field, not by position, so the order of rows does not matter.
constexpr GroupRow groupRows[] = {
    {1, "OSCILLATOR 1", "OSC 1"},
    {2, "OSCILLATOR 2", "OSC 2"},
    {3, "AMPLIFIER ENVELOPE", "AMP ENV"},
    {4, "MIXER", "MIXER"},
    {5, "DISTORT", "DIST"},
    {6, "EFFECT A", "FX A"},
    {7, "LOW FREQUENCY OSCILLATORS", "LFO"},
    {8, "AFTERTOUCH", "AT"},
    {9, "POLY MOD", "PMOD"},
    {10, "HIGH PASS FILTER", "HPF"},
    {11, "LOW PASS FILTER", "LPF"},
    {12, "FILTER ENVELOPE", "FLT ENV"},
    {13, "EFFECT B", "FX B"},
    {14, "GLIDE", "GLIDE"},
    {15, "MISCELLANEOUS", "MISC"},
    {16, "UNISON", "UNISON"},
    {17, "CLOCK", "CLOCK"},
    {18, "SEQUENCER", "SEQ"},
    {19, "ARPEGGIATOR", "ARP"},
};

// Ties each table to its stated size: adding or dropping a row without updating the count stops
// the build.
static_assert(std::size(editedRows) == 87);
static_assert(std::size(groupRows) == 19);

constexpr int CategoryByte = Program::CategoryByte;
constexpr int FirstNameByte = Program::NameByte;
// Inclusive end: the name runs NameLength bytes from NameByte, which is why the loop below uses
// <=.
constexpr int LastNameByte = Program::NameByte + Program::NameLength - 1;

}

// Order matters: the hiding of bytes 56 and 57 must follow the loop that initializes them, or it
// would be overwritten.
void ConstructPar()
{
    for (const GroupRow &row : groupRows)
        detail::setGroupNames(row.group, QString::fromLatin1(row.longName), QString::fromLatin1(row.shortName));

    // Each row's values go to initializeEntry unchanged.
    for (const EditedRow &row : editedRows)
        initializeEntry(ParV(row.byte), row.byte, row.group, QString::fromLatin1(row.caption), row.left, row.top,
                        row.width, row.height, row.min, row.max, row.kind, row.format, row.nrpn);
    // The sync-rate knobs share the place of the effects' first parameter and
    // appear only while an effect's sync switch asks for them.
    ParV(56).Visible = false;
    // ParameterControl's sync handlers later show exactly one of 50 or 56 for effect A, and one of
    // 51 or 57 for effect B, according to the effect type and its sync switch.
    ParV(57).Visible = false;

    // Reserved bytes get the reserved group and range 0-0. Their captions repeat (33 and 47 share
    // one), so a caption does not identify a byte.
    for (const ReservedRow &row : reservedRows)
        reservedEntry(ParV(row.byte), row.byte, ReservedGroup, QString::fromLatin1(row.caption), 0, 0);
    // The category byte is set up like a reserved byte, but with range 0-127 and its own group.
    reservedEntry(ParV(CategoryByte), CategoryByte, CategoryGroup, QStringLiteral("Category"), 0, 127);

    // Name characters are set directly: they are never drawn, only carried.
    for (int byte = FirstNameByte; byte <= LastNameByte; ++byte) {
        // Only the five fields below are set; position, size, control kind and format stay as ParV
        // already holds them.
        ParameterEntry &entry = ParV(byte);
        entry.Min = 20;
        entry.Max = 127;
        entry.NRPN = byte + 236;
        // Numbered by distance from the category byte, not from the first name byte.
        entry.Caption = QStringLiteral("Name Char ") + QString::number(byte - CategoryByte);
        entry.Group = NameCharGroup;
    }
}

}
