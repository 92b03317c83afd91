#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <random>

// Offset lists (semitones added to a base note, used in turn) for the riff
// and randomise operations of the sequence model.
namespace RiffOffsets {

// The riff names the functions window offers, in its order.
QStringList RiffNames();

// The list for a chord or riff name; any other name gives the single entry 0.
QList<int> MakeChord(const QString &name);

// count + 2 entries: 0, then count + 1 random offsets from -range/2 to
// +range/2. A negative count gives the single entry 0. The first form draws
// from a fresh generator; tests pass their own.
QList<int> RandomizeSteps(int count, int range);
QList<int> RandomizeSteps(int count, int range, std::mt19937 &generator);

}
