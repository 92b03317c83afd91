/*
 * Maps a scroll bar's value to pixels and back. CalculateTop, pressAt and dragValue all depend on
 * stepLength, and stepLength is 0 when usable() fails. ArrowRepeat counts the repeat steps of a
 * held arrow from the timestamps its caller passes in.
 */
#include "sequencer/editor/core/ScrollTrack.h"

#include <algorithm>

bool ScrollTrack::usable() const
{
    return Max > 0 && length - EndLength * 2 - ThumbLength > 0;
}

float ScrollTrack::stepLength() const
{
    // For example, with length 300 and Max 100, each step moves the thumb (300-36-60)/100 = 2.04
    // pixels.
    return usable() ? float(double(length - EndLength * 2 - ThumbLength) / Max) : 0.0f;
}

int ScrollTrack::CalculateTop() const
{
    if (!usable())
        return EndLength;
    // With the bar above and Value 50, the thumb starts at int(50*2.04+18) = 120.
    return int(clamped(Value) * stepLength() + EndLength);
}

ScrollTrack::Press ScrollTrack::pressAt(int p) const
{
    // The arrow ends still answer on a bar that cannot move its thumb.
    if (p < EndLength)
        return Press::Decrease;
    if (p > length - EndLength)
        return Press::Increase;
    if (!usable())
        return Press::Nothing;
    const int top = CalculateTop();
    if (p < top)
        return Press::PageBack;
    if (p > top + ThumbLength)
        return Press::PageForward;
    return Press::Thumb;
}

int ScrollTrack::dragValue(int p) const
{
    if (!usable())
        return 0;
    // The thumb's centre follows the pointer.
    return int(float(p - ThumbLength / 2 - EndLength) / stepLength());
}

int ScrollTrack::clamped(int value) const
{
    return std::clamp(value, 0, std::max(Max, 0));
}

void ArrowRepeat::Start(qint64 now, int period, int step)
{
    m_running = true;
    m_period = std::max(period, 1);
    m_step = step;
    m_next = now + m_period;
}

void ArrowRepeat::Stop()
{
    m_running = false;
}

int ArrowRepeat::due(qint64 now)
{
    if (!m_running || now < m_next)
        return 0;
    // Late calls catch up. With period 100, started at 0, due(350) returns 3 and the next step
    // falls due at 400.
    const int count = int((now - m_next) / m_period) + 1;
    m_next += qint64(count) * m_period;
    return count;
}
