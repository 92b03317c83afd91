#pragma once

// The split-point window's choice, without its window: a pressed key
// silences the instrument and goes out as the value of one parameter; a
// second release of the key released last closes the window.
class SplitPoint {
public:
    static constexpr int SplitNrpn = 287;

    int mValue = 0; // key of the last release

    // Stores the key in the parameter of NRPN 287 (its own byte) and sends it.
    static void keyOn(int key);
    // True when the window closes.
    bool keyOff(int key, bool open);
};
