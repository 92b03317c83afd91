#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

class ParameterControl;

// The parameter table: one entry per program byte, telling what the byte is,
// how it is shown and edited, and under which NRPN number it travels.
namespace ParameterTable {

// One entry of the table. Field names are those of the parameter object
// that later wraps the entry for drawing and editing.
struct ParameterEntry {
    int xIndex = 0;      // the program byte this entry stands for
    int Group = 0;       // parameter group (panel); see GrpName
    QString Caption;
    int Left = 0;        // rectangle on the group panel; Top is the given top minus 16
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Min = 0;         // inclusive value range
    int Max = 0;
    int CntType = 0;     // control kind: 0 value box, 3 knob, 101 LED, 102 three-way LED, 103 small toggle
    int Param = 0;       // display format for SndValDes
    int NRPN = 0;
    bool Visible = false;
    int xValue = 0;      // current value; some value texts read other entries' current values
    int seq_Note = 0;    // sequencer entries: track 0-5
    int seq_mode = 0;    // sequencer entries: 0 note, 1 velocity
    int seq_index = 0;   // sequencer entries: step 0-63

    // The value kept inside Min..Max. The maximum is tested first, so an entry
    // whose range is inverted ends at its minimum.
    int clamped(int value) const
    {
        if (value > Max)
            value = Max;
        return value < Min ? Min : value;
    }
};

constexpr int ParameterCount = 1024;
constexpr int GroupNameCount = 31;

// Builds the whole table, the group names and PAMP. Called once at start-up,
// before anything reads the table; calling it again rebuilds it from scratch.
void Load_Parameters();
void ConstructPar();
void ConstructSeq();

ParameterEntry &ParV(int byte);
int PAMP(int nrpn);          // program byte carrying NRPN nrpn (0-1023), 0 where none does
// Whether the byte travels under an NRPN of its own; the reserved bytes do not
// and reach the instrument only inside a whole program.
bool hasNrpn(int byte);
QString GrpName(int group);  // long group name, empty outside 1-19
QString GrpNameS(int group); // short group name

// Value texts: the text shown for a value in a display format; empty for a
// format or value without a text.
QString SndValDes(int format, int value);

// The texts behind SndValDes, one function per display format that has a
// list or a computed text; each gives the empty text outside its list.
QString ValDes_arpmode(int value);     // format 2, arpeggiator mode
QString ValDes_arpTimeSig(int value);  // format 5, arpeggiator clock division
QString ValDes_Destination(int value); // format 7, modulation destination
QString ValDes_GlideMode(int value);   // format 9
QString ValDes_LfoFrqSync(int value);  // format 10, rate or clock division by the LFO sync switch (byte 61)
QString ValDes_LfoShape(int value);    // format 11
QString ValDes_OscShape(int value);    // format 14
QString ValDes_OscWaveLR(int value);   // format 15
QString ValDes_PitchBR(int value);     // format 16, pitch-bend range
QString ValDes_Sources(int value);     // format 17, modulation source
QString ValDes_uKeyAss(int value);     // format 19, key assign
QString ValDes_GateSource(int value);  // format 24
QString ValDes_PlayMode(int value);    // format 28
QString ValDes_PlaySource(int value);  // format 29
QString ValDes_KeyMode(int value);     // format 32
QString ValDes_FX1(int value);         // format 40, effect A type
QString ValDes_FX2(int value);         // format 41, effect B type
QString ValDes_DlyTmSync(int value);   // format 85, delay sync division
QString ValDes_FX1_Par1(int value);    // format 420
QString ValDes_FX1_Par2(int value);    // format 421, depends on effect A's type (byte 44)
QString ValDes_FX2_Par1(int value);    // format 422
QString ValDes_FX2_Par2(int value);    // format 423, depends on effect B's type (byte 45)

// Captions of an effect's two parameter knobs for an effect type (0-13);
// both empty for any other type.
struct EffectParameterCaptions {
    QString first;
    QString second;
};
EffectParameterCaptions EffectCaptions(int type);
// Whether the sync rate knob stands in place of the effect's first parameter:
// only the two delays (and off) follow the sync switch.
bool EffectShowsSyncRate(int type, int sync);
// Short bank name of the bank manager's buttons: "U- 0" .. "U- 4", "F- 5" .. "F- 9".
QString Get_Bank_Name_sp(int bank);

// Sequencer run state shown by the top display's switch: 0 off, else on.
extern int SequencerRunValue;

// Group numbers outside 1-19 that the table uses.
constexpr int ReservedGroup = 0;
constexpr int SequencerStepGroup = 22;
constexpr int NameCharGroup = 100;
constexpr int CategoryGroup = 101;

// Sets up an edited entry: visible, value 0, and placed 16 pixels above the
// given top, which callers pass in panel-layout coordinates.
void initializeEntry(ParameterEntry &entry, int byte, int group, const QString &caption, int left,
                     int top, int width, int height, int min, int max, int kind, int format, int nrpn);
// Sets up a hidden entry that is never edited on screen; kind and NRPN are left as they are.
void reservedEntry(ParameterEntry &entry, int byte, int group, const QString &caption, int min, int max);

// Layer-sync flag of the group menu; only its checked state is shown.
extern bool LayerSync;
// Display index of the last voice arrangement, passed back by the side panels.
extern int ArrangementIndex;

// The sequencer switch, the layer-sync flag and the display index back to
// their start values; the parameter table stays as loaded.
void reset();

// The value menu of a display format and the hierarchical menus of the
// modulation destinations (format 7) and sources (format 17). The tree is
// built here; the window layer pops it up.

// One entry: a choosable item (value 0 or above) or a submenu title (value -1
// and its own items).
struct MenuNode {
    QString text;
    int value = -1;
    std::vector<MenuNode> items;
};

MenuNode valueMenu(int format);
MenuNode destinationMenu();
MenuNode sourceMenu();

// Pops a menu up at (mouse x - x offset, mouse y) and waits for it to close;
// answers the chosen value or -1. Without a window layer nothing pops up.
using MenuPopUp = std::function<int(const MenuNode &root, int xOffset)>;
void setMenuPopUp(MenuPopUp popUp);

int Menu_Parameter(int format, int xOffset, int y);
int Menu_Destination(int xOffset, int y);
int Menu_Sources(int xOffset, int y);

// The parameter object of a program byte 0-1023, wrapping its table entry.
ParameterControl &ParameterObject(int byte);

namespace detail {
// Used while the table is built.
void setGroupNames(int group, const QString &longName, const QString &shortName);
// Drops the parameter objects' editing state and pictures; the table calls it when it is rebuilt.
void resetParameterObjects();

// The name at position value of a fixed list of names; empty outside the list.
inline QString listText(std::span<const char *const> names, int value)
{
    if (value < 0 || static_cast<std::size_t>(value) >= names.size())
        return {};
    return QString::fromLatin1(names[static_cast<std::size_t>(value)]);
}
}

}
