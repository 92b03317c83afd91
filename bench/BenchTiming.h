#pragma once

#include <QString>

#include <functional>

// Timing for the benchmarks: each case reports the median time of one run
// and the bytes it handles per second, beside the rate of the MIDI wire.
namespace BenchTiming {

// 31,250 baud, ten bits on the wire for every byte.
constexpr double MidiWireBytesPerSecond = 3125.0;

// Runs the work over and over (batched when one run is very short), then
// prints the median time of one run, bytes per second for `bytes` bytes a
// run and how many times the MIDI wire's rate that is.
void measure(qsizetype bytes, const std::function<void()> &work);

// Path of one of the shared files saved from the instrument: in
// $ZEVIVAV6_FIXTURES, else in the folder the build was configured with;
// empty when it is in neither.
QString fixturePath(const QString &name);

}
