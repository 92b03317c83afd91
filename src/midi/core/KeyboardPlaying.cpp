/*
 * Turns typed keys into MIDI notes and editor commands. Note keys send note-on and note-off on
 * MidiChannel, and other keys change octave or velocity, toggle the arpeggiator or sequencer, or
 * undo and redo. notes marks which key codes are sounding, and heldNote keeps the note each one
 * started, so a release ends the note that was played even after the octave changed. Status text
 * and the command-key test come through hooks installed from outside.
 */
#include "midi/core/KeyboardPlaying.h"

#include "app/core/AppSteps.h"
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "midi/core/Midi.h"
#include "midi/core/SequencerSwitch.h"
#include "model/EditBufferUndo.h"

namespace KeyboardPlaying {

int NoteVelocity = 0;
int octave = 0;
int MidiChannel = 0;
std::array<int, KeyCodes> notes {};
std::array<int, KeyCodes> heldNote {};
bool ZEvediOpened = false;

void reset()
{
    NoteVelocity = 0;
    octave = 0;
    MidiChannel = 0;
    notes.fill(0);
    heldNote.fill(0);
    ZEvediOpened = false;
}

namespace {

StatusHook statusHook;
CommandKeyQuery commandKeyQuery;

constexpr int NoteOn = 0x90;
constexpr int NoteOff = 0x80;
constexpr int ControlChange = 176;
constexpr int AllNotesOff = 123;
constexpr int ArpeggiatorNrpn = 160;
// Octave moves in steps of 12 from 0 while it is below 115, so it tops out at 120. Velocity moves
// in steps of 5 while below 122, so it tops out at 125.
constexpr int TopOctave = 115;
constexpr int TopVelocity = 122;

// Semitone above the base note of each note key, -1 for other codes.
int semitoneOf(int code)
{
    switch (code) {
    case 'z': return 0;
    case 's': return 1;
    case 'x': return 2;
    case 'd': return 3;
    case 'c': return 4;
    case 'v': return 5;
    case 'g': return 6;
    case 'b': return 7;
    case 'h': return 8;
    case 'n': return 9;
    case 'j': return 10;
    case 'm': return 11;
    default: return -1;
    }
}

int codeOf(const QString &key)
{
    // The first character's code, or -1 for an empty key.
    return key.isEmpty() ? -1 : key.at(0).unicode();
}

bool isNoteNumber(int note)
{
    return note >= 0 && note <= 127;
}

void showStatus(const QString &text)
{
    if (statusHook)
        statusHook(text);
}

QString octaveText()
{
    // Octave holds a base note, so 48 shows as "Octave 2".
    return QStringLiteral("Octave ") + QString::number(octave / 12 - 2);
}

QString velocityText()
{
    return QStringLiteral("Note Velocity: ") + QString::number(NoteVelocity);
}

void undo()
{
    if (EditBufferUndo::History)
        EditBufferUndo::History->Function_Undo();
}

void redo()
{
    if (EditBufferUndo::History)
        EditBufferUndo::History->Function_Redo();
}

}

void setStatusHook(StatusHook hook)
{
    statusHook = std::move(hook);
}

void setCommandKeyQuery(CommandKeyQuery query)
{
    commandKeyQuery = std::move(query);
}

bool isShortcut(const QString &key, bool allowCommand)
{
    if (PlayNoteON(key))
        return true;
    return Shortcut_MAC(key, allowCommand);
}

bool PlayNoteON(const QString &key)
{
    const int code = codeOf(key);
    if (code == ' ') {
        Set_Silence();
        return true;
    }
    const int semitone = semitoneOf(code);
    // notes[code] blocks a second note-on while the key is held, as from key repeat. A note past
    // 127, such as octave 120 with 'm', is not sent; the key falls to the switch and the function
    // returns false.
    if (semitone >= 0 && isNoteNumber(octave + semitone) && notes[code] == 0) {
        const int note = octave + semitone;
        // Status byte 0x90 plus the channel, so channel 2 gives 0x92.
        Midi::Send_CC(NoteOn + MidiChannel, note, NoteVelocity);
        notes[code] = 1;
        heldNote[code] = note;
        if (ZEvediOpened)
            WindowRegistry::open(QStringLiteral("ZEvediWindow.NoteON"), note);
        return true;
    }
    switch (code) {
    // These keys are claimed but do nothing.
    case 't':
    case 'y':
        return true;
    case 'o':
        if (octave > 0)
            octave -= 12;
        showStatus(octaveText());
        return true;
    case 'p':
        if (octave < TopOctave)
            octave += 12;
        showStatus(octaveText());
        return true;
    case 'u':
        // Steps down only from 5 upward, so velocity never goes below zero.
        if (NoteVelocity > 4)
            NoteVelocity -= 5;
        showStatus(velocityText());
        return true;
    case 'i':
        if (NoteVelocity < TopVelocity)
            NoteVelocity += 5;
        showStatus(velocityText());
        return true;
    default:
        return false;
    }
}

bool Shortcut_MAC(const QString &key, bool allowCommand)
{
    const int code = codeOf(key);
    if (code == '8') {
        Turn_Arp_OffOn();
        return true;
    }
    if (code == '9') {
        Turn_Sequencer_OffOn();
        return true;
    }
    // Undo and redo need the caller's permission and the hook's report of a held command key; the
    // key is compared in lower case.
    if (!allowCommand || !commandKeyQuery || !commandKeyQuery())
        return false;
    const QString lower = key.toLower();
    if (lower == QLatin1String("z")) {
        undo();
        return true;
    }
    if (lower == QLatin1String("y")) {
        redo();
        return true;
    }
    return false;
}

void PlayNoteOff(int code)
{
    // Ignored unless the code is a note key that is sounding now.
    if (code < 0 || code >= KeyCodes || semitoneOf(code) < 0 || notes[code] == 0)
        return;
    notes[code] = 0;
    const int note = heldNote[code];
    if (!isNoteNumber(note))
        return;
    Midi::Send_CC(NoteOff + MidiChannel, note, NoteVelocity);
    if (ZEvediOpened)
        WindowRegistry::open(QStringLiteral("ZEvediWindow.NoteOFF"), note);
}

void ReleaseAll()
{
    for (int code = 0; code < KeyCodes; ++code)
        PlayNoteOff(code);
}

void Set_Silence()
{
    // Sends controller 123 (all notes off) on each of the 16 channels, whatever MidiChannel is.
    for (int channel = 0; channel < 16; ++channel)
        Midi::Send_CC(ControlChange + channel, AllNotesOff, 0);
}

void Turn_Arp_OffOn()
{
    Program &edit = *SharedState::EditBuffer;
    // Flips the arpeggiator byte in the edit buffer and sends the same value by NRPN, so the
    // editor and the instrument agree.
    const int value = edit.Arp_ON() ? 0 : 1;
    edit.SetParamChange(Program::ArpOnByte, value);
    Midi::Send_NRPN(ArpeggiatorNrpn, value);
}

void Turn_Sequencer_OffOn()
{
    // Any nonzero sequencer state counts as on, and this turns it off.
    const int state = SharedState::EditBuffer->SequencerState == 0 ? 1 : 0;
    SequencerSwitch::Set_Sequencer_OnOff(0, state, true);
}

void ShowSequencer(int view)
{
    WindowRegistry::open(QStringLiteral("PolySequencerWindow.ShowMe"), view);
}

void installAppCommands()
{
    AppSteps::Commands &commands = AppSteps::commands();
    commands.undo = undo;
    commands.redo = redo;
    // The sequencer command always opens view 0.
    commands.showSequencer = [] { ShowSequencer(0); };
    commands.toggleArp = Turn_Arp_OffOn;
    commands.toggleSequencer = Turn_Sequencer_OffOn;
}

}
