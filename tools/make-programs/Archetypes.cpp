/*
 * Lists the archetypes used to generate synth programs. Each one pairs a category number with two
 * lists of name words and a builder that writes parameter values into a Voice, drawing its choices
 * from a Seed. The builders share small helpers for detune, effects, reverb, LFO and filter
 * envelope. Several start from another builder (evolving and vox from pad, motion from strings,
 * sequence from bass, arpeggio from keys) and then set chosen parameters again. archetypes()
 * builds the list once and hands out the same static vector.
 */
#include "Archetypes.h"

using namespace VoiceByte;

namespace {

// Category numbers of the default category names.
enum Category {
    // The numbers, not the order of entries in archetypes(), give each archetype its category:
    // Keys is 1 but comes twelfth there.
    Keys = 1, Organs = 2, Strings = 3, SoftLead = 4, BrightLead = 5, ResLead = 6, Sync = 7,
    SoftBass = 8, BrightBass = 9, ResBass = 10, SubBass = 11, Brass = 12, Instruments = 13,
    Evolution = 14, Motion = 15, Synth = 16, Vox = 17, Bells = 18, Harmonics = 19,
    Sequence = 20, Percussion = 21, Noise = 22, SoundFx = 23, Pads = 24, Arpeggiator = 25,
};

// Effect types: A takes 0-9, B also the reverbs 10-13.
enum Effect { Off = 0, Delay = 1, DigitalDelay = 2, Chorus = 3, Phaser = 4, RingMod = 7, Flanger = 8,
              // Values 5, 6 and 9 have no name here, yet synth and soundEffect draw effect types
              // from ranges that include them.
              Hall = 10, Room = 11, Plate = 12, Spring = 13 };

void detune(Voice &v, Seed &s, int spread)
{
    // Osc2Fine is an offset from Centre drawn between −spread and spread, so the detune can go
    // either way. Every caller also gets MixOsc2 at 80–115, which subBass later sets back to 0.
    v.set(Osc2Fine, Centre + s.range(-spread, spread));
    v.set(MixOsc2, s.range(80, 115));
}

void effectA(Voice &v, Seed &s, int type)
{
    v.set(FxAType, type);
    // FxAOn follows the type, so Off (0) switches effect A off while its mix and parameters are
    // still drawn.
    v.set(FxAOn, type == Off ? 0 : 1);
    v.set(FxAMix, s.range(30, 80));
    v.set(FxAParam1, s.range(20, 200));
    v.set(FxAParam2, s.range(20, 110));
}

void effectB(Voice &v, Seed &s, int type)
{
    v.set(FxBType, type);
    v.set(FxBMix, s.range(25, 70));
    v.set(FxBParam1, s.range(40, 220));
    v.set(FxBParam2, s.range(20, 110));
}

void reverb(Voice &v, Seed &s)
{
    // Picks one of the four reverb types 10–13, which only effect B takes.
    effectB(v, s, s.pick(std::vector<int> {Hall, Room, Plate, Spring}));
}

void lfo(Voice &v, Seed &s, int lowFreq, int highFreq, int amount)
{
    // The caller draws the amount, so each builder sets its own depth; soundEffect later replaces
    // the drawn LfoShape with 4.
    v.set(LfoFreq, s.range(lowFreq, highFreq));
    v.set(LfoShape, s.range(0, 4));
    v.set(LfoAmount, amount);
}

void filterEnvelope(Voice &v, int amount)
{
    // Every caller passes a non-negative amount, so LowEnvAmount never goes below Centre.
    v.set(LowEnvAmount, Centre + amount);
}

// Both envelopes draw from high ranges, and the LFO goes to width alongside pan spread. A is
// chorus or phaser and B a reverb, and touch goes to the low filter at an offset above Centre.
void pad(Voice &v, Seed &s)
{
    v.set(Osc1Shape, s.range(0, 120));
    v.set(Osc2Shape, s.range(0, 160));
    detune(v, s, 12);
    v.set(LowCutoff, s.range(60, 120));
    v.set(LowResonance, s.range(0, 80));
    filterEnvelope(v, s.range(5, 40));
    v.envelope(FilterAttack, s.range(40, 100), s.range(60, 110), s.range(50, 100), s.range(60, 110));
    v.envelope(AmpAttack, s.range(35, 90), s.range(60, 100), s.range(90, 127), s.range(70, 115));
    lfo(v, s, 20, 70, s.range(20, 70));
    v.set(LfoToWidth, 1);
    v.set(PanSpread, s.range(40, 110));
    effectA(v, s, s.chance(60) ? Chorus : Phaser);
    reverb(v, s);
    v.set(TouchAmount, Centre + s.range(10, 60));
    v.set(TouchToLow, 1);
}

// Near-plain shapes (0–30), fixed middle envelope values, and an LFO at a small depth (5–25) on
// both oscillator frequencies; A is always Chorus.
void strings(Voice &v, Seed &s)
{
    v.set(Osc1Shape, s.range(0, 30));
    v.set(Osc2Shape, s.range(0, 30));
    detune(v, s, 8);
    v.set(LowCutoff, s.range(80, 135));
    filterEnvelope(v, s.range(0, 25));
    v.envelope(FilterAttack, s.range(20, 60), 70, 100, s.range(40, 80));
    v.envelope(AmpAttack, s.range(20, 60), 70, 120, s.range(40, 85));
    lfo(v, s, 60, 110, s.range(5, 25));
    v.set(LfoToFreq1, 1);
    v.set(LfoToFreq2, 1);
    v.set(PanSpread, s.range(50, 100));
    effectA(v, s, Chorus);
    reverb(v, s);
}

// Shared by the four bass archetypes and sequence: osc 1 at 12, osc 2 at 12 or 0, and a first
// value of 0 on both envelopes. The wrappers pass resonance and envelope amount as drawn
// arguments, which C++ evaluates before this body runs, so those draws come before any made here.
void bass(Voice &v, Seed &s, int cutoffLow, int cutoffHigh, int resonance, int envelope)
{
    v.set(Osc1Freq, 12);
    v.set(Osc2Freq, s.chance(50) ? 12 : 0);
    v.set(Osc1Shape, s.range(0, 200));
    v.set(Osc2Shape, s.range(0, 200));
    detune(v, s, 4);
    v.set(MixSub, s.range(40, 110));
    v.set(LowCutoff, s.range(cutoffLow, cutoffHigh));
    v.set(LowResonance, resonance);
    filterEnvelope(v, envelope);
    v.envelope(FilterAttack, 0, s.range(25, 70), s.range(10, 60), s.range(10, 30));
    v.envelope(AmpAttack, 0, s.range(40, 80), s.range(90, 127), s.range(8, 25));
    v.set(KeyMode, s.pick(std::vector<int> {2, 5}));
    v.set(GlideOn, s.chance(30) ? 1 : 0);
    // GlideRate is drawn even when glide is off, so every bass carries a rate.
    v.set(GlideRate, s.range(20, 60));
    v.set(Distortion, s.chance(40) ? s.range(10, 60) : 0);
}

// The wrappers differ only in cutoff window, resonance and envelope depth; resBass pairs a 150–235
// resonance with an envelope of 50–110.
void softBass(Voice &v, Seed &s) { bass(v, s, 40, 75, s.range(0, 40), s.range(10, 40)); }
void brightBass(Voice &v, Seed &s) { bass(v, s, 80, 130, s.range(20, 90), s.range(30, 80)); }
void resBass(Voice &v, Seed &s) { bass(v, s, 40, 90, s.range(150, 235), s.range(50, 110)); }

// After bass, forces a high Osc1Shape and sets the sub to 127. Setting MixOsc2 to 0 removes osc 2,
// replacing the level detune set.
void subBass(Voice &v, Seed &s)
{
    bass(v, s, 30, 60, s.range(0, 30), s.range(0, 20));
    v.set(Osc1Shape, s.range(180, 254));
    v.set(MixOsc2, 0);
    v.set(MixSub, 127);
}

// Osc 1 at 36 and osc 2 at 36, 43 or 48. The amp envelope holds 60 and 127 in its middle values,
// touch goes to the LFO and the LFO to both oscillator frequencies, and the bend range is 2, 7 or
// 12. B is a delay rather than a reverb.
void lead(Voice &v, Seed &s, int cutoffLow, int cutoffHigh, int resonance)
{
    v.set(Osc1Freq, 36);
    v.set(Osc2Freq, s.pick(std::vector<int> {36, 43, 48}));
    v.set(Osc1Shape, s.range(0, 254));
    v.set(Osc2Shape, s.range(0, 254));
    detune(v, s, 10);
    v.set(LowCutoff, s.range(cutoffLow, cutoffHigh));
    v.set(LowResonance, resonance);
    filterEnvelope(v, s.range(15, 70));
    v.envelope(FilterAttack, s.range(0, 20), s.range(40, 80), s.range(40, 100), s.range(20, 50));
    v.envelope(AmpAttack, s.range(0, 15), 60, 127, s.range(20, 50));
    v.set(KeyMode, s.range(0, 5));
    v.set(GlideOn, s.chance(60) ? 1 : 0);
    v.set(GlideMode, s.range(0, 3));
    v.set(GlideRate, s.range(20, 70));
    lfo(v, s, 90, 130, s.range(0, 30));
    v.set(TouchAmount, Centre + s.range(10, 50));
    v.set(TouchToLfo, 1);
    v.set(LfoToFreq1, 1);
    v.set(LfoToFreq2, 1);
    v.set(BendRange, s.pick(std::vector<int> {2, 7, 12}));
    effectB(v, s, s.chance(60) ? Delay : DigitalDelay);
}

void softLead(Voice &v, Seed &s) { lead(v, s, 60, 100, s.range(0, 60)); }
// Among the leads only this one adds Distortion (0–50).
void brightLead(Voice &v, Seed &s)
{
    lead(v, s, 110, 160, s.range(20, 100));
    v.set(Distortion, s.range(0, 50));
}
void resLead(Voice &v, Seed &s) { lead(v, s, 60, 110, s.range(160, 240)); }

// Turns on osc 1 sync and routes PolyFilterEnv, 30–100 above Centre, to osc 1's frequency through
// PolyToFreq1.
void syncLead(Voice &v, Seed &s)
{
    lead(v, s, 100, 160, s.range(0, 80));
    v.set(Osc1Sync, 1);
    v.set(PolyFilterEnv, Centre + s.range(30, 100));
    v.set(PolyToFreq1, 1);
}

// Low shapes, a strong filter envelope amount (50–110) and LowVelocity on. No effect A is set
// here, only a reverb on B.
void brass(Voice &v, Seed &s)
{
    v.set(Osc1Shape, s.range(0, 40));
    v.set(Osc2Shape, s.range(0, 40));
    detune(v, s, 9);
    v.set(LowCutoff, s.range(50, 90));
    v.set(LowResonance, s.range(0, 50));
    filterEnvelope(v, s.range(50, 110));
    v.set(LowVelocity, 1);
    v.envelope(FilterAttack, s.range(10, 40), s.range(50, 80), s.range(60, 100), s.range(25, 50));
    v.envelope(AmpAttack, s.range(5, 25), 70, 120, s.range(25, 50));
    v.set(PanSpread, s.range(20, 70));
    reverb(v, s);
}

// Both envelopes start at 0, and the amp envelope's third value is drawn low (0–50). Osc 2 sits at
// 24 or 36, with phaser or chorus on A.
void keys(Voice &v, Seed &s)
{
    v.set(Osc1Shape, s.range(60, 254));
    v.set(Osc2Shape, s.range(60, 254));
    v.set(Osc2Freq, s.pick(std::vector<int> {24, 36}));
    detune(v, s, 5);
    v.set(LowCutoff, s.range(70, 130));
    filterEnvelope(v, s.range(20, 60));
    v.set(LowVelocity, 1);
    v.envelope(FilterAttack, 0, s.range(50, 90), s.range(20, 60), s.range(30, 60));
    v.envelope(AmpAttack, 0, s.range(70, 105), s.range(0, 50), s.range(40, 70));
    effectA(v, s, s.chance(50) ? Phaser : Chorus);
    reverb(v, s);
}

// Near-full shapes, fixed filter envelope values and a third amp value of 127. The LFO goes to
// amplitude, and B is always Room rather than a drawn reverb.
void organ(Voice &v, Seed &s)
{
    v.set(Osc1Shape, s.range(200, 254));
    v.set(Osc2Shape, s.range(180, 254));
    v.set(Osc2Freq, s.pick(std::vector<int> {31, 36, 43}));
    v.set(MixOsc2, s.range(60, 110));
    v.set(MixSub, s.range(30, 100));
    v.set(LowCutoff, s.range(100, 164));
    v.envelope(FilterAttack, 0, 60, 127, 5);
    v.envelope(AmpAttack, 0, 60, 127, s.range(3, 15));
    lfo(v, s, 110, 150, s.range(10, 40));
    v.set(LfoToAmp, 1);
    effectA(v, s, s.chance(50) ? Phaser : Flanger);
    effectB(v, s, Room);
}

// The amp envelope's first and third values are 0, osc 2 goes to 43, 48, 52 or 55, and A is ring
// modulation.
void bells(Voice &v, Seed &s)
{
    v.set(Osc1Shape, s.range(200, 254));
    v.set(Osc2Shape, s.range(200, 254));
    v.set(Osc2Freq, s.pick(std::vector<int> {43, 48, 52, 55}));
    v.set(MixOsc2, s.range(70, 110));
    v.set(LowCutoff, s.range(110, 164));
    v.envelope(FilterAttack, 0, 90, 30, 80);
    v.envelope(AmpAttack, 0, s.range(90, 115), 0, s.range(80, 110));
    effectA(v, s, RingMod);
    // Must follow effectA, which drew FxAParam2 from 20–110; the ring modulator keeps 1.
    v.set(FxAParam2, 1);
    reverb(v, s);
}

// A small ±3 detune, LowVelocity on, and a shallow LFO (0–15) on osc 1's frequency only.
void instrument(Voice &v, Seed &s)
{
    v.set(Osc1Shape, s.range(80, 200));
    v.set(Osc2Shape, s.range(80, 200));
    detune(v, s, 3);
    v.set(LowCutoff, s.range(70, 120));
    filterEnvelope(v, s.range(30, 80));
    v.set(LowVelocity, 1);
    v.envelope(FilterAttack, 0, s.range(40, 70), s.range(0, 40), 40);
    v.envelope(AmpAttack, s.range(0, 20), s.range(60, 95), s.range(0, 90), s.range(35, 65));
    lfo(v, s, 100, 125, s.range(0, 15));
    v.set(LfoToFreq1, 1);
    reverb(v, s);
}

// Starts from pad. Its own lfo call then replaces pad's rate, shape and depth with a slower 2–25
// rate and a deeper 80–200 amount. The amp envelope is drawn again with a higher first value
// (60–110).
void evolving(Voice &v, Seed &s)
{
    pad(v, s);
    v.set(LowResonance, s.range(60, 180));
    lfo(v, s, 2, 25, s.range(80, 200));
    v.set(LfoToLow, 1);
    v.set(LfoToWidth, 1);
    v.set(PolyOsc2, Centre + s.range(-60, 60));
    v.set(PolyToShape1, 1);
    v.envelope(AmpAttack, s.range(60, 110), 90, 120, s.range(90, 127));
}

// Builds on strings, then redraws the LFO at 60–200 with sync on and sends it to the low filter.
// The second effectB replaces the reverb that strings chose on B with a synced digital delay.
void motion(Voice &v, Seed &s)
{
    strings(v, s);
    v.set(LfoSync, 1);
    lfo(v, s, 60, 200, s.range(60, 160));
    v.set(LfoToLow, 1);
    v.set(LowResonance, s.range(60, 160));
    effectB(v, s, DigitalDelay);
    v.set(FxBSync, 1);
    v.set(FxBSyncRate, s.range(0, 10));
}

// Effect A's type is drawn from 0–9, so it can be Off, which also clears FxAOn. Unison is on only
// for some draws, while UnisonMode is always set.
void synth(Voice &v, Seed &s)
{
    v.set(Osc1Shape, s.range(0, 254));
    v.set(Osc2Shape, s.range(0, 254));
    v.set(Osc2Freq, s.pick(std::vector<int> {24, 31, 36}));
    detune(v, s, 15);
    v.set(LowCutoff, s.range(60, 140));
    v.set(LowResonance, s.range(0, 150));
    filterEnvelope(v, s.range(0, 90));
    v.envelope(FilterAttack, s.range(0, 40), s.range(40, 90), s.range(20, 100), s.range(20, 70));
    v.envelope(AmpAttack, s.range(0, 30), s.range(50, 90), s.range(60, 127), s.range(20, 70));
    v.set(UnisonOn, s.chance(35) ? 1 : 0);
    v.set(UnisonMode, s.range(1, 6));
    effectA(v, s, s.range(0, 9));
    reverb(v, s);
}

// Starts from pad, then narrows the shapes to 90–170, adds the high filter with resonance, raises
// low resonance and replaces pad's LFO with a 100–120 rate on both oscillator frequencies.
void vox(Voice &v, Seed &s)
{
    pad(v, s);
    v.set(Osc1Shape, s.range(90, 170));
    v.set(Osc2Shape, s.range(90, 170));
    v.set(HighCutoff, s.range(20, 60));
    v.set(HighResonance, s.range(80, 180));
    v.set(LowResonance, s.range(100, 200));
    lfo(v, s, 100, 120, s.range(10, 30));
    v.set(LfoToFreq1, 1);
    v.set(LfoToFreq2, 1);
}

// Uses no detune helper and no filter envelope. PolyOsc2, set above Centre, is routed to osc 1's
// frequency and on some draws also to its width.
void harmonics(Voice &v, Seed &s)
{
    v.set(Osc1Shape, s.range(0, 254));
    v.set(Osc2Freq, s.pick(std::vector<int> {31, 36, 40, 43}));
    v.set(Osc2Shape, s.range(0, 254));
    v.set(MixOsc2, s.range(60, 120));
    v.set(Osc1Amount, s.range(20, 110));
    v.set(PolyOsc2, Centre + s.range(20, 110));
    v.set(PolyToFreq1, 1);
    v.set(PolyToWidth1, s.chance(50) ? 1 : 0);
    v.set(LowCutoff, s.range(90, 160));
    v.envelope(AmpAttack, s.range(0, 40), 80, s.range(40, 110), s.range(40, 80));
    reverb(v, s);
}

// Osc 2 ignores the keyboard, noise is mixed in, and both envelopes have 0 as first and third
// values. PolyFilterEnv above Centre drives osc 1's frequency, and B is Room.
void percussion(Voice &v, Seed &s)
{
    v.set(Osc1Freq, s.range(12, 36));
    v.set(Osc2Keyboard, 0);
    v.set(Osc2Freq, s.range(0, 60));
    v.set(MixOsc2, s.range(0, 90));
    v.set(MixNoise, s.range(20, 110));
    v.set(LowCutoff, s.range(60, 150));
    v.set(LowResonance, s.range(0, 200));
    filterEnvelope(v, s.range(40, 120));
    v.envelope(FilterAttack, 0, s.range(10, 45), 0, s.range(5, 30));
    v.envelope(AmpAttack, 0, s.range(15, 55), 0, s.range(5, 35));
    v.set(PolyFilterEnv, Centre + s.range(20, 110));
    v.set(PolyToFreq1, 1);
    effectB(v, s, Room);
}

// Noise at 127 over a quiet osc 1 (0–40), a resonant low filter moved by a slow, deep LFO, a
// flanger on A and a reverb on B.
void noise(Voice &v, Seed &s)
{
    v.set(MixOsc1, s.range(0, 40));
    v.set(MixNoise, 127);
    v.set(LowCutoff, s.range(40, 150));
    v.set(LowResonance, s.range(100, 240));
    lfo(v, s, 5, 60, s.range(80, 220));
    v.set(LfoToLow, 1);
    v.envelope(AmpAttack, s.range(20, 80), 90, 110, s.range(60, 110));
    effectA(v, s, Flanger);
    reverb(v, s);
}

// The LFO rate spans 0–255, and its shape is fixed to 4 after lfo() drew one. Effect types are 1–9
// on A and 1–13 on B, so neither is Off, and B may be a delay or a reverb.
void soundEffect(Voice &v, Seed &s)
{
    v.set(Osc1Sync, s.chance(50) ? 1 : 0);
    v.set(Osc1Shape, s.range(0, 254));
    v.set(Osc2Shape, s.range(0, 254));
    v.set(Osc2Keyboard, s.chance(30) ? 0 : 1);
    v.set(Osc2LowFreq, s.chance(30) ? 1 : 0);
    v.set(MixNoise, s.range(0, 80));
    v.set(LowResonance, s.range(60, 240));
    lfo(v, s, 0, 255, s.range(100, 255));
    v.set(LfoShape, 4);
    v.set(LfoToFreq1, 1);
    v.set(LfoToLow, s.chance(50) ? 1 : 0);
    v.set(PolyOsc2, s.range(0, 254));
    v.set(PolyToFreq1, 1);
    effectA(v, s, s.range(1, 9));
    effectB(v, s, s.range(1, 13));
    v.set(Distortion, s.range(0, 100));
}

// Starts from bass with a 60–200 resonance, then moves osc 1 from 12 to 24. It keeps the
// arpeggiator off, sets a tempo of 90–140 with a clock division of 3, 4, 6 or 7, and turns B into
// a synced digital delay.
void sequence(Voice &v, Seed &s)
{
    bass(v, s, 50, 110, s.range(60, 200), s.range(40, 100));
    v.set(Osc1Freq, 24);
    v.set(ArpOn, 0);
    v.set(Tempo, s.range(90, 140));
    v.set(ClockDivision, s.pick(std::vector<int> {3, 4, 6, 7}));
    effectB(v, s, DigitalDelay);
    v.set(FxBSync, 1);
    v.set(FxBSyncRate, s.pick(std::vector<int> {2, 3, 4}));
}

// Starts from keys and redraws the amp envelope with lower ranges. It turns the arpeggiator on
// with mode 0–4 and 0–2 octaves, and replaces the reverb keys chose on B with a plain Delay.
void arpeggio(Voice &v, Seed &s)
{
    keys(v, s);
    v.envelope(AmpAttack, 0, s.range(45, 80), s.range(0, 40), s.range(20, 50));
    v.set(ArpOn, 1);
    v.set(ArpMode, s.range(0, 4));
    v.set(ArpOctaves, s.range(0, 2));
    v.set(Tempo, s.range(80, 160));
    v.set(ClockDivision, s.range(3, 8));
    effectB(v, s, Delay);
}

}

