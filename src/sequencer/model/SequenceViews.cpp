/*
 * Carries out the sequencer view state: a single preview note over MIDI, readers over the edit
 * buffer's sequencer bytes that match StepSequence's, the piano roll's scroll limits, and the
 * reset of a step range. SequencerLen and is_Note are not const, because each call stores the
 * computed last step in SeqLen_A or SeqLen_B. get_SequenceLen later returns that stored value
 * without computing it again.
 */
#include "sequencer/model/SequenceViews.h"

#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "sequencer/model/SequencerBytes.h"

#include <algorithm>

using namespace SequencerBytes;

namespace {
constexpr int NoteOn = 0x90;
constexpr int NoteOff = 0x80;
constexpr int LowestPreviewNote = 2;
constexpr int StartZoom = 2;
constexpr int ResetNote = 60;
constexpr int NoteRows = 128;
}

SequenceViews::SequenceViews()
{
    // Zoom 2 gives a row height of 18 px; both miniatures keep a pointer to this object.
    Scale_Vertical(StartZoom);
    Seq_S[0].Initialise_SURF(0, this);
    Seq_S[1].Initialise_SURF(1, this);
}

int SequenceViews::getData_U8(int index) const
{
    return byteAt(index);
}

void SequenceViews::Play_Note_ON(int note, int velocity)
{
    // The range check keeps NotesPlayed indexes valid; a note already sounding is not struck
    // again.
    if (!PlayNotes_Enabled || note < LowestPreviewNote || note >= NoteRows || NotesPlayed[note])
        return;
    // All other preview notes are switched off first, so at most one sounds.
    Play_Note_OFF();
    NotesPlayed[note] = true;
    Midi::Send_CC(NoteOn + KeyboardPlaying::MidiChannel, note, velocity);
}

void SequenceViews::Play_Note_OFF()
{
    // While disabled, no note-off is sent and the NotesPlayed flags stay as they are.
    if (!PlayNotes_Enabled)
        return;
    for (int note = 0; note < NoteRows; ++note) {
        if (NotesPlayed[note]) {
            Midi::Send_CC(NoteOff + KeyboardPlaying::MidiChannel, note, 0);
            NotesPlayed[note] = false;
        }
    }
}

int SequenceViews::SequencerLen(int layer, int track)
{
    // The layer only picks which field stores the result; the track picks whose bit-7 flags
    // lastStep scans, which is track 0 in every call shown.
    const int last = lastStep(track);
    if (layer == 0)
        SeqLen_A = last;
    else
        SeqLen_B = last;
    return last;
}

int SequenceViews::Offset_NOTE(int, int track) const
{
    return noteIndex(track, 0);
}

int SequenceViews::Offset_VEL(int, int track) const
{
    return velocityIndex(track, 0);
}

int SequenceViews::get_Value_Note(int, int track, int step) const
{
    return getData_U8(noteIndex(track, step)) & LowBits;
}

int SequenceViews::get_Value_Vel(int, int track, int step) const
{
    return getData_U8(velocityIndex(track, step)) & LowBits;
}

int SequenceViews::get_Value_Tie(int, int track, int step) const
{
    return getData_U8(noteIndex(track, step)) >= HiBit ? 1 : 0;
}

int SequenceViews::get_NoteLength(int, int track, int step) const
{
    return tiedStepsAfter(track, step);
}

bool SequenceViews::is_Tie(int layer, int track, int step) const
{
    return get_Value_Tie(layer, track, step) >= 1;
}

bool SequenceViews::is_Note(int layer, int track, int step)
{
    // Steps after the last step never count as notes, even when a velocity is stored.
    if (step > SequencerLen(layer, 0))
        return false;
    return get_Value_Vel(layer, track, step) >= 1;
}

void SequenceViews::Scale_Vertical(int zoom)
{
    // Zoom 0 gives 22 px and zoom 9 gives 4 px.
    if (zoom >= 0 && zoom <= 9)
        N_Height = 22 - 2 * zoom;
}

int SequenceViews::Max_HOR() const
{
    // The horizontal scroll limit in steps: 64 - 946 / 30 = 64 - 31 = 33 with integer division.
    return Steps - CS_Width / N_Width;
}

int SequenceViews::Max_VER() const
{
    // With the 18 px rows set at construction: 128 - 484 / 18 = 128 - 26 = 102.
    return NoteRows - CS_Height / N_Height;
}

int SequenceViews::get_SequenceLen(int layer) const
{
    return layer == 0 ? SeqLen_A : SeqLen_B;
}

void SequenceViews::fun_ResetTrack(int layer, int track, int first, int last)
{
    // The length is read before any write; on track 0, steps up to it get 0x80 (the flag set,
    // velocity 0), and every other step gets 0.
    const int length = SequencerLen(layer, 0);
    for (int step = std::max(first, 0); step <= std::min(last, LastStepIndex); ++step) {
        store(noteIndex(track, step), ResetNote);
        store(velocityIndex(track, step), track == 0 && step <= length ? HiBit : 0);
    }
}

void SequenceViews::fun_ResetAllTracks(int layer)
{
    // Every step of all six tracks is reset; track 0's flags up to the current length are kept.
    for (int track = 0; track < Tracks; ++track)
        fun_ResetTrack(layer, track, 0, LastStepIndex);
}
