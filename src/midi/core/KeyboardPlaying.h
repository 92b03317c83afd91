#pragma once

#include <QString>

#include <array>
#include <functional>

// Playing the instrument from the computer keyboard, the global key
// shortcuts, and the arpeggiator, sequencer and all-notes-off commands that
// menus and windows share.
namespace KeyboardPlaying {

extern int NoteVelocity; // note velocity of the computer-keyboard and on-screen pianos
extern int octave;     // base note of the computer-keyboard piano
extern int MidiChannel;    // global MIDI channel, 0-15

constexpr int KeyCodes = 257;
// Held flags by character code: 1 while that key's note sounds.
extern std::array<int, KeyCodes> notes;
// The note each held key started, so that its note-off matches it even when
// the octave changed meanwhile.
extern std::array<int, KeyCodes> heldNote;
extern bool ZEvediOpened; // the "Z-Evedi" window has opened

// Offers a typed key to the piano, then to the shortcuts; true when taken.
bool isShortcut(const QString &key, bool allowCommand);
bool PlayNoteON(const QString &key);
bool Shortcut_MAC(const QString &key, bool allowCommand);
// The key of that character code was released.
void PlayNoteOff(int code);
// Note-offs for every key still held (the keyboard went to another application).
void ReleaseAll();
// All Notes Off on the 16 channels.
void Set_Silence();
void Turn_Arp_OffOn();
void Turn_Sequencer_OffOn();
// Opens the "Poly Sequencer" window on the layer.
void ShowSequencer(int view);

// The window layer installs these: the status pop-up, and whether the
// Command key is down at this moment.
using StatusHook = std::function<void(const QString &text)>;
void setStatusHook(StatusHook hook);
using CommandKeyQuery = std::function<bool()>;
void setCommandKeyQuery(CommandKeyQuery query);

// The application's Undo, Redo, Sequencer, Arp On/Off and Sequencer On/Off
// commands run these functions.
void installAppCommands();

// The piano's values back to their start values; the installed hooks stay.
void reset();

}
