/*
 * Carries out StepSequence's track operations on one track over the function range
 * SeqFunStart–SeqFunEnd, reading and writing the edit buffer's bytes directly through
 * SequencerBytes. The two range setters clamp their step to the sequence's last step and keep
 * start no greater than end, so the other operations can loop from start to end without bounds
 * checks. Rotations and shifts first take a snapshot of all 64 step pairs, so a write never feeds
 * a later read. Copy and paste move a whole track as a 128-byte block, and a track reset can
 * record an undo step and send the edit buffer.
 */
#include "sequencer/model/StepSequence.h"

#include "app/core/SharedState.h"
#include "model/EditBufferUndo.h"
#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/SequencerBytes.h"

#include <algorithm>

using namespace SequencerBytes;

namespace {
constexpr int HighestNote = 120;
constexpr int Octave = 12;
constexpr int DefaultVelocity = 100;
constexpr int ResetNote = 64;
}

bool StepSequence::hasNoSteps(int layer) const
{
    // lastStep gives -1 when step 0's length flag is clear, so a negative result means the
    // sequence has no step at all.
    return SequencerLen(layer, 0) < 0;
}

// Example: with last step 15, step 40 stays 40 after the 0–63 clamp and is then cut to 15; with
// last step -1 it first becomes -1 and the final max brings it back to 0.
int StepSequence::clampToSequence(int layer, int step) const
{
    const int last = SequencerLen(layer, 0);
    step = std::clamp(step, 0, LastStepIndex);
    if (step > last)
        step = last;
    // A sequence with no step still keeps the range on step 0.
    return std::max(step, 0);
}

void StepSequence::Fun_set_Range_L(int layer, int step)
{
    // With no steps the clamp gives 0 for start, and end is forced to 0 so the range is the single
    // step 0; otherwise end is pulled up when start passes it.
    SeqFunStart = clampToSequence(layer, step);
    if (hasNoSteps(layer))
        SeqFunEnd = 0;
    if (SeqFunEnd < SeqFunStart)
        SeqFunEnd = SeqFunStart;
    if (RangeChanged)
        RangeChanged();
}

void StepSequence::Fun_set_Range_R(int layer, int step)
{
    // The clamp already gives 0 when the sequence has no step, so no separate case is needed here;
    // start is pulled down instead of end being pushed up.
    SeqFunEnd = clampToSequence(layer, step);
    if (SeqFunStart > SeqFunEnd)
        SeqFunStart = SeqFunEnd;
    if (RangeChanged)
        RangeChanged();
}

void StepSequence::PS_ApplyTranspose(int layer, int track, int semitones)
{
    if (hasNoSteps(layer))
        return;
    for (int step = SeqFunStart; step <= SeqFunEnd; ++step) {
        // Rests, steps past the length and tied continuation steps keep their pitch; only the
        // first step of a sounding note moves.
        if (!is_Note(layer, track, step) || is_Tie(layer, track, step))
            continue;
        int note = get_Value_Note(layer, track, step) + semitones;
        // An out-of-range result moves back by one octave: 115 + 7 = 122 becomes 110, and 3 - 5 =
        // -2 becomes 10.
        if (note > HighestNote)
            note -= Octave;
        if (note < 0)
            note += Octave;
        set_Value_Note(layer, track, step, note);
    }
}

void StepSequence::PS_ApplyRiffSeqence(int layer, int track, const OffsetList &offsets)
{
    if (hasNoSteps(layer))
        return;
    // Every written step is measured from the pitch of the range's first step, read before any
    // step is changed.
    const int base = get_Value_Note(layer, track, SeqFunStart);
    int used = 0;
    for (int step = SeqFunStart; step <= SeqFunEnd; ++step) {
        // The offset index counts written steps only, so tied steps use none; offsets {0, 4, 7} on
        // base 60 give 60, 64, 67, then 60 again. An empty list writes the base everywhere.
        const int offset = offsets.isEmpty() ? 0 : offsets.at(used % offsets.size());
        int note = base + offset;
        // A result above 120 falls back to the base itself, and a negative one becomes 0.
        if (note > HighestNote)
            note = base;
        if (note < 0)
            note = 0;
        // A rest becomes a note: velocity 0 turns into 100, and bit 7 of the velocity byte is set
        // before the velocity is written back under it.
        if (!is_Note(layer, track, step)) {
            set_Value_Note(layer, track, step, note);
            int velocity = get_Value_Vel(layer, track, step);
            if (velocity == 0)
                velocity = DefaultVelocity;
            set_Value_HiVel(layer, track, step, true, false);
            set_Value_Vel(layer, track, step, velocity);
            ++used;
        } else if (!is_Tie(layer, track, step)) {
            set_Value_Note(layer, track, step, note);
            ++used;
        }
    }
}

void StepSequence::PS_ApplySteps(int layer, int track, const OffsetList &offsets)
{
    // Uses the same path as the riff: offsets are added in turn to the range's first note.
    PS_ApplyRiffSeqence(layer, track, offsets);
}

std::array<StepSequence::StepPair, 64> StepSequence::trackPairs(int track) const
{
    // The full bytes are kept, so each tie bit and track 0's length flag travel with their step.
    std::array<StepPair, Steps> pairs {};
    for (int step = 0; step < Steps; ++step)
        pairs[step] = {byteAt(noteIndex(track, step)), byteAt(velocityIndex(track, step))};
    return pairs;
}

