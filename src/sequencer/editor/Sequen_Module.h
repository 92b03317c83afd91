#pragma once

class QPainter;

// The sequencer editor's current track, shared by all its controls.
namespace Sequen_Module {

extern int Cur_Track;

// Makes the track current and repaints the open editor, also when the
// track already is current.
void SetCurTrack(int track);
// Tiles the panel background over (0, 0, width, height).
void MakeBackGround(QPainter &g, int width, int height);

}
