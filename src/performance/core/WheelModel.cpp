/*
 * Maps vertical thumb drags onto a clamped value and maps the value back onto a thumb position,
 * reporting only real changes; a pitch wheel recentres whenever its range is set.
 */
#include "performance/core/WheelModel.h"

#include <cmath>

void WheelModel::open(int height, int thumbHeight)
{
    mValue = -99;
    Value = Min;
    // Travel is kept at 1 or more, so Range never divides by zero.
    m_travel = height - thumbHeight > 0 ? height - thumbHeight : 1;
    SetMinMax(Min, Max);
}

void WheelModel::SetMinMax(int min, int max)
{
    Min = min;
    Max = max;
    Range = static_cast<float>(static_cast<double>(Max - Min) / m_travel);
    if (CntType == PitchWheel)
        SetValue(PitchCentre);
}

bool WheelModel::SetValue(int v)
{
    Value = v;
    if (v < 0 || v == mValue)
        return false;
    mValue = v;
    return true;
}

bool WheelModel::drag(int y)
{
    const int d = y - GrabOffset > 0 ? y - GrabOffset : 0;
    // d 0 gives Max at the top. With Min 0, Max 127 and Range 1.27, d 50 gives 127 − 63 = 64.
    int v = Min + Max - static_cast<int>(std::floor(static_cast<float>(d) * Range));
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    if (v == mValue)
        return false;
    SetValue(v);
    return true;
}

int WheelModel::thumbTop() const
{
    return Range > 0.0f ? static_cast<int>(static_cast<float>(Max - Value) / Range) : 0;
}
