/*
 * Gives each sequencer step a hidden table entry: six tracks, 64 steps and two modes make 768
 * bytes, from 128 to 895. Every byte from 896 up to ParameterCount is reserved.
 */
#include "model/ParameterTable.h"

namespace ParameterTable {

namespace {

constexpr int Tracks = 6;
constexpr int Steps = 64;
constexpr int FirstNoteByte = 128;
constexpr int TrackStride = 128;
constexpr int FirstUnusedByte = 896;

// mode 0 sets up the note entries, mode 1 the velocity entries, which
// follow the 64 notes of their track.
void setUpStep(int track, int step, int mode)
{
    // Track index 1, velocity mode, step index 4: 128 + 128 + 64 + 4 = 324. Its NRPN is 324 + 128
    // = 452 and its caption "Seq Step 5 Vel 2".
    const int byte = FirstNoteByte + TrackStride * track + Steps * mode + step;
    const QString caption = QStringLiteral("Seq Step %1 %2 %3")
                                .arg(step + 1)
                                .arg(mode == 0 ? QStringLiteral("Note") : QStringLiteral("Vel"))
                                .arg(track + 1);
    ParameterEntry &entry = ParV(byte);
    // Kind -1 is the not-drawn kind, so the place given here is never painted.
    initializeEntry(entry, byte, SequencerStepGroup, caption, 1000, 30 * step + 40, 100, 30, 0, 255, -1, 0,
                    byte + 128);
    entry.seq_Note = track;
    entry.seq_mode = mode;
    entry.seq_index = step;
}

}

void ConstructSeq()
{
    for (int mode = 0; mode <= 1; ++mode)
        for (int step = 0; step < Steps; ++step)
            for (int track = 0; track < Tracks; ++track)
                setUpStep(track, step, mode);
    for (int byte = FirstUnusedByte; byte < ParameterCount; ++byte)
        reservedEntry(ParV(byte), byte, ReservedGroup, QStringLiteral("---SEQ_UNUSED_1"), 0, 0);
}

}
