#pragma once

#include "sequencer/editor/core/NoteGrid.h"

#include <QPoint>
#include <QString>

#include <functional>

class StepSequence;

// The mouse editing of the piano roll: the hit tests of a note's body and of
// its end, the pitch drag, the tie drag and the create/delete pop-ups. It
// changes the sequence through the model (which sends every changed byte),
// records an undo step before each edit and tells the surface through the
// callbacks what to redraw.
class NoteEditing {
public:
    enum DragType { NoDrag = 0, PitchDrag = 3, TieDrag = 5 };

    explicit NoteEditing(const NoteGrid &grid);

    int Layer_ID = 0;
    int Drag_Type = NoDrag;
    int CurStep = 0;
    int CurRow = 0;
    int edge_Step = -1;
    int b_NoteLength = 0;
    bool tie_changed = false;
    // Where a pop-up menu opens (the pointer's screen position).
    QPoint menuAt;

    std::function<int()> curTrack;
    std::function<void(int track)> setCurTrack;
    std::function<void(int step)> drawStep;
    std::function<void(int note, int step)> valueChanged;
    std::function<void(int layer, int track)> update;
    std::function<void(int track, int step, int value)> tieHasChanged;
    std::function<void(const QString &text)> textOutput;

    bool FindEdgeOfNote(int track, int x, int y);
    int FindNoteOnTrack(int track, int x, int y) const;
    bool action_LocateNoteAndSwitchTrack(int x, int y);
    // True when the end of a note of any track lies under the point.
    bool endUnder(int x, int y);

    // The mouse: press answers whether it captures the drag and release.
    bool mouseDown(int x, int y, bool contextual);
    void mouseDrag(int x, int y);
    void mouseUp(int x, int y);
    // True when the pointer should be the resize arrow.
    bool mouseMove(int x, int y);

    void Drag_Surface(int track, int x, int y);
    void Set_NoteValue(int track, int step, int note, bool send);
    void Set_Ties(int track, int x);
    void Make_Change_Tie(int track, int step, int value);
    void Note_Delete(int track, int step);
    void pop_NoteDelete(int track, int step, int note);
    void pop_NoteCreate(int track, int step, int note);
    void Note_Create(int track, int step, int note);
    bool WarningMenu(const QString &text);

private:
    const StepSequence &seq() const;
    StepSequence &seq();
    int track() const { return curTrack ? curTrack() : 0; }
    // The first step of the note through step, and its cell's left and top;
    // false when the note is not there to be hit.
    bool noteCellOf(int track, int &c, int &x, int &left, int &top) const;
    bool isFree(int track, int step) const;
    const NoteGrid &m_grid;
};
