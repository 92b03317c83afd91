/*
 * Hit tests split x into an octave and an offset within it, then try the black zones first while y
 * is in the black rows, so black keys cover the white keys beneath them; the white ranges come
 * after. LargeKeyboardKeys turns presses and slides into key-on changes and lights those keys in
 * KON, and its mouse-up unlights all of them. SmallKeyboardKeys takes one key per press, tracks
 * the pressed picture's left edge and kind in CurX and CurK, and reports hover changes.
 */
#include "performance/core/PianoKeys.h"

namespace PianoKeys {

namespace {

// Left edges within the octave, and the hit zones' first pixel (C# starts
// one pixel left of its picture).
constexpr std::array<int, 12> LargeLeft {0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108};
constexpr std::array<int, 5> BlackNotes {1, 3, 6, 8, 10};
constexpr std::array<int, 7> WhiteNotes {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 12> SmallLeft {0, 6, 9, 15, 18, 27, 33, 36, 42, 45, 51, 54};
// isBlack reads this table for the large keyboard too, so its note must be 0-11.
constexpr std::array<int, 12> SmallKinds {CorF, Black, DGorA, Black, EorB, CorF, Black, DGorA, Black, DGorA,
                                          Black, EorB};

int blackZoneStart(int note)
{
    return note == 1 ? 10 : LargeLeft[note];
}

int blackZoneEnd(int note)
{
    return note == 1 ? 21 : LargeLeft[note] + 10;
}

}

bool isBlack(int note)
{
    return SmallKinds[note] == Black;
}

// Example: key 61 is octave 5, note 1, so its left edge is 126·5 + 11 = 641.
int keyLeft(int key)
{
    return OctaveWidth * (key / 12) + LargeLeft[key % 12];
}

// Example: x 140, y 30 gives octave 1 and offset 14, inside C#'s 10..21, so key 13. At y 70 the
// same x falls in C's 0..17 and gives 12. A small negative x truncates to octave 0 with a negative
// offset and matches nothing.
int PianoZone(int x, int y)
{
    const int octave = x / OctaveWidth;
    const int a = x - OctaveWidth * octave;
    if (y < BlackRows) {
        for (int note : BlackNotes)
            if (a >= blackZoneStart(note) && a <= blackZoneEnd(note))
                return 12 * octave + note;
    }
    for (int note : WhiteNotes)
        if (a >= LargeLeft[note] && a <= LargeLeft[note] + WhiteWidth - 1)
            return 12 * octave + note;
    return -1;
}

// Example: key 61 sits at 63·5 + 6 = 321 with the Black picture.
SmallHit smallKey(int key)
{
    const int note = key % 12;
    return {key, SmallOctaveWidth * (key / 12) + SmallLeft[note], SmallKinds[note]};
}

// White ranges are 10 pixels wide but only 9 apart, so their borders overlap, and black zones are
// 8 wide. Example: x 70, y 10 gives octave 1, offset 7, inside C#'s 6..13, so key 13.
SmallHit smallZone(int x, int y)
{
    if (x < 0 || x > SmallWidth)
        return {};
    const int octave = x / SmallOctaveWidth;
    const int a = x - SmallOctaveWidth * octave;
    if (y < SmallBlackRows) {
        for (int note : BlackNotes)
            if (a >= SmallLeft[note] && a <= SmallLeft[note] + 7)
                return smallKey(12 * octave + note);
    }
    // Tested left to right on closed ranges: a shared border goes to the left key.
    for (int note : WhiteNotes)
        if (a >= SmallLeft[note] && a <= SmallLeft[note] + 9)
            return smallKey(12 * octave + note);
    return {};
}

}

bool LargeKeyboardKeys::inside(int x, int y, int width)
{
    return x >= 0 && x <= width - 1 && y >= 0 && y <= PianoKeys::KeyRows - 1;
}

void LargeKeyboardKeys::press(int key, QList<Change> &changes)
{
    // Skipping LastN keeps a slide within one key from emitting that key again; -1 from a missed
    // hit and keys past 127 are dropped here.
    if (key < 0 || key >= PianoKeys::KeyCount || key == LastN)
        return;
    changes.append({true, key});
    PaintKeyDN(key);
}

bool LargeKeyboardKeys::mouseDown(int x, int y, int width, bool contextClick, QList<Change> &changes)
{
    if (contextClick || !inside(x, y, width))
        return false;
    // Recorded before the hit test, so a later drag at this x is ignored even when the press hit
    // no key.
    xqx = x;
    const int key = PianoKeys::PianoZone(x, y);
    if (key < 0 || key >= PianoKeys::KeyCount)
        return false;
    press(key, changes);
    return true;
}

void LargeKeyboardKeys::mouseDrag(int x, int y, int width, QList<Change> &changes)
{
    // Only horizontal movement counts: a vertical slide at one x across the black/white border
    // emits nothing.
    if (!DragMe || x == xqx || !inside(x, y, width))
        return;
    xqx = x;
    press(PianoKeys::PianoZone(x, y), changes);
}

QList<LargeKeyboardKeys::Change> LargeKeyboardKeys::mouseUp()
{
    QList<Change> changes;
    for (int key = 0; key < PianoKeys::KeyCount; ++key) {
        if (KON[key]) {
            PaintKeyUP(key);
            changes.append({false, key});
        }
    }
    xqx = -1;
    return changes;
}

void LargeKeyboardKeys::PaintKeyDN(int key)
{
    if (key < 0 || key >= PianoKeys::KeyCount)
        return;
    LastN = key;
    KON[key] = true;
}

void LargeKeyboardKeys::PaintKeyUP(int key)
{
    if (key < 0 || key >= PianoKeys::KeyCount)
        return;
    KON[key] = false;
    // Clears LastN whichever key is unlit, so the next press of any key emits again.
    LastN = -1;
}

int SmallKeyboardKeys::PianoZone(int x, int y)
{
    const PianoKeys::SmallHit hit = PianoKeys::smallZone(x, y);
    if (hit.key < 0)
        return -1;
    // Position and kind change only on a hit, and hovering through mouseMove changes them too;
    // PreK keeps the kind shown before.
    CurX = hit.left;
    PreK = CurK;
    CurK = hit.kind;
    return hit.key;
}

std::optional<int> SmallKeyboardKeys::mouseDown(int x, int y)
{
    // A second press at the same x is refused until mouseUp resets xqx.
    if (x == xqx)
        return std::nullopt;
    xqx = x;
    const int key = PianoZone(x, y);
    if (key < 0 || key >= PianoKeys::KeyCount)
        return std::nullopt;
    Value = key;
    KON[key] = true;
    PreX = CurX;
    return key;
}

QList<int> SmallKeyboardKeys::mouseUp()
{
    QList<int> released;
    for (int key = 0; key < PianoKeys::KeyCount; ++key) {
        if (KON[key]) {
            released.append(key);
            KON[key] = false;
        }
    }
    xqx = -1;
    return released;
}

std::optional<int> SmallKeyboardKeys::mouseMove(int x, int y)
{
    const int key = PianoZone(x, y);
    // mmValue starts at 0, so hovering over key 0 first reports nothing.
    if (key < 0 || key >= PianoKeys::KeyCount || key == mmValue)
        return std::nullopt;
    mmValue = key;
    return key;
}

void SmallKeyboardKeys::SetValue(int v)
{
    // Only a change to a key of 0 or more moves the picture; KON and PreX stay as they are.
    if (v == Value || v < 0)
        return;
    const PianoKeys::SmallHit hit = PianoKeys::smallKey(v);
    Value = v;
    CurX = hit.left;
    PreK = CurK;
    CurK = hit.kind;
}
