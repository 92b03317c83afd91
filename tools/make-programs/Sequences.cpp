/*
 * Writes the step-sequencer bytes of a voice. clear sets every note to the root and every velocity
 * to silent, and marks the sequence length with the inside flag on track 0's velocities. play then
 * writes single steps while keeping that flag. Both writers call clear first, so an earlier
 * sequence is wiped.
 */
#include "Sequences.h"

#include <vector>

namespace Sequences {

namespace {

constexpr int TieFlag = 0x80;
constexpr int InsideFlag = 0x80;
constexpr int MiddleC = 60;

// Track 1, step 3: note at 259, velocity at 323; track 5, step 63 ends at 895, inside the 1024
// bytes.
int noteByte(int track, int step) { return 128 + 128 * track + step; }
int velocityByte(int track, int step) { return 192 + 128 * track + step; }

// Every note byte holds the root, every velocity is silent; track 0 marks the
// first `length` steps as inside the sequence.
void clear(Voice &v, int length, int root)
{
    for (int track = 0; track < Tracks; ++track) {
        for (int step = 0; step < Steps; ++step) {
            v.set(noteByte(track, step), root);
            v.set(velocityByte(track, step), track == 0 && step < length ? InsideFlag : 0);
        }
    }
}

void play(Voice &v, int track, int step, int note, int velocity, bool tied)
{
    v.set(noteByte(track, step), note | (tied ? TieFlag : 0));
    // Keeps bit 7 so writing a note never clears the inside mark; the velocities passed here stay
    // below 128.
    const int flags = v.at(velocityByte(track, step)) & InsideFlag;
    v.set(velocityByte(track, step), flags | velocity);
}

}

void writePlain(Voice &v)
{
    constexpr int length = 16;
    clear(v, length, MiddleC);
    for (int step = 0; step < length; ++step)
        play(v, 0, step, MiddleC, 100, false);
}

void writePhrase(Voice &v, Seed &s)
{
    static const std::vector<std::vector<int>> modes = {
        {0, 3, 5, 7, 10},         // minor pentatonic
        {0, 2, 3, 5, 7, 8, 10},   // natural minor
        {0, 2, 3, 5, 7, 9, 10},   // dorian
        {0, 1, 3, 5, 7, 8, 10},   // phrygian
    };
    const std::vector<int> &mode = s.pick(modes);
    // 16 appears three times in eight, so it is the likeliest length.
    const int length = s.pick(std::vector<int> {8, 12, 16, 16, 16, 32, 32, 64});
    const int root = s.range(36, 48);
    clear(v, length, root);

    int previous = -1;
    for (int step = 0; step < length; ++step) {
        const bool downbeat = step % 4 == 0;
        if (!downbeat && s.chance(25)) {
            previous = -1; // a rest
            continue;
        }
        // A tie can only follow a played note, because a rest resets previous to -1.
        if (previous >= 0 && !downbeat && s.chance(20)) {
            play(v, 0, step, previous, s.range(70, 110), true);
            continue;
        }
        const int degree = downbeat && s.chance(50) ? 0 : s.range(0, static_cast<int>(mode.size()) - 1);
        // E.g. root 40, dorian degree 4: 40 + 7 = 47, or 59 with the octave.
        const int note = root + mode[static_cast<std::size_t>(degree)] + (s.chance(20) ? 12 : 0);
        play(v, 0, step, note, downbeat ? s.range(100, 127) : s.range(60, 105), false);
        previous = note;
        if (s.chance(downbeat ? 60 : 20))
            play(v, 1, step, note + (s.chance(50) ? 7 : 12), s.range(50, 95), false);
    }
    // Track 2 can accent steps 0, 8, 16 and so on; a 12-step phrase has only steps 0 and 8.
    for (int step = 0; step < length; step += 8) {
        if (s.chance(50))
            play(v, 2, step, root + 24, s.range(80, 120), false);
    }
}

}
