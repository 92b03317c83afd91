#pragma once

#include <QString>

// The parameter table: one entry per program byte, telling what the byte is,
// how it is shown and edited, and under which NRPN number it travels.
namespace Zevivav_6_Module {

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
};

constexpr int ParameterCount = 1024;
constexpr int GroupNameCount = 31;

// Builds the whole table, the group names and PAMP. Called once at start-up,
// before anything reads the table; calling it again rebuilds it from scratch.
void Load_P6_Parameters();
void ConstructPar();
void ConstructSeq();

ParameterEntry &ParV(int byte);
int PAMP(int nrpn);          // program byte carrying NRPN nrpn (0-1023), 0 where none does
QString GrpName(int group);  // long group name, empty outside 1-19
QString GrpNameS(int group); // short group name

// Value texts: the text shown for a value in a display format; empty for a
// format or value without a text.
QString SndValDes(int format, int value);

// Sequencer run state shown by the top display's switch: 0 off, else on.
extern int Seq_ONOFF_Value;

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

namespace detail {
// Used while the table is built.
void setGroupNames(int group, const QString &longName, const QString &shortName);
}

}