void StepSequence::putPair(int track, int step, const StepPair &pair)
{
    store(noteIndex(track, step), pair.note);
    store(velocityIndex(track, step), pair.velocity);
}

void StepSequence::clearTie(int track, int step)
{
    const int index = noteIndex(track, step);
    // Keeps the pitch and clears only bit 7.
    store(index, byteAt(index) & LowBits);
}

void StepSequence::rotateRange(int layer, int track, bool left)
{
    if (hasNoSteps(layer))
        return;
    const int start = SeqFunStart;
    const int end = SeqFunEnd;
    // Range 2–5 rotated left gives 2←3, 3←4, 4←5, 5←2; without the snapshot, step 5 would read the
    // already overwritten step 2. On track 0 every flag in the range is set, because the range
    // lies within the length, so the flags stay set.
    const auto old = trackPairs(track);
    for (int step = start; step <= end; ++step) {
        const int from = left ? (step == end ? start : step + 1) : (step == start ? end : step - 1);
        putPair(track, step, old[from]);
    }
    // Step 0 has no step before it to continue.
    if (start == 0)
        clearTie(track, 0);
}

void StepSequence::PS_ApplyCycle_Left(int layer, int track)
{
    rotateRange(layer, track, true);
}

void StepSequence::PS_ApplyCycle_Right(int layer, int track)
{
    rotateRange(layer, track, false);
}

void StepSequence::PS_ApplyShift_Right(int layer, int track)
{
    const int start = SeqFunStart;
    const int end = SeqFunEnd;
    // Nothing lies to the right of step 63.
    if (hasNoSteps(layer) || start == LastStepIndex)
        return;
    const auto old = trackPairs(track);
    // Range 4–7 gives 5←4, 6←5, 7←6, 8←7 and then 4←old 7, so the pair one step past the end is
    // overwritten; the cap at 62 keeps the target within step 63.
    const int lastMoved = std::min(end, LastStepIndex - 1);
    for (int step = start; step <= lastMoved; ++step)
        putPair(track, step + 1, old[step]);
    // From step 0 on, step 0 keeps its pair and the last moved note loses its tie.
    if (start > 0)
        putPair(track, start, old[end]);
    else
        clearTie(track, end);
}

void StepSequence::PS_ApplyShift_Left(int layer, int track)
{
    if (hasNoSteps(layer))
        return;
    const int start = SeqFunStart;
    const int end = SeqFunEnd;
    const auto old = trackPairs(track);
    // Step 63 has no step after it: it keeps its own note byte.
    for (int step = start; step <= std::min(end, LastStepIndex - 1); ++step)
        putPair(track, step, old[step + 1]);
    // The end step becomes a rest: its velocity is cleared while bit 7, and with it track 0's
    // length flag, stays; its note byte is left as it was.
    const int index = velocityIndex(track, end);
    store(index, byteAt(index) & HiBit);
    if (start == 0)
        clearTie(track, 0);
}

void StepSequence::PS_ApplyResetTrack(int layer, int track)
{
    // Without a view state nothing is reset.
    if (hasNoSteps(layer) || !SequenceViewState::Views)
        return;
    SequenceViewState::Views->fun_ResetTrack(layer, track, SeqFunStart, SeqFunEnd);
}

void StepSequence::PS_ApplyChordSeqence(int, int, const OffsetList &, bool) {}

void StepSequence::PS_TrackReset(int, int track, bool send)
{
    // The undo step holds the track as it was, so Undo brings it back.
    if (send && EditBufferUndo::History)
        EditBufferUndo::History->Add_Data(QStringLiteral("Track %1reset").arg(track + 1));
    // Every note byte becomes 64 with no tie, and every velocity byte becomes 0, which also clears
    // all of track 0's length flags.
    for (int step = 0; step < Steps; ++step)
        putPair(track, step, {ResetNote, 0});
    // Only step 0's length flag is set again, so lastStep finds step 1 clear and the sequence is
    // one step long.
    if (track == 0)
        store(velocityIndex(0, 0), HiBit);
    if (send)
        SharedState::EditBuffer->Send_Edit(QString());
}

QByteArray StepSequence::PS_CopyFromTrack(int, int track) const
{
    // Layout: bytes 0–63 are the note bytes, 64–127 the velocity bytes, each with its bit 7.
    QByteArray block(TrackSize, '\0');
    for (int step = 0; step < Steps; ++step) {
        block[step] = static_cast<char>(byteAt(noteIndex(track, step)));
        block[Steps + step] = static_cast<char>(byteAt(velocityIndex(track, step)));
    }
    return block;
}

void StepSequence::PS_PasteToTrack(int, int track, const QByteArray &block)
{
    // Bytes past the first 128 are ignored; the bytes are stored as they are, so ties and, on
    // track 0, length flags come from the block.
    if (block.size() < TrackSize)
        return;
    for (int step = 0; step < Steps; ++step)
        putPair(track, step,
                {static_cast<unsigned char>(block.at(step)), static_cast<unsigned char>(block.at(Steps + step))});
}
