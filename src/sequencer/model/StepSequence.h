#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>

// The step sequence of the edit buffer: six tracks of 64 steps with a note,
// a velocity and a tie each, and the sequence's length. It keeps no copy:
// every call reads or writes the edit buffer's bytes 128-895 as they stand.
// Readers change nothing, setters change the edit buffer only, and senders
// also pass every changed byte to the instrument as one NRPN.
//
// The layer comes first everywhere; it selects no bytes, only which length
// of the sequencer view state Send_Sequencer_Length remembers. Tracks are
// 0-5, steps 0-63, notes and velocities 0-127; callers keep to them.
class StepSequence {
public:
    using OffsetList = QList<int>;

    int mNoteVelocity = 100;              // velocity of the last note created
    std::array<bool, 7> Track_E {};       // tracks 0-5 the functions act on
    int SeqFunStart = 0;                  // step range of the functions
    int SeqFunEnd = 0;

    // Called after either range setter so that the editor shades the range.
    std::function<void()> RangeChanged;

    // Readers.
    int SequencerLen(int layer, int track) const;
    bool is_Note(int layer, int track, int step) const;
    int get_Value_Vel(int layer, int track, int step) const;
    int get_Value_Note(int layer, int track, int step) const;
    int get_Value_Tie(int layer, int track, int step) const;
    bool is_Tie(int layer, int track, int step) const;
    int find_TieRoot(int layer, int track, int step) const;
    int get_NoteLength(int layer, int track, int step) const;
    int Offset_NOTE(int layer, int track) const;
    int Offset_VEL(int layer, int track) const;
    QString test_seq_VEL(int layer, int track, int step) const;
    QString test_seq_NOTE(int layer, int track, int step) const;

    // Setters: the edit buffer only. Those taking a note or a velocity keep
    // bit 7 of the byte.
    void set_Value_Note(int layer, int track, int step, int note);
    void set_Value_TIE(int layer, int track, int step, int on);
    void set_Value_Vel(int layer, int track, int step, int velocity);
    void set_Value_HiVel(int layer, int track, int step, bool on, bool send);
    void set_Value_Note_New(int layer, int track, int step, int note);
    void set_Value_Vel_New(int layer, int track, int step, int velocity);

    // Senders: change, then one NRPN per changed byte.
    void Send_Sequencer_Velocity(int layer, int track, int step, int velocity);
    void Send_Sequencer_Note(int layer, int track, int step, int note);
    void Send_Sequencer_Tie(int layer, int track, int step, int on);
    void Send_Sequencer_Delete_Note(int layer, int track, int step, int value);
    // Rewrites and sends all 64 length flags, then remembers the last step
    // in the sequencer view state.
    void Send_Sequencer_Length(int layer, int last);
    // The step becomes an untied note; a rest gets velocity 100, a step that
    // still holds a velocity keeps it. Sends the note byte, then the velocity byte.
    void Note_xCreate(int layer, int track, int step, int note);
    // Clears the velocity, keeping bit 7; sends the velocity byte.
    void Note_xDelete(int layer, int track, int step);
    void not_used_Change_and_Send_Seq_Tie(int layer, int track, int step, int value);

    // Track operations over the step range SeqFunStart-SeqFunEnd; they change
    // the edit buffer only (the caller sends it as one dump). On a sequence
    // with no step they change nothing.
    void Fun_set_Range_L(int layer, int step);
    void Fun_set_Range_R(int layer, int step);
    void PS_ApplyTranspose(int layer, int track, int semitones);
    void PS_ApplyRiffSeqence(int layer, int track, const OffsetList &offsets);
    void PS_ApplySteps(int layer, int track, const OffsetList &offsets);
    void PS_ApplyCycle_Left(int layer, int track);
    void PS_ApplyCycle_Right(int layer, int track);
    void PS_ApplyShift_Right(int layer, int track);
    void PS_ApplyShift_Left(int layer, int track);
    void PS_ApplyResetTrack(int layer, int track);
    void PS_ApplyChordSeqence(int layer, int track, const OffsetList &offsets, bool flag);
    // All 64 steps of the track become empty (track 0: one step long); with
    // send the change is recorded for undo and the edit buffer is sent.
    void PS_TrackReset(int layer, int track, bool send);
    // The track's 64 note bytes then its 64 velocity bytes, as stored.
    QByteArray PS_CopyFromTrack(int layer, int track) const;
    // A block shorter than a track is refused.
    void PS_PasteToTrack(int layer, int track, const QByteArray &block);

private:
    bool hasNoSteps(int layer) const;
    struct StepPair {
        int note;
        int velocity;
    };
    std::array<StepPair, 64> trackPairs(int track) const;
    void putPair(int track, int step, const StepPair &pair);
    void clearTie(int track, int step);
    // Rotates the range's step pairs one step; from step 0 on, step 0 loses its tie.
    void rotateRange(int layer, int track, bool left);
    int clampToSequence(int layer, int step) const;
};
