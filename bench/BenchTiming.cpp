/*
 * Times benchmark work and finds the files benchmarks read. measure first doubles a batch size
 * until one batch lasts at least ShortestBatchNs. It then times whole batches, each giving one
 * per-run sample, until the sampling rules are met, takes the median and prints one BENCH line.
 */
#include "BenchTiming.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace BenchTiming {

namespace {

constexpr qint64 ShortestBatchNs = 200'000;
constexpr qint64 SamplingNs = 400'000'000;
constexpr int FewestSamples = 15;
constexpr int MostSamples = 2000;

qint64 timeBatch(const std::function<void()> &work, int runs)
{
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < runs; ++k)
        work();
    return clock.nsecsElapsed();
}

}

void measure(qsizetype bytes, const std::function<void()> &work)
{
    // The first run warms caches and allocator; it is not counted.
    int batch = 1;
    // A 30 µs run gives batches of 1, 2, 4 and 8 lasting 30, 60, 120 and 240 µs, so batch settles
    // at 8; none of these runs is sampled.
    while (timeBatch(work, batch) < ShortestBatchNs)
        batch *= 2;

    std::vector<double> perRunNs;
    QElapsedTimer sampling;
    sampling.start();
    // FewestSamples are always taken; past that, sampling stops at 0.4 s or at MostSamples,
    // whichever comes first.
    while (int(perRunNs.size()) < FewestSamples ||
           (sampling.nsecsElapsed() < SamplingNs && int(perRunNs.size()) < MostSamples))
        perRunNs.push_back(double(timeBatch(work, batch)) / batch);

    // A partial sort is enough for the median; with an even count it takes the upper of the two
    // middle values.
    std::nth_element(perRunNs.begin(), perRunNs.begin() + perRunNs.size() / 2, perRunNs.end());
    const double medianNs = perRunNs[perRunNs.size() / 2];
    const double bytesPerSecond = double(bytes) * 1e9 / medianNs;
    std::printf("BENCH %-26s %11.1f us a run %8lld bytes %14.0f B/s   MIDI wire %.0f B/s   ratio %9.0fx   (%zu samples)\n",
                QTest::currentTestFunction(), medianNs / 1e3, static_cast<long long>(bytes), bytesPerSecond,
                MidiWireBytesPerSecond, bytesPerSecond / MidiWireBytesPerSecond, perRunNs.size());
    std::fflush(stdout);
}

QString fixturePath(const QString &name)
{
    // An unset variable gives an empty folder, which is skipped, so the configured folder is tried
    // next.
    for (const QString &folder : {qEnvironmentVariable("ZEVIVAV6_FIXTURES"), QStringLiteral(ZEVIVAV6_FIXTURES_DIR)}) {
        const QFileInfo info(folder + QLatin1Char('/') + name);
        if (!folder.isEmpty() && info.isFile())
            return info.absoluteFilePath();
    }
    return {};
}

}
