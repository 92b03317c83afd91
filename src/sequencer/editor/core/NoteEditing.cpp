/*
 * Turns mouse events on the piano roll into sequence edits. A press first checks every track for a
 * note end, then for a note body, and then picks the drag type: TieDrag stretches or shrinks the
 * note's tie chain, and PitchDrag moves the note's pitch. Otherwise a contextual press can open a
 * one-item create or delete pop-up. Every hit test goes through noteCellOf, which follows ties
 * back to the note's first step. The current track is read and set only through the curTrack and
 * setCurTrack callbacks. An undo step is recorded once per edit, before the model is changed.
 */
#include "sequencer/editor/core/NoteEditing.h"

#include "app/core/SharedState.h"
#include "model/EditBufferUndo.h"
#include "model/NoteNames.h"
#include "model/Program.h"
#include "model/UndoHistory.h"
#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/SequenceViews.h"
#include "sequencer/model/StepSequence.h"
#include "ui/core/UserInteraction.h"

namespace {
constexpr int Tracks = 6;
constexpr int LastStep = 63;
// Rows of notes above this are shown but not edited.
constexpr int HighestEditedNote = 120;

void recordUndo(const QString &label)
{
    EditBufferUndo::History->Add_mParams(0, label);
}

bool chosen(const QString &item, QPoint at)
{
    // The menu has a single item, so index 0 means the user picked it.
    return UserInteraction::current().popUpMenu({{item}, at, nullptr}) == 0;
}

QString stepText(const QString &verb, int note, int step)
{
    // Steps are shown counting from 1, so step 0 reads "Step 1".
    return verb + QStringLiteral(" note ") + NoteNames::KeyListCol(note) + QStringLiteral(" on Step ")
           + QString::number(step + 1);
}
}

NoteEditing::NoteEditing(const NoteGrid &grid) : m_grid(grid) {}

const StepSequence &NoteEditing::seq() const
{
    return *SharedState::EditSequence;
}

StepSequence &NoteEditing::seq()
{
    return *SharedState::EditSequence;
}

bool NoteEditing::noteCellOf(int track, int &c, int &x, int &left, int &top) const
{
    // The cell tested follows the note back to its first step.
    while (c >= 0 && seq().is_Tie(Layer_ID, track, c)) {
        --c;
        x -= NoteGrid::StepWidth;
    }
    if (c < 0 || !seq().is_Note(Layer_ID, track, c))
        return false;
    left = m_grid.stepLeft(c);
    top = m_grid.noteTop(seq().get_Value_Note(Layer_ID, track, c));
    // The cell must start on screen, left of the surface's last 20 pixels, and must not be
    // scrolled off the top.
    return left >= 0 && left + 1 < m_grid.Width - 20 && top + 1 >= 0;
}

bool NoteEditing::FindEdgeOfNote(int track, int x, int y)
{
    edge_Step = -1;
    int c = m_grid.getCol(x);
    // When the next step is tied, this cell is not the note's last cell, so it has no end to grab.
    if (c < LastStep && seq().is_Tie(Layer_ID, track, c + 1))
        return false;
    int left = 0;
    int top = 0;
    if (!noteCellOf(track, c, x, left, top))
        return false;
    // Pixel columns 21-29 of the last cell; x is whole, so 20.8 means 21.
    if (x >= left + 21 && x <= left + 31 && y >= top + 1 && y <= top + 11) {
        // Since noteCellOf walked c back, edge_Step holds the note's first step and not the step
        // under the pointer.
        edge_Step = c;
        return true;
    }
    return false;
}

int NoteEditing::FindNoteOnTrack(int track, int x, int y) const
{
    int c = m_grid.getCol(x);
    int left = 0;
    int top = 0;
    if (!noteCellOf(track, c, x, left, top))
        return -1;
    // The body's hit box reaches one pixel above the cell's top and 14 below it.
    if (x >= left + 1 && x <= left + 31 && y >= top - 1 && y <= top + 14)
        return seq().get_Value_Note(Layer_ID, track, c);
    return -1;
}

