/*
 * Provides pitch offset lists for the riff and chord menus, plus random offset lists. Every list
 * starts with offset 0 for the original note and is followed by the offsets to add. The riff table
 * is built once and shared by RiffNames and MakeChord, so both always agree on the names.
 */
#include "sequencer/model/RiffOffsets.h"

#include <cstdlib>
#include <vector>

namespace RiffOffsets {

namespace {

struct Row {
    const char *name;
    QList<int> offsets; // after the leading 0
};

const std::vector<Row> &riffRows()
{
    // The table's order is the order in which RiffNames lists the names.
    static const std::vector<Row> rows = {
        {"Basic", {4}},
        {"Major", {4, 7}},
        {"Minor", {3, 7}},
        {"Major(2)", {7, 12, 16, 19}},
        {"Minor(2)", {7, 12, 15, 19}},
        {"Major 7", {4, 7, 10}},
        {"Minor 7", {3, 7, 10}},
        {"Major 7 (2)", {7, 10, 12, 16, 19}},
        {"Minor 7 (2)", {7, 10, 12, 15, 19}},
        {"Roll Up", {1, 2, 3, 4}},
        {"Roll Down", {-1, -2, -3, -4}},
    };
    return rows;
}

}

QStringList RiffNames()
{
    QStringList names;
    for (const Row &row : riffRows())
        names << QString::fromLatin1(row.name);
    return names;
}

QList<int> MakeChord(const QString &name)
{
    // The two transpose names are not in the table and yield a single offset with no leading 0.
    if (name == QLatin1String("Transpose Up"))
        return {1};
    if (name == QLatin1String("Transpose Down"))
        return {-1};
    QList<int> offsets {0};
    for (const Row &row : riffRows()) {
        if (name == QLatin1String(row.name)) {
            offsets += row.offsets;
            break;
        }
    }
    // An unknown name gives only {0}.
    return offsets;
}

QList<int> RandomizeSteps(int count, int range)
{
    std::mt19937 generator(std::random_device {}());
    return RandomizeSteps(count, range, generator);
}

QList<int> RandomizeSteps(int count, int range, std::mt19937 &generator)
{
    // For example, range 5 or -5 gives offsets from -2 to 2.
    const int half = std::abs(range) / 2;
    std::uniform_int_distribution<int> offset(-half, half);
    QList<int> offsets {0};
    // The loop runs count+1 times, so the list holds count+2 values including the leading 0.
    for (int i = 0; i <= count; ++i)
        offsets << offset(generator);
    return offsets;
}

}
