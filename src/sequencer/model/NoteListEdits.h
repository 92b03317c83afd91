#pragma once

// Single-byte edits of the sequencer note list: each composes the new byte
// from the edit buffer's byte, stores it as the value of the byte's
// parameter object and, with send, passes it to the one parameter-change
// path (one NRPN).
namespace NoteListEdits {

// The hi bit (bit 7) stays as it was.
void Change_Note_Number(int track, int step, int note, bool send);
void Change_Note_Velocity(int track, int step, int velocity, bool send);
// Only the hi bit changes.
void Change_Note_Number_Flag(int track, int step, bool on, bool send);
void Change_Note_Velocity_Flag(int track, int step, bool on, bool send);

}
