#pragma once

#include <QString>

// Note names as the editor shows them: name of the note within its octave
// followed by the octave number (note / 12), so 0 is C0, 36 is C3, 60 is C5.
namespace NoteNames {

// Name and octave ("C#5"); empty for a negative note number.
QString KeyListCol(int note);
// Name alone ("C#"); empty for a negative note number.
QString KeyListColNote(int note);
// Octave number alone ("5"); empty for a negative note number.
QString KeyListColNum(int note);

}
