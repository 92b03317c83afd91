/*
 * Carries out StepSequence's readers, setters and senders, each a direct read or read-modify-write
 * of one edit-buffer byte through SequencerBytes. Setters keep bit 7, the tie on note bytes and
 * the length flag on track 0's velocity bytes, except where bit 7 is what they set. Senders call a
 * setter first and then send that byte, so the value sent is the one stored. Send_Sequencer_Length
 * also updates the remembered length in the view state.
 */
#include "sequencer/model/StepSequence.h"

#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/SequencerBytes.h"

using namespace SequencerBytes;

namespace {
constexpr int DefaultVelocity = 100;
}

int StepSequence::SequencerLen(int, int track) const
{
    // The layer is ignored; the track picks whose velocity flags are scanned.
    return lastStep(track);
}

bool StepSequence::is_Note(int layer, int track, int step) const
{
    // A step past the last step is never a note.
    if (step > SequencerLen(layer, 0))
        return false;
    return get_Value_Vel(layer, track, step) >= 1;
}

int StepSequence::get_Value_Vel(int, int track, int step) const
{
    return byteAt(velocityIndex(track, step)) & LowBits;
}

int StepSequence::get_Value_Note(int, int track, int step) const
{
    return byteAt(noteIndex(track, step)) & LowBits;
}

int StepSequence::get_Value_Tie(int, int track, int step) const
{
    return byteAt(noteIndex(track, step)) >= HiBit ? 1 : 0;
}

bool StepSequence::is_Tie(int layer, int track, int step) const
{
    return get_Value_Tie(layer, track, step) >= 1;
}

int StepSequence::find_TieRoot(int layer, int track, int step) const
{
    // The search starts at the step before: with step 5 untied and steps 6–8 tied, step 8 gives 5.
    // If every earlier step is tied, or the step is 0, the result is 0.
    for (int earlier = step - 1; earlier >= 0; --earlier) {
        if (!is_Tie(layer, track, earlier))
            return earlier;
    }
    return 0;
}

int StepSequence::get_NoteLength(int, int track, int step) const
{
    return tiedStepsAfter(track, step);
}

int StepSequence::Offset_NOTE(int, int track) const
{
    return noteIndex(track, 0);
}

int StepSequence::Offset_VEL(int, int track) const
{
    return velocityIndex(track, 0);
}

QString StepSequence::test_seq_VEL(int, int track, int step) const
{
    return QString::number(byteAt(velocityIndex(track, step)));
}

QString StepSequence::test_seq_NOTE(int, int track, int step) const
{
    return QString::number(byteAt(noteIndex(track, step)));
}

void StepSequence::set_Value_Note(int, int track, int step, int note)
{
    const int index = noteIndex(track, step);
    // The tie bit is kept and the low seven bits take the note.
    store(index, (byteAt(index) & HiBit) + note);
}

void StepSequence::set_Value_TIE(int layer, int track, int step, int on)
{
    const int note = get_Value_Note(layer, track, step);
    // The byte is rebuilt from the 7-bit pitch, so bit 7 ends up as asked whatever it was before.
    store(noteIndex(track, step), on != 0 ? note + HiBit : note);
}

void StepSequence::set_Value_Vel(int, int track, int step, int velocity)
{
    const int index = velocityIndex(track, step);
    store(index, (byteAt(index) & HiBit) + velocity);
}

void StepSequence::set_Value_HiVel(int layer, int track, int step, bool on, bool send)
{
    const int velocity = get_Value_Vel(layer, track, step);
    const int index = velocityIndex(track, step);
    // The velocity stays; only bit 7 is set or cleared, and the byte is sent only when asked.
    store(index, on ? velocity + HiBit : velocity);
    if (send)
        SequencerBytes::send(index);
}

void StepSequence::set_Value_Note_New(int, int track, int step, int note)
{
    // The whole byte is overwritten, so a note of 0–127 leaves the step untied.
    store(noteIndex(track, step), note);
}

void StepSequence::set_Value_Vel_New(int, int track, int step, int velocity)
{
    // Bit 7 is always set, which on track 0 puts the step within the length.
    store(velocityIndex(track, step), velocity + HiBit);
}

void StepSequence::Send_Sequencer_Velocity(int layer, int track, int step, int velocity)
{
    set_Value_Vel(layer, track, step, velocity);
    send(velocityIndex(track, step));
}

void StepSequence::Send_Sequencer_Note(int layer, int track, int step, int note)
{
    set_Value_Note(layer, track, step, note);
    send(noteIndex(track, step));
}

void StepSequence::Send_Sequencer_Tie(int layer, int track, int step, int on)
{
    set_Value_TIE(layer, track, step, on);
    send(noteIndex(track, step));
}

void StepSequence::Send_Sequencer_Delete_Note(int layer, int track, int step, int value)
{
    set_Value_Vel(layer, track, step, value);
    send(velocityIndex(track, step));
}

void StepSequence::Send_Sequencer_Length(int layer, int last)
{
    for (int step = 0; step < Steps; ++step) {
        const int velocity = get_Value_Vel(layer, 0, step);
        const int index = velocityIndex(0, step);
        // Example: last 15 flags steps 0–15 and clears 16–63, so lastStep then gives 15; last -1
        // clears every flag. Velocities are kept, and 64 bytes are sent.
        store(index, step <= last ? velocity + HiBit : velocity);
        send(index);
    }
    if (SequenceViews *view = SequenceViewState::Views.get()) {
        if (layer == 0)
            view->SeqLen_A = last;
        else
            view->SeqLen_B = last;
    }
}

void StepSequence::Note_xCreate(int layer, int track, int step, int note)
{
    set_Value_Note_New(layer, track, step, note);
    send(noteIndex(track, step));
    // The velocity is read after the note write, which leaves the velocity byte alone, so an
    // existing velocity survives.
    mNoteVelocity = get_Value_Vel(layer, track, step);
    if (mNoteVelocity < 1)
        mNoteVelocity = DefaultVelocity;
    set_Value_Vel_New(layer, track, step, mNoteVelocity);
    send(velocityIndex(track, step));
}

void StepSequence::Note_xDelete(int, int track, int step)
{
    const int index = velocityIndex(track, step);
    // Bit 7 stays, so deleting a note on track 0 does not shorten the sequence.
    store(index, byteAt(index) & HiBit);
    send(index);
}

void StepSequence::not_used_Change_and_Send_Seq_Tie(int, int, int, int) {}
