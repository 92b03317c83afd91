/*
 * Holds the stateless arithmetic behind the step editor: pixel-to-step and pixel-to-value mapping,
 * the slider transforms applied to snapshots, and the chord table. Apart from that constant table,
 * each function works only on the values it is given.
 */
#include "arp/core/ArpSteps.h"

#include "model/NoteNames.h"

#include <algorithm>
#include <vector>

namespace ArpSteps {

namespace {

struct Chord {
    const char *name;
    // Cycled by step: Major on root 60 gives 60, 64, 67, 60 for steps 0 to 3.
    std::vector<int> intervals;
    int lastStep; // later steps play the root
};

const std::array<Chord, 9> &chords()
{
    static const std::array<Chord, 9> table = {{
        {"Basic", {0, 4}, 31},
        {"Major", {0, 4, 7}, 20},
        {"Minor", {0, 3, 7}, 20},
        {"Major(2)", {0, 7, 12, 16, 19}, 24},
        {"Minor(2)", {0, 7, 12, 15, 19}, 24},
        {"Major 7", {0, 4, 7, 10}, 23},
        {"Minor 7", {0, 3, 7, 10}, 23},
        {"Major 7 (2)", {0, 7, 10, 12, 16, 19}, 23},
        {"Minor 7 (2)", {0, 7, 10, 12, 15, 19}, 23},
    }};
    return table;
}

int whole(double value)
{
    return static_cast<int>(value);
}

}

int viewOffset(const Values &notes)
{
    // Starts at 127, so steps at NoNote or above never lower it. A pattern with no notes gives
    // 127, which is held to 92.
    int low = MaxVelocity;
    for (int step = 0; step < Steps; ++step) {
        if (notes[step] < low)
            low = notes[step];
    }
    return std::min(low, ScrollMax);
}

float columnWidth(int width, int cols)
{
    return cols > 0 ? static_cast<float>(width) / static_cast<float>(cols) : 0.0f;
}

float rowHeight(int height, int rows)
{
    return rows > 0 ? static_cast<float>(height) / static_cast<float>(rows) : 0.0f;
}

int columnAt(int x, int width, int cols)
{
    const float cw = columnWidth(width, cols);
    // Negative x truncates toward zero, so x = -5 in 10-pixel columns still gives column 0.
    const int column = cw > 0 ? whole(x / static_cast<double>(cw)) : 0;
    return std::clamp(column, 0, std::max(0, cols - 1));
}

int velocityAt(int y, int height)
{
    if (y > height)
        return 0;
    if (y < 0)
        return MaxVelocity;
    // On a strip taller than 127 pixels, every point below y = 127 reads as 0.
    return std::max(0, MaxVelocity - y);
}

int rowAt(int y, int height, int rows)
{
    if (y > height || y < 0)
        return -1;
    const double rh = rowHeight(height, rows);
    // Each band ends 2 pixels above the grid line that closes it.
    for (int i = 0; i <= rows; ++i) {
        // Height 360 with 36 rows gives bands of 10. y = 5 is below 8 and yields row 35, while y =
        // 9 falls to row 34.
        if (y < whole(i * rh - 2))
            return std::clamp(rows - i, 0, 127);
    }
    return 0;
}

QString noteCaption(int note)
{
    return note >= NoNote ? QStringLiteral("*") : NoteNames::KeyListColNote(note);
}

QString octaveCaption(int note)
{
    return note >= NoNote ? QString() : NoteNames::KeyListColNum(note);
}

int neutral(Slider slider)
{
    switch (slider) {
    case Slider::Position: return 0;
    case Slider::Note: return 50;
    case Slider::Velocity: return 100;
    }
    return 0;
}

int sliderMaximum(Slider slider)
{
    switch (slider) {
    case Slider::Position: return Steps;
    case Slider::Note: return 100;
    case Slider::Velocity: return 200;
    }
    return 0;
}

Values rotated(const Values &snapshot, int position)
{
    Values result = snapshot;
    for (int step = 0; step < Steps; ++step) {
        int from = step + position;
        if (from > Steps - 1)
            from -= Steps;
        result[step] = snapshot[std::clamp(from, 0, Steps - 1)];
    }
    return result;
}

Values transposed(const Values &current, const Values &snapshot, int value)
{
    Values result = current;
    for (int step = 0; step < Steps; ++step) {
        if (current[step] >= NoNote)
            continue;
        const int note = snapshot[step] + value - neutral(Slider::Note);
        // Snapshot 60 at value 62 gives 72. Note 30 at value 0 gives -20 and becomes no note.
        result[step] = note < 0 || note > 127 ? NoNote : note;
    }
    return result;
}

Values velocitiesShifted(const Values &snapshot, int value)
{
    Values result = snapshot;
    for (int step = 0; step < Steps; ++step)
        result[step] = std::clamp(snapshot[step] - (value - neutral(Slider::Velocity)), 0, MaxVelocity);
    return result;
}

QStringList chordNames()
{
    QStringList names;
    for (const Chord &entry : chords())
        names << QString::fromLatin1(entry.name);
    return names;
}

Values chord(int row, int root, const Values &current)
{
    Values result = current;
    // A row outside the table leaves the notes unchanged.
    if (row < 0 || row >= static_cast<int>(chords().size()))
        return result;
    const Chord &entry = chords()[static_cast<std::size_t>(row)];
    const int length = static_cast<int>(entry.intervals.size());
    for (int step = 0; step < Steps; ++step) {
        if (current[step] >= NoNote)
            continue;
        const int interval = step <= entry.lastStep ? entry.intervals[static_cast<std::size_t>(step % length)] : 0;
        const int note = root + interval;
        // Root 120 with interval 7 reaches 127 and drops to 115.
        result[step] = note < 127 ? note : note - 12;
    }
    return result;
}

}
