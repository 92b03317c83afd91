#pragma once

#include <array>

class QPainter;

// The sequencer editor's current track, shared by all its controls.
namespace CurrentTrack {

extern int TrackIndex;
// Steps selected in the velocity lane (tinted there).
extern std::array<bool, 65> SelectedSteps;

// Makes the track current and repaints the open editor, also when the
// track already is current.
void SetCurTrack(int track);
// Tiles the panel background over (0, 0, width, height).
void MakeBackGround(QPainter &g, int width, int height);

}