// A function-local static, built on the first call with initialisation C++ makes thread-safe, then
// returned by reference for the rest of the run. Each entry holds a category, first words, second
// words and a builder; Sequence alone adds a fifth value, true.
const std::vector<Archetype> &archetypes()
{
    static const std::vector<Archetype> list = {
        {Pads, {"Velvet", "Glass", "Warm", "Silver", "Dusk", "Arctic", "Amber", "Cloud", "Halo", "Misty", "Deep", "Slow"},
         {"Pad", "Pad", "Choir Pad", "Drift", "Air", "Haze"}, pad},
        {Strings, {"Chamber", "Lush", "Bright", "Vintage", "Silk", "Wide", "Machine", "Soft", "Grand", "Tender"},
         {"Strings", "Ensemble", "Violins", "Cellos", "Section"}, strings},
        {SoftBass, {"Round", "Soft", "Felt", "Smooth", "Mellow", "Dark", "Plump", "Warm"},
         {"Bass", "Bottom", "Low End", "Fingers", "Pluck Bass"}, softBass},
        {BrightBass, {"Punchy", "Edgy", "Bright", "Snappy", "Hard", "Biting", "Steel", "Clean"},
         {"Bass", "Pick Bass", "Saw Bass", "Drive Bass", "Low Saw"}, brightBass},
        {ResBass, {"Acid", "Squelch", "Rubber", "Liquid", "Wobbly", "Zapper", "Goo", "Wet"},
         {"Bass", "Line", "Squelch", "Res Bass", "Acid Line"}, resBass},
        {SubBass, {"Sub", "Deep", "Floor", "Heavy", "Pure", "Under", "Rumble", "Solid"},
         {"Sub", "Bass", "Sine Sub", "Weight", "Foundation"}, subBass},
        {SoftLead, {"Flute", "Sweet", "Soft", "Dreamy", "Whistle", "Gentle", "Smooth", "Calm"},
         {"Lead", "Solo", "Melody", "Voice", "Line"}, softLead},
        {BrightLead, {"Screaming", "Fat", "Hot", "Sharp", "Loud", "Laser", "Power", "Solar"},
         {"Lead", "Solo", "Saw Lead", "Square Lead", "Synth Lead"}, brightLead},
        {ResLead, {"Whistling", "Peaky", "Reso", "Vocal", "Sizzle", "Nasal", "Edge", "Singing"},
         {"Lead", "Solo", "Res Lead", "Filter Lead"}, resLead},
        {Sync, {"Sync", "Tearing", "Hard", "Ripping", "Classic", "Swept", "Bending", "Electric"},
         {"Lead", "Sync", "Sweep", "Solo"}, syncLead},
        {Brass, {"Bold", "Soft", "Stab", "Fanfare", "Warm", "Royal", "Poly", "Punch"},
         {"Brass", "Horns", "Brass Pad", "Section", "Trumpets"}, brass},
        {Keys, {"Tine", "Electric", "Glass", "Bell", "Soft", "Funky", "Velvet", "Studio"},
         {"Keys", "Piano", "EP", "Clav", "Keyboard"}, keys},
        {Organs, {"Church", "Jazz", "Rock", "Drawbar", "Combo", "Gospel", "Pipe", "Percussive"},
         {"Organ", "Organ", "Drawbars", "Chapel"}, organ},
        {Bells, {"Ring", "Crystal", "Temple", "Tubular", "Chime", "Glass", "Metal", "Silver"},
         {"Bells", "Chimes", "Bell", "Gong"}, bells},
        {Instruments, {"Nylon", "Koto", "Harp", "Marimba", "Kalimba", "Reed", "Pan", "Zither"},
         {"Pluck", "Tone", "Sound", "Voice"}, instrument},
        {Evolution, {"Evolving", "Shifting", "Morphing", "Tidal", "Dawn", "Nebula", "Aurora", "Orbit"},
         {"Pad", "Texture", "Field", "Landscape", "Space"}, evolving},
        {Motion, {"Pulsing", "Gated", "Rhythm", "Moving", "Throb", "Wave", "Stepper", "Tremor"},
         {"Strings", "Pad", "Pulse", "Motion"}, motion},
        {Synth, {"Poly", "Analog", "Fat", "Classic", "Eighties", "Velour", "Modern", "Retro"},
         {"Synth", "Stack", "Poly", "Chord", "Stab"}, synth},
        {Vox, {"Ahh", "Ooh", "Choir", "Whisper", "Human", "Angel", "Formant", "Throat"},
         {"Vox", "Voices", "Choir", "Singers"}, vox},
        {Harmonics, {"Spectral", "Overtone", "Partial", "Cross", "FM", "Bright", "Hollow", "Glassy"},
         {"Harmonics", "Tones", "Spectrum", "Series"}, harmonics},
        {Percussion, {"Analog", "Tight", "Boomy", "Metal", "Wood", "Snappy", "Dry", "Electro"},
         {"Kick", "Tom", "Snare", "Clap", "Hat", "Perc"}, percussion},
        {Noise, {"White", "Pink", "Wind", "Surf", "Storm", "Rain", "Steam", "Breath"},
         {"Noise", "Wash", "Sweep", "Gust"}, noise},
        {SoundFx, {"Laser", "Robot", "Alien", "Siren", "Space", "Zap", "Radio", "Sonar"},
         {"FX", "Signal", "Beam", "Chatter", "Probe"}, soundEffect},
        {Sequence, {"Running", "Berlin", "Pulse", "Night", "Drive", "Motor", "Circuit", "Tracker"},
         {"Sequence", "Seq", "Loop", "Pattern", "Groove"}, sequence, true},
        {Arpeggiator, {"Arp", "Sparkle", "Cascade", "Bouncing", "Rising", "Falling", "Rolling", "Twinkle"},
         {"Arp", "Arpeggio", "Runner", "Spiral"}, arpeggio},
    };
    return list;
}