bool NoteEditing::action_LocateNoteAndSwitchTrack(int x, int y)
{
    // The lowest track with a note under the point wins when notes overlap.
    for (int t = 0; t < Tracks; ++t) {
        if (FindNoteOnTrack(t, x, y) >= 0) {
            if (t != track())
                setCurTrack(t);
            return true;
        }
    }
    return false;
}

bool NoteEditing::endUnder(int x, int y)
{
    for (int t = 0; t < Tracks; ++t) {
        if (FindEdgeOfNote(t, x, y))
            return true;
    }
    return false;
}

bool NoteEditing::mouseDown(int x, int y, bool contextual)
{
    Drag_Type = NoDrag;
    CurStep = m_grid.getCol(x);
    CurRow = m_grid.getRow(y);
    if (CurRow > HighestEditedNote || CurStep < 0 || CurStep > LastStep)
        return false;
    // Note ends are checked before bodies, so a press on the end of a note resizes it instead of
    // transposing it.
    for (int t = 0; t < Tracks; ++t) {
        if (!FindEdgeOfNote(t, x, y))
            continue;
        if (t != track())
            setCurTrack(t);
        tie_changed = false;
        // The note's length at the press is kept, so Set_Ties can clear ties up to the old end
        // when the drag shrinks the note.
        b_NoteLength = SequenceViewState::Views->get_NoteLength(Layer_ID, t, edge_Step);
        Drag_Type = TieDrag;
        return true;
    }
    if (action_LocateNoteAndSwitchTrack(x, y)) {
        if (contextual) {
            // A contextual press on a note offers deletion and captures nothing, so no drag
            // follows.
            pop_NoteDelete(track(), CurStep, FindNoteOnTrack(track(), x, y));
            return false;
        }
        // A pitch drag records its undo step here, once, and not for each drag event.
        recordUndo(QStringLiteral("Transpose Note"));
        Drag_Type = PitchDrag;
        return true;
    }
    if (contextual)
        pop_NoteCreate(track(), CurStep, CurRow);
    return false;
}

void NoteEditing::mouseDrag(int x, int y)
{
    if (Drag_Type == PitchDrag) {
        Drag_Surface(track(), x, y);
    } else if (Drag_Type == TieDrag) {
        // The first drag event that changes a tie records the tie undo step, and the later ones
        // reuse it.
        if (!tie_changed) {
            recordUndo(QStringLiteral("Change Note Tie"));
            tie_changed = true;
        }
        Set_Ties(track(), x);
    }
}

void NoteEditing::mouseUp(int x, int)
{
    // The preview note is stopped on every release, whatever the drag type was.
    SequenceViewState::Views->Play_Note_OFF();
    if (Drag_Type == TieDrag)
        Set_Ties(track(), x);
}

bool NoteEditing::mouseMove(int x, int y)
{
    if (endUnder(x, y))
        return true;
    if (textOutput)
        textOutput(QString());
    return false;
}

void NoteEditing::Drag_Surface(int track, int, int y)
{
    const int r = m_grid.getRow(y);
    if (r > HighestEditedNote || CurStep < 0 || CurStep > LastStep)
        return;
    // A press on a tied step moves the pitch of the note's first step, which holds the note's
    // value.
    int s = CurStep;
    if (seq().is_Tie(Layer_ID, track, s))
        s = seq().find_TieRoot(Layer_ID, track, s);
    // The preview sounds the pitch the note has before this event's change.
    SequenceViewState::Views->Play_Note_ON(seq().get_Value_Note(Layer_ID, track, s),
                                        seq().get_Value_Vel(Layer_ID, track, s));
    Set_NoteValue(track, s, r, true);
}

void NoteEditing::Set_NoteValue(int track, int step, int note, bool send)
{
    // An unchanged pitch returns early, so repeated drag events on the same row neither redraw nor
    // send.
    if (seq().get_Value_Note(Layer_ID, track, step) == note)
        return;
    seq().set_Value_Note(Layer_ID, track, step, note);
    if (drawStep)
        drawStep(step);
    if (send)
        seq().Send_Sequencer_Note(Layer_ID, track, step, note);
    if (valueChanged)
        valueChanged(note, step);
}

