/*
 * Sends note, modulation and pitch-bend messages on the shared keyboard channel, and builds the
 * Z-Evedi window's status texts and slider settings.
 */
#include "performance/core/ZEvediPlaying.h"

#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "model/NoteNames.h"

namespace {
// These are MIDI status bytes; the channel, 0-15, is added to each.
constexpr int NoteOn = 0x90;
constexpr int NoteOff = 0x80;
constexpr int ControlChange = 0xB0;
constexpr int PitchBend = 0xE0;
constexpr int ModulationController = 1;
constexpr int PitchCentre = 64;
constexpr int TopNote = 127;
constexpr int TopOctave = 6;

int channel()
{
    return KeyboardPlaying::MidiChannel;
}
}

QString ZEvediPlaying::keyOn(int key) const
{
    // Example: key 10 with Transp 36 plays note 46. The channel is shown one-based.
    const int note = key + Transp;
    if (note > TopNote)
        return {};
    const int velocity = KeyboardPlaying::NoteVelocity;
    FirePiano(note, velocity);
    return QStringLiteral("Play Chn: %1 Key: %2 Vel: %3")
        .arg(channel() + 1)
        .arg(NoteNames::KeyListCol(note))
        .arg(velocity);
}

void ZEvediPlaying::keyOff(int key) const
{
    const int note = key + Transp;
    if (note <= TopNote)
        Midi::Send_CC(NoteOff + channel(), note, 0);
}

void ZEvediPlaying::FirePiano(int note, int velocity)
{
    // The bound is repeated here, so direct callers cannot send a note above 127.
    if (note <= TopNote)
        Midi::Send_CC(NoteOn + channel(), note, velocity);
}

QString ZEvediPlaying::modulation(int value)
{
    Midi::Send_CC(ControlChange + channel(), ModulationController, value);
    return QStringLiteral("Modul: ") + QString::number(value);
}

QString ZEvediPlaying::pitch(int value)
{
    // The least significant seven bits come first and are always 0.
    Midi::Send_CC(PitchBend + channel(), 0, value);
    return QStringLiteral("Pitch: ") + QString::number(value);
}

void ZEvediPlaying::pitchReleased()
{
    // Returns the wheel to the centre, with 64 as the most significant byte.
    Midi::Send_CC(PitchBend + channel(), 0, PitchCentre);
}

int ZEvediPlaying::keyOfNote(int note) const
{
    // Inverse of keyOn: note 60 with Transp 36 is key 24.
    const int key = note - Transp;
    return key >= 0 && key <= TopNote ? key : -1;
}

QString ZEvediPlaying::channelText()
{
    return QStringLiteral("Chn. ") + QString::number(channel() + 1);
}

QString ZEvediPlaying::velocityText()
{
    return QStringLiteral("Vel.") + QString::number(KeyboardPlaying::NoteVelocity);
}

QString ZEvediPlaying::octaveText() const
{
    // Transp 36 shows " Oct + 3".
    return QStringLiteral(" Oct + ") + QString::number(Transp / 12);
}

ZEvediPlaying::SliderSetting ZEvediPlaying::sliderFor(int adjust) const
{
    switch (adjust) {
    // The channel slider runs 0-15 and the octave slider 0-6, so the slider can take Transp to 72
    // at most.
    case Channel: return {15, channel()};
    case Velocity: return {127, KeyboardPlaying::NoteVelocity};
    case Octave: return {TopOctave, Transp / 12};
    default: return {};
    }
}

void ZEvediPlaying::sliderMoved(int value)
{
    switch (Adj) {
    case Channel:
        KeyboardPlaying::MidiChannel = value;
        break;
    case Velocity:
        KeyboardPlaying::NoteVelocity = value;
        break;
    case Octave:
        // Octave stores whole octaves, which keeps Transp a multiple of 12 starting from StartBase
        // 36.
        Transp = value * 12;
        break;
    // With nothing bound, a slider move changes nothing.
    default:
        break;
    }
}
