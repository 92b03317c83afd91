#pragma once

#include <QByteArray>

// The voice bytes of a program, by what they do.
namespace VoiceByte {
enum : int {
    Osc1Freq = 0, Osc2Freq = 1, Osc2Fine = 2, Osc1Shape = 3, Osc2Shape = 4,
    Osc1Width = 5, Osc2Width = 6, MixOsc1 = 7, MixOsc2 = 8, MixSub = 9, MixNoise = 10,
    Osc1Sync = 11, Osc2Keyboard = 12, Osc2LowFreq = 13,
    GlideRate = 14, GlideMode = 15, GlideOn = 16, BendRange = 17, Osc1Amount = 18,
    LowCutoff = 19, LowResonance = 20, LowKeyboard = 21, LowVelocity = 22,
    HighCutoff = 23, HighResonance = 24, HighKeyboard = 25, HighVelocity = 26,
    Volume = 27, PanSpread = 28, LowEnvAmount = 29, HighEnvAmount = 30, AmpEnvAmount = 31,
    FilterAttack = 35, AmpAttack = 36, FilterDecay = 37, AmpDecay = 38,
    FilterSustain = 39, AmpSustain = 40, FilterRelease = 41, AmpRelease = 42, AmpVelocity = 43,
    FxAType = 44, FxBType = 45, FxAOn = 46, FxAMix = 48, FxBMix = 49,
    FxAParam1 = 50, FxBParam1 = 51, FxAParam2 = 52, FxBParam2 = 53,
    FxASync = 54, FxBSync = 55, FxASyncRate = 56, FxBSyncRate = 57, Distortion = 58,
    LfoFreq = 59, LfoSync = 61, LfoShape = 62, LfoAmount = 63,
    LfoToFreq1 = 64, LfoToFreq2 = 65, LfoToWidth = 66, LfoToLow = 67, LfoToHigh = 68, LfoToAmp = 69,
    TouchAmount = 70, TouchToFreq1 = 71, TouchToFreq2 = 72, TouchToLow = 73, TouchToHigh = 74,
    TouchToAmp = 75, TouchToLfo = 76,
    PolyFilterEnv = 77, PolyOsc2 = 78, PolyToFreq1 = 79, PolyToShape1 = 80, PolyToWidth1 = 81,
    PolyToLow = 82, PolyToHigh = 83,
    UnisonOn = 84, UnisonMode = 85, KeyMode = 86, Tempo = 87,
    ArpMode = 89, ArpOctaves = 90, ArpOn = 91, ClockDivision = 92,
};
}

// Bipolar amounts are stored with 127 as zero.
constexpr int Centre = 127;

// A program under construction: 1024 bytes, all zero at first.
struct Voice {
    QByteArray bytes = QByteArray(1024, '\0');

    void set(int byte, int value) { bytes[byte] = static_cast<char>(value); }
    int at(int byte) const { return static_cast<unsigned char>(bytes[byte]); }
    void envelope(int attackByte, int attack, int decay, int sustain, int release);
};

// The plain starting point every sound is built from: one sawtooth through an
// open low-pass filter, organ-like amplifier envelope, no effects.
Voice basicVoice();
