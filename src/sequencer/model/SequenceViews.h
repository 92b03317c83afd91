#pragma once

#include "sequencer/model/SequenceMiniature.h"

#include <array>

// What the sequencer views share besides the sequence itself: the last step
// of each layer as last computed (the MIDI clock follower wraps the play
// position with SeqLen_A), the note preview, read-only twins of the sequence
// model's readers, the reset of a step range, and the piano-roll sizes.
// Nothing here reads the edit buffer when the object is made.
class SequenceViews {
public:
    SequenceViews();
    SequenceViews(const SequenceViews &) = delete;
    SequenceViews &operator=(const SequenceViews &) = delete;

    std::array<bool, 128> NotesPlayed {}; // preview notes switched on and not yet off
    int CS_Width = 946;
    int CS_Left = 70;
    int CS_Top = 0;
    int seq_Width = 1024;
    int seq_Height = 748;
    int TRACK_A = 0;
    int TRACK_B = 0;
    int N_Height = 22;
    int N_Width = 30;
    int CS_Height = 484;
    bool PlayNotes_Enabled = false;
    bool dont_update = false;
    int SeqLen_A = 0; // last step (-1 to 63) of layer A, as last computed or set
    int SeqLen_B = 0;
    // The miniature of each layer, for centring the editor.
    std::array<SequenceMiniature, 2> Seq_S {};

    int getData_U8(int index) const;
    // One preview note at a time on the global MIDI channel, while enabled;
    // notes 0 and 1 are never previewed and a sounding note is not struck again.
    void Play_Note_ON(int note, int velocity);
    void Play_Note_OFF();

    // Also remembers the result as the layer's length.
    int SequencerLen(int layer, int track);
    int Offset_NOTE(int layer, int track) const;
    int Offset_VEL(int layer, int track) const;
    int get_Value_Note(int layer, int track, int step) const;
    int get_Value_Vel(int layer, int track, int step) const;
    int get_Value_Tie(int layer, int track, int step) const;
    int get_NoteLength(int layer, int track, int step) const;
    bool is_Tie(int layer, int track, int step) const;
    bool is_Note(int layer, int track, int step);

    // Note-row height for zoom 0-9; other zooms leave it.
    void Scale_Vertical(int zoom);
    int Max_HOR() const;
    int Max_VER() const;
    // The remembered length, not recomputed.
    int get_SequenceLen(int layer) const;

    // Steps first-last of the track become empty (note 60, no tie, no
    // velocity); track 0 keeps its length flags. Nothing is sent.
    void fun_ResetTrack(int layer, int track, int first, int last);
    void fun_ResetAllTracks(int layer);
};
