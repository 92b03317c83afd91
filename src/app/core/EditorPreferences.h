#pragma once

#include <QString>

#include <array>

// Editor preferences, kept in the preference file "zo6rf.ini".
namespace EditorPreferences {

constexpr int SlotCount = 21;

// Slot 0: mouse-wheel step (1 scrolling down increases, -1 scrolling up does).
// Slot 1: knob drag mode (0 circular, 1 vertical, 2 vertical and horizontal).
// Slot 2: song start/stop mode. The rest are only kept.
extern std::array<int, SlotCount> Pref_Control;
extern std::array<QString, SlotCount> PrefColor; // slots 0-5 kept in the file

// "R" reads the preference file, "W" writes it; other modes do nothing.
void ReadWritePref(const QString &mode);

// Every value above back to its start value.
void reset();

}
