/*
 * Splits a note number into a name from note % 12 and an octave from note / 12, e.g. 61 gives "C#"
 * and "5", so "C#5".
 */
#include "model/NoteNames.h"

#include <array>

namespace NoteNames {

namespace {
constexpr std::array<const char *, 12> noteNames {
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
}

QString KeyListColNote(int note)
{
    return note < 0 ? QString() : QString::fromLatin1(noteNames[note % 12]);
}

QString KeyListColNum(int note)
{
    return note < 0 ? QString() : QString::number(note / 12);
}

QString KeyListCol(int note)
{
    return KeyListColNote(note) + KeyListColNum(note);
}

}
