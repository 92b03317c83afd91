#pragma once

#include <QtGlobal>

// The largest file each reader takes. Every limit is several times the
// largest valid file of its kind, so only a file that cannot be one is
// refused, and it is refused before it is read into memory.
namespace FileLimits {

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;

// One program: 1024 data bytes or one dump of at most 1179 bytes.
constexpr qint64 SingleProgram = 64 * KiB;
// One bank: 100 program dumps of 1178 bytes.
constexpr qint64 Bank = 1 * MiB;
// Five banks: a framed data file of 512026 bytes, or 500 program dumps.
constexpr qint64 AllBanks = 8 * MiB;
// The whole library: 32 categories of 10001 programs, as records or dumps.
constexpr qint64 Library = 512 * MiB;
// A template list; the lists have no fixed length, 64 MiB is 65536 templates.
constexpr qint64 Templates = 64 * MiB;

// A settings file of one value a line: the largest is read as 101 lines,
// which hold numbers, switches and short names (category and port names).
constexpr qint64 Settings = 64 * KiB;
// A sound tool's own settings: 2100 bytes, 2200 from older versions; a pad
// record of 100.
constexpr qint64 ToolSettings = 64 * KiB;

// The most messages a sysex file may be split into: one per program the
// library can hold.
constexpr qsizetype SysexMessages = 32 * 10001;

}
