#pragma once

// A performance wheel's value: vertical drags give a whole number between
// Min and Max, mapped absolutely with the pointer 10 pixels below the
// thumb's top edge. It knows nothing of MIDI.
class WheelModel {
public:
    static constexpr int ModulationWheel = 30;
    static constexpr int PitchWheel = 31;
    static constexpr int PitchCentre = 64;
    static constexpr int GrabOffset = 10;

    int CntType = ModulationWheel;
    int Min = 0;
    int Max = 127;
    int Value = 0;
    int mValue = -99;
    float Range = 0.0f; // value units per pixel of thumb travel

    // Opening: the control's height and the thumb's height give the travel.
    void open(int height, int thumbHeight);
    void SetMinMax(int min, int max);
    // True when the thumb must be redrawn.
    bool SetValue(int v);
    // True when the drag moved the wheel to a new value (ValueChanged).
    bool drag(int y);
    // Top edge of the thumb for the current value.
    int thumbTop() const;

private:
    int m_travel = 1;
};
