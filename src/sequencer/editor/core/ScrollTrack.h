#pragma once

#include <QtGlobal>

// The arithmetic of the sequencer's painted scroll bars along their length:
// an 18-pixel arrow end at each side, a 60-pixel thumb between them. A bar
// with no range (Max 0 or below) or too short for its thumb stays at 0 with
// the thumb at the start, and pages and drags do nothing.
struct ScrollTrack {
    static constexpr int EndLength = 18;
    static constexpr int ThumbLength = 60;

    int length = 0;
    int Max = 100;
    int Value = 0;
    int LargeChange = 10;

    enum class Press { Decrease, Increase, PageBack, PageForward, Thumb, Nothing };

    // The thumb can travel.
    bool usable() const;
    // The pixels one value step moves the thumb.
    float stepLength() const;
    // The thumb's first pixel along the bar.
    int CalculateTop() const;
    // What a press at pixel p along the bar does.
    Press pressAt(int p) const;
    // The value a thumb drag to pixel p asks for (not yet clamped).
    int dragValue(int p) const;
    // Any value brought into 0..Max (0 when Max is 0 or below).
    int clamped(int value) const;
};

// The auto-repeat of a held arrow end: after Start, one step every period,
// counted from the time passed in, so that the caller's clock drives it.
class ArrowRepeat {
public:
    void Start(qint64 now, int period, int step);
    void Stop();
    bool running() const { return m_running; }
    int step() const { return m_step; }
    // The steps that have fallen due by now (each moves the bar by step()).
    int due(qint64 now);

private:
    bool m_running = false;
    qint64 m_next = 0;
    int m_period = 1000;
    int m_step = 0;
};
