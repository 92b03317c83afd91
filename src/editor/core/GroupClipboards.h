#pragma once

#include <QList>

// The per-group parameter clipboards and the view state of the main editor
// that does not need a window.
namespace GroupClipboards {

using GroupClipboard = QList<int>;

// One clipboard per group; EFFECT A and EFFECT B share Copy_fx. Every
// clipboard starts empty: a paste needs a copy first.
extern GroupClipboard Copy_OSC1, Copy_OSC2, Copy_VCA, Copy_Mix, Copy_DIST, Copy_fx, Copy_LFO,
    Copy_pres, Copy_Poly, Copy_FLT_HP, Copy_FLT_LP, Copy_FLT_EV, Copy_GLID, Copy_MISC, Copy_Uni,
    Copy_SeqA, Copy_ARP, Copy_ARPNOTE;
// The effect group (6 or 13) whose values Copy_fx holds, so that a paste
// between the two effects can map the values by role.
extern int Copy_fx_Group;

// The clipboard of a group, or nullptr for a group without one (17 CLOCK
// and any number not shown by a panel).
GroupClipboard *clipboardOf(int group);

// The program bytes 0-511 of a group, in ascending order.
QList<int> groupBytes(int group);

// The byte of the other effect group that plays the same role as byte
// (44↔45, 48↔49, 50↔51, 52↔53, 54↔55, 56↔57), or -1 when it has none.
int effectCounterpart(int byte);

// View last chosen: 1 bank, 2 voice, 3 morpher, 4 sound mutator, 0 none yet.
extern int LastView;

// Empties every clipboard (start-up state).
void ResetClipboards();
// The clipboards emptied and every view value of this file back to 0.
void reset();

}

