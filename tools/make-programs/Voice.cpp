/*
 * Fills a voice with the common starting sound; every byte not set here keeps the zero it starts
 * with.
 */
#include "Voice.h"

using namespace VoiceByte;

// Filter and amplifier stages interleave, so FilterAttack 35 gives 37, 39 and 41, and AmpAttack 36
// gives 38, 40 and 42, matching VoiceByte.
void Voice::envelope(int attackByte, int attack, int decay, int sustain, int release)
{
    // Attack, decay, sustain and release of one envelope are two bytes apart.
    set(attackByte, attack);
    set(attackByte + 2, decay);
    set(attackByte + 4, sustain);
    set(attackByte + 6, release);
}

Voice basicVoice()
{
    Voice v;
    v.set(Osc1Freq, 24);
    v.set(Osc2Freq, 24);
    v.set(Osc2Fine, Centre);
    v.set(Osc1Shape, 0);
    v.set(Osc2Shape, 0);
    v.set(Osc1Width, 128);
    v.set(Osc2Width, 128);
    v.set(MixOsc1, 110);
    v.set(Osc2Keyboard, 1);
    v.set(GlideRate, 40);
    v.set(BendRange, 2);
    v.set(LowCutoff, 164);
    v.set(LowKeyboard, 1);
    v.set(HighKeyboard, 1);
    v.set(Volume, 100);
    v.set(PanSpread, 0);
    // Both filter envelope amounts are set to Centre, the stored zero of a bipolar amount.
    v.set(LowEnvAmount, Centre);
    v.set(HighEnvAmount, Centre);
    v.set(AmpEnvAmount, 127);
    v.envelope(FilterAttack, 0, 60, 127, 20);
    v.envelope(AmpAttack, 0, 60, 127, 20);
    v.set(AmpVelocity, 1);
    v.set(FxAMix, 40);
    v.set(FxBMix, 40);
    v.set(FxAParam1, 64);
    v.set(FxBParam1, 64);
    v.set(FxAParam2, 64);
    v.set(FxBParam2, 64);
    v.set(FxASyncRate, 6);
    v.set(FxBSyncRate, 6);
    v.set(LfoFreq, 80);
    v.set(TouchAmount, Centre);
    v.set(PolyFilterEnv, Centre);
    v.set(PolyOsc2, Centre);
    v.set(KeyMode, 2);
    v.set(Tempo, 120);
    v.set(ClockDivision, 6);
    return v;
}