void NoteEditing::Set_Ties(int track, int x)
{
    // For example, with edge_Step 4 and b_NoteLength 2, the old last step is 6. A drag to column 9
    // ties steps 5 to 9, while a drag to column 5 ties step 5 and unties step 6. k never passes
    // the sequence's length or step 63.
    const int end = m_grid.getCol(x);
    const int first = edge_Step;
    const int oldLast = first + b_NoteLength;
    const int last = SequenceViewState::Views->SequencerLen(Layer_ID, 0);
    const int k = std::min({std::max(end, oldLast), last, LastStep});
    for (int i = first + 1; i <= k; ++i)
        Make_Change_Tie(track, i, i <= end ? 1 : 0);
}

void NoteEditing::Make_Change_Tie(int track, int step, int value)
{
    // Step 0 has nothing before it and cannot be tied, and steps after the sequence's length are
    // ignored.
    if (step == 0 || step > SequenceViewState::Views->SequencerLen(Layer_ID, 0))
        return;
    if (seq().get_Value_Tie(Layer_ID, track, step) == value)
        return;
    // A release away from the press with no drag event in between still
    // changes ties: it gets the drag's undo step.
    if (Drag_Type == TieDrag && !tie_changed) {
        recordUndo(QStringLiteral("Change Note Tie"));
        tie_changed = true;
    }
    tieHasChanged(track, step, value);
}

void NoteEditing::pop_NoteDelete(int track, int step, int note)
{
    // No delete menu opens for the first step of track 0.
    if (step == 0 && track == 0)
        return;
    if (chosen(stepText(QStringLiteral("Delete"), note, step), menuAt))
        Note_Delete(track, step);
}

void NoteEditing::Note_Delete(int track, int step)
{
    int first = step;
    // The delete acts on the note's first step, wherever on the note the press landed.
    while (first > 0 && seq().is_Tie(Layer_ID, track, first))
        --first;
    recordUndo(QStringLiteral("Delete Note"));
    seq().Note_xDelete(Layer_ID, track, first);
    // The tied steps go with the note, so that a note made there later
    // starts on its own.
    for (int s = first + 1; s <= LastStep && seq().is_Tie(Layer_ID, track, s); ++s)
        seq().Send_Sequencer_Tie(Layer_ID, track, s, 0);
    if (update)
        update(Layer_ID, track);
}

void NoteEditing::pop_NoteCreate(int track, int step, int note)
{
    if (step > seq().SequencerLen(Layer_ID, 0))
        return;
    if (chosen(stepText(QStringLiteral("Create"), note, step), menuAt))
        Note_Create(track, step, note);
}

bool NoteEditing::isFree(int track, int step) const
{
    return !seq().is_Note(Layer_ID, track, step) && !seq().is_Tie(Layer_ID, track, step);
}

void NoteEditing::Note_Create(int track, int step, int note)
{
    if (step > seq().SequencerLen(Layer_ID, 0))
        return;
    int target = track;
    // When the current track's step is taken, the note goes to the lowest track that is free
    // there, and nothing is created when all six are taken.
    if (!isFree(track, step)) {
        target = -1;
        for (int t = 0; t < Tracks && target < 0; ++t) {
            if (isFree(t, step))
                target = t;
        }
        if (target < 0)
            return;
        // In unison mode, only a note placed on a track other than 0 asks for confirmation first.
        if (target != 0 && SharedState::EditBuffer->is_Unison()
            && !WarningMenu(QStringLiteral("Unison Mode ON - Create anyway?")))
            return;
    }
    recordUndo(QStringLiteral("Create a Note"));
    seq().Note_xCreate(Layer_ID, target, step, note);
    setCurTrack(target);
}

bool NoteEditing::WarningMenu(const QString &text)
{
    return chosen(text, menuAt);
}
