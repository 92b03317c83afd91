#pragma once

#include <QString>

class QKeyEvent;

// The window side of the computer-keyboard piano: the key text of a key
// event, key releases followed from the application's key events (the note
// of a released key stops), and the status pop-up.
namespace KeyPianoInput {

// The typed character of a key-down, also where Control or Command replaced
// it by a control code.
QString keyText(const QKeyEvent *event);
// Offers a key-down to KeyboardPlaying::isShortcut, one held with Control,
// Alt or Meta to the shortcuts alone; true when taken.
bool keyDown(const QKeyEvent *event, bool allowCommand);
// Follows key releases and application deactivation, and installs the
// status pop-up and the Command key query. Safe to call more than once.
void install();

}
