#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The instrument's global parameters: the values of its last global dump,
// their display in the "Global Settings" window and the NRPNs 1024-1044
// that carry a change to the instrument.
namespace GlobalParameters {

constexpr int ParameterCount = 18;   // the settings the window shows
constexpr int DumpValues = 42;       // values carried by a global dump
constexpr int ChannelIndex = 2;
constexpr int ChannelNrpn = 1026;

// Byte 4 + i of the last global dump; all 0 until the first dump.
extern std::array<int, 51> GlobalValues;

// One global parameter: its NRPN and the rows of its pop-up (none for the
// sliders and check boxes).
struct Parameter {
    int nrpn;
    QStringList rows;
    int highest = 1; // the highest value: the last row of a pop-up, a slider's end, 1 for a check box

    int last() const { return rows.isEmpty() ? highest : int(rows.size()) - 1; }
};
const Parameter &parameter(int index);
// The index of the parameter sent under that NRPN, or -1.
int indexOfNrpn(int nrpn);

// How the open window shows one stored value (set with the re-entry guard
// set); installed by the window while it is open.
using ShowValue = std::function<void(int index, int value)>;
void setView(ShowValue view);
// Shows the channel row in the MIDI Setup window while that window exists.
using ShowSetupChannel = std::function<void(int row)>;
void setSetupChannelView(ShowSetupChannel view);

// Stores the values of a whole global dump (F0 … F7), each setting's value
// kept inside its range, and shows them.
void Main_Dump(const QByteArray &message);
// Puts the stored values into the open window; nothing while it is closed.
void Display_Main();
// Guard clear: sends the NRPN. Guard set and window open: stores and shows
// it, kept inside the setting's range.
void MAIN_Parameter(int nrpn, int value);
// Sends the channel (0 all, 1-16) on the channel in force, then switches to it.
void SetMidiChan(int channel);
// The sending channel 0-15 for a channel value (0 all channels, 1-16).
int SendingChannel(int channel);

// Every stored global value back to 0.
void reset();

}
