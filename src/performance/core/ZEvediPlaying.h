#pragma once

#include <QString>

// The Z-Evedi's playing, without its window: keyboard keys become notes at
// the octave base Transp, the wheels become modulation and pitch-bend
// messages, and one shared slider edits the channel, the velocity or the
// octave. Channel and velocity are the system-wide ones of the
// computer-keyboard piano.
class ZEvediPlaying {
public:
    enum Adjust { Nothing = 0, Channel = 1, Velocity = 2, Octave = 3 };
    static constexpr int StartBase = 36;

    int Transp = StartBase;
    int Adj = Nothing;

    // Note-on of a key; the status text, empty when the note is above 127.
    QString keyOn(int key) const;
    void keyOff(int key) const;
    static void FirePiano(int note, int velocity);
    // Each sends its message and gives the status text.
    static QString modulation(int value);
    static QString pitch(int value);
    static void pitchReleased();

    // The key that shows a note, or -1 when no key does.
    int keyOfNote(int note) const;

    static QString channelText();
    static QString velocityText();
    QString octaveText() const;

    struct SliderSetting {
        int maximum = 0;
        int value = 0;
    };
    // What the slider takes when a label binds it.
    SliderSetting sliderFor(int adjust) const;
    // The slider moved: applies the value to what it edits.
    void sliderMoved(int value);
};
