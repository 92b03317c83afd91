#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The arpeggiator's 32 steps inside a program, and the arithmetic of the
// step editor: where a pointer lands on its strips, how the adjust sliders
// move the steps, and the chords built on the first step's note.
namespace ArpSteps {

constexpr int Steps = 32;
// Step arrays have one spare entry, as the editor's strips draw Steps + 1 columns.
constexpr int Slots = Steps + 1;
constexpr int FirstNoteByte = 306;
constexpr int FirstVelocityByte = 338;
// A note of this value or above means the step plays no note.
constexpr int NoNote = 128;
constexpr int MaxVelocity = 127;
// The editor shows this many notes; its lowest visible note is 0 to ScrollMax.
constexpr int VisibleRows = 36;
constexpr int ScrollMax = 92;

using Values = std::array<int, Slots>;

constexpr int noteByte(int step) { return FirstNoteByte + step; }
constexpr int velocityByte(int step) { return FirstVelocityByte + step; }

// Lowest visible note that shows the pattern's lowest note on the bottom
// row, kept at or below ScrollMax so that the rows stay inside 0-127.
int viewOffset(const Values &notes);

// Strip geometry. Reals are held in single precision and every product is
// truncated toward zero, so columns and rows land on whole pixels.
float columnWidth(int width, int cols);
float rowHeight(int height, int rows);
int columnAt(int x, int width, int cols);
// Velocity under y: one pixel per velocity step from the bottom edge.
int velocityAt(int y, int height);
// Row under y, counted up from the bottom visible row; -1 outside the strip.
int rowAt(int y, int height, int rows);

// Captions of a note: the note's name and octave, or "*" for no note.
QString noteCaption(int note);
QString octaveCaption(int note);

// The adjust sliders. Each starts at, and returns to, its neutral value.
enum class Slider { Position, Note, Velocity };
int neutral(Slider slider);
int sliderMaximum(Slider slider);

// Step d shows what step d + position held in the snapshot (wrapping).
Values rotated(const Values &snapshot, int position);
// Notes moved by value - 50 semitones; a step whose current note is no note
// keeps it, and a note pushed outside 0-127 becomes no note.
Values transposed(const Values &current, const Values &snapshot, int value);
// Velocities raised by 100 - value, held in 0-127.
Values velocitiesShifted(const Values &snapshot, int value);

// The chord list's rows, top to bottom.
QStringList chordNames();
// The notes of the chord of row 0-8 on the root: steps without a note keep
// theirs; a note reaching 127 or more drops one octave.
Values chord(int row, int root, const Values &current);

}
