#include "performance/core/ZEvedi.h"

#include "midi/core/Key_Piano_Module.h"
#include "midi/core/MIDI_Module.h"
#include "model/CaptionModule.h"

namespace {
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
    return Key_Piano_Module::MIDI_CH;
}
}

QString ZEvedi::keyOn(int key) const
{
    const int note = key + Transp;
    if (note > TopNote)
        return {};
    const int velocity = Key_Piano_Module::MIDIVolume;
    FirePiano(note, velocity);
    return QStringLiteral("Play Chn: %1 Key: %2 Vel: %3")
        .arg(channel() + 1)
        .arg(CaptionModule::KeyListCol(note))
        .arg(velocity);
}

void ZEvedi::keyOff(int key) const
{
    const int note = key + Transp;
    if (note <= TopNote)
        MIDI_Module::Send_CC(NoteOff + channel(), note, 0);
}

void ZEvedi::FirePiano(int note, int velocity)
{
    if (note <= TopNote)
        MIDI_Module::Send_CC(NoteOn + channel(), note, velocity);
}

QString ZEvedi::modulation(int value)
{
    MIDI_Module::Send_CC(ControlChange + channel(), ModulationController, value);
    return QStringLiteral("Modul: ") + QString::number(value);
}

QString ZEvedi::pitch(int value)
{
    // The least significant seven bits come first and are always 0.
    MIDI_Module::Send_CC(PitchBend + channel(), 0, value);
    return QStringLiteral("Pitch: ") + QString::number(value);
}

void ZEvedi::pitchReleased()
{
    MIDI_Module::Send_CC(PitchBend + channel(), 0, PitchCentre);
}

int ZEvedi::keyOfNote(int note) const
{
    const int key = note - Transp;
    return key >= 0 && key <= TopNote ? key : -1;
}

QString ZEvedi::channelText()
{
    return QStringLiteral("Chn. ") + QString::number(channel() + 1);
}

QString ZEvedi::velocityText()
{
    return QStringLiteral("Vel.") + QString::number(Key_Piano_Module::MIDIVolume);
}

QString ZEvedi::octaveText() const
{
    return QStringLiteral(" Oct + ") + QString::number(Transp / 12);
}

ZEvedi::SliderSetting ZEvedi::sliderFor(int adjust) const
{
    switch (adjust) {
    case Channel: return {15, channel()};
    case Velocity: return {127, Key_Piano_Module::MIDIVolume};
    case Octave: return {TopOctave, Transp / 12};
    default: return {};
    }
}

void ZEvedi::sliderMoved(int value)
{
    switch (Adj) {
    case Channel:
        Key_Piano_Module::MIDI_CH = value;
        break;
    case Velocity:
        Key_Piano_Module::MIDIVolume = value;
        break;
    case Octave:
        Transp = value * 12;
        break;
    default:
        break;
    }
}
