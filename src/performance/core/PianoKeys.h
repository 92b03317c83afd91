#pragma once

#include <QList>

#include <array>
#include <optional>

// Key numbers and hit tests of the two on-screen keyboards. Key k = 12·o + n:
// o the octave counted from the control's left edge, n the note in it
// (0 C ... 11 B). Only keys 0-127 are ever pressed, lit or reported.
namespace PianoKeys {

constexpr int KeyCount = 128;

// The large keyboard: octaves of 126 pixels, white keys 18 apart and 96 high,
// black keys 11 wide and 63 high.
constexpr int OctaveWidth = 126;
constexpr int KeyRows = 96;
constexpr int BlackRows = 63;
constexpr int WhiteWidth = 18;
constexpr int BlackWidth = 11;

bool isBlack(int note);
// Left edge of a key (any number of 0 or more).
int keyLeft(int key);
// The key under a point, or -1; not limited to 127, nor to the control.
int PianoZone(int x, int y);

// The small keyboard: octaves of 63 pixels over 676 pixels, black keys 29 high.
constexpr int SmallOctaveWidth = 63;
constexpr int SmallWidth = 676;
constexpr int SmallHeight = 48;
constexpr int SmallBlackRows = 29;

// Pressed-picture kinds of the small keyboard.
enum SmallKind { CorF = 0, Black = 1, DGorA = 2, EorB = 3 };

struct SmallHit {
    int key = -1;
    int left = 0;
    int kind = CorF;
};
// The key under a point: -1 for x outside 0..676 (x 676 gives key 129).
SmallHit smallZone(int x, int y);
SmallHit smallKey(int key);

}

// The large keyboard's press protocol: a press turns one key on, a slide
// (with DragMe) every key it enters, and the mouse-up turns every lit key
// off, also keys the host lit for notes played elsewhere.
class LargeKeyboardKeys {
public:
    struct Change {
        bool on = false;
        int key = 0;
        bool operator==(const Change &) const = default;
    };

    int xqx = -1;
    bool DragMe = false;
    std::array<bool, PianoKeys::KeyCount> KON {};
    int LastN = -1;

    // Whether the press is taken; `changes` gets the key turned on.
    bool mouseDown(int x, int y, int width, bool contextClick, QList<Change> &changes);
    void mouseDrag(int x, int y, int width, QList<Change> &changes);
    // Every lit key, ascending, turned off.
    QList<Change> mouseUp();
    // Lights or unlights a key without an event; keys outside 0-127 change nothing.
    void PaintKeyDN(int key);
    void PaintKeyUP(int key);

private:
    static bool inside(int x, int y, int width);
    void press(int key, QList<Change> &changes);
};

// The small keyboard's protocol: one key per press, hovering reports the key
// under the mouse whenever it changes.
class SmallKeyboardKeys {
public:
    int xqx = -1;
    int Value = 0;
    int CurX = 0;
    int CurK = PianoKeys::CorF;
    int PreX = 0;
    int PreK = 0;
    std::array<bool, PianoKeys::KeyCount> KON {};
    int mmValue = 0;

    // The key pressed, when the press is taken.
    std::optional<int> mouseDown(int x, int y);
    // The held keys, ascending, now released.
    QList<int> mouseUp();
    // The key to name, when the key under the mouse changed.
    std::optional<int> mouseMove(int x, int y);
    int PianoZone(int x, int y);
    void SetValue(int v);
};
