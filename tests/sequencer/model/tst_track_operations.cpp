/*
 * Tests StepSequence's range and track editing: setting the edit range SeqFunStart..SeqFunEnd,
 * transposing, writing riff and step offsets, shifting and cycling steps, resetting, and copying
 * and pasting a track, with an undo step and a dump for a full reset. Steps are compared as pairs
 * of note and velocity bytes, so tie bits, length flags and velocity bits are checked together.
 * Each test sets the range before the operations that use it, either directly with setRange or
 * through the clamping setters. The last test runs cycles, a transpose and a shift over factory
 * programs and checks that no byte among the first 1024 outside the edited track changes.
 */
#include "app/core/SharedState.h"
#include "midi/protocol/SysexPacking.h"
#include "model/EditBufferUndo.h"
#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/StepSequence.h"
#include "support/FactoryDumps.h"
#include "support/SequencerTestState.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {
StepSequence &seq() { return *SharedState::EditSequence; }
int note(int track, int step) { return 128 + 128 * track + step; }
int vel(int track, int step) { return 192 + 128 * track + step; }

// Writes the range fields directly, bypassing the clamping in Fun_set_Range_L and Fun_set_Range_R.
// This allows ranges those setters would cut, such as 10..20 over a 16-step sequence.
void setRange(int start, int end)
{
    seq().SeqFunStart = start;
    seq().SeqFunEnd = end;
}

// A step written as "N60/V228": note byte and velocity byte.
struct Pair {
    int note;
    int velocity;
    bool operator==(const Pair &) const = default;
};

// Writes consecutive steps from firstStep through the static setByte, so these helpers act on
// whichever SequencerTestState is current.
void putPairs(int track, int firstStep, const QList<Pair> &pairs)
{
    for (int i = 0; i < pairs.size(); ++i) {
        SequencerTestState::setByte(note(track, firstStep + i), pairs[i].note);
        SequencerTestState::setByte(vel(track, firstStep + i), pairs[i].velocity);
    }
}

QList<Pair> pairsOf(int track, int firstStep, int count)
{
    QList<Pair> pairs;
    for (int s = firstStep; s < firstStep + count; ++s)
        pairs << Pair {SequencerTestState::byte(note(track, s)), SequencerTestState::byte(vel(track, s))};
    return pairs;
}

QList<int> notesOf(int track, int firstStep, int count)
{
    QList<int> notes;
    for (int s = firstStep; s < firstStep + count; ++s)
        notes << SequencerTestState::byte(note(track, s));
    return notes;
}

// Six recognisable step pairs; A and C carry a tie, B a length flag.
const Pair X {40, 140}, A {128 + 41, 141}, B {42, 142}, C {128 + 43, 43}, D {44, 144}, Y {45, 145};
}

QT_BEGIN_NAMESPACE
namespace QTest {
// Lets QCOMPARE print a Pair as N<note>/V<velocity> on failure. QTest frees the returned string,
// hence qstrdup.
template<> inline char *toString(const Pair &pair)
{
    return qstrdup(qPrintable(QStringLiteral("N%1/V%2").arg(pair.note).arg(pair.velocity)));
}
}
QT_END_NAMESPACE

class TrackOperationsTest : public QObject {
    Q_OBJECT

private slots:
    void rangeSettersClampToTheSequence_data();
    void rangeSettersClampToTheSequence();
    void transposeFoldsByAnOctave_data();
    void transposeFoldsByAnOctave();
    void transposeLeavesRestsTiesAndStepsBeyondTheSequence();
    void riffsWriteTheBasePlusOffsets_data();
    void riffsWriteTheBasePlusOffsets();
    void riffsTurnRestsIntoNotesAndKeepVelocities();
    void riffBeyondTheSequenceLengthensTrackZero();
    void shiftsAndCycles_data();
    void shiftsAndCycles();
    void cycleLeftThenRightRestoresTheTrack();
    void shiftRightLengthensTrackZero();
    void shiftLeftAtTheLastStepStaysInTheTrack();
    void anEmptySequenceIsLeftAlone();
    void resetOfTheRange();
    void trackResetIsOneUndoStepAndOneDump();
    void copyAndPasteMoveWholeBytes();
    void factoryProgramsSurviveCyclesAndStayInTheirTrack();
};

void TrackOperationsTest::rangeSettersClampToTheSequence_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("newEnd");
    // The setters clamp to 0..last. A start past the end pushes the end to it, and an end before
    // the start pulls the start back. With no steps (last -1), both become 0.
    QTest::newRow("below 0") << 63 << 0 << 10 << true << -5 << 0 << 10;
    QTest::newRow("above 63") << 63 << 0 << 10 << false << 99 << 0 << 63;
    QTest::newRow("beyond the sequence") << 15 << 0 << 10 << false << 40 << 0 << 15;
    QTest::newRow("start beyond the sequence") << 15 << 0 << 10 << true << 70 << 15 << 15;
    QTest::newRow("start pushes the end") << 15 << 4 << 8 << true << 10 << 10 << 10;
    QTest::newRow("end pulls the start") << 15 << 10 << 10 << false << 2 << 2 << 2;
    QTest::newRow("empty sequence, start") << -1 << 5 << 9 << true << 3 << 0 << 0;
    QTest::newRow("empty sequence, end") << -1 << 5 << 9 << false << 3 << 0 << 0;
}

void TrackOperationsTest::rangeSettersClampToTheSequence()
{
    QFETCH(int, last);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, left);
    QFETCH(int, step);
    QFETCH(int, newStart);
    QFETCH(int, newEnd);
    SequencerTestState state;
    state.setLastStep(last);
    setRange(start, end);
    int shown = 0;
    // Counts RangeChanged calls. Every row expects exactly one, even the "below 0" row, whose
    // range comes out unchanged.
    seq().RangeChanged = [&shown] { ++shown; };
    if (left)
        seq().Fun_set_Range_L(0, step);
    else
        seq().Fun_set_Range_R(0, step);
    QCOMPARE(seq().SeqFunStart, newStart);
    QCOMPARE(seq().SeqFunEnd, newEnd);
    QCOMPARE(shown, 1);
}

void TrackOperationsTest::transposeFoldsByAnOctave_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("semitones");
    QTest::addColumn<int>("after");
    // Results above 120 drop an octave and results below 0 rise one: 121 becomes 109, 127 becomes
    // 115, -7 becomes 5 and -1 becomes 11, while 120 itself stays.
    QTest::newRow("120 + 1") << 120 << 1 << 109;
    QTest::newRow("119 + 1") << 119 << 1 << 120;
    QTest::newRow("115 + 12") << 115 << 12 << 115;
    QTest::newRow("5 - 12") << 5 << -12 << 5;
    QTest::newRow("0 - 1") << 0 << -1 << 11;
    QTest::newRow("60 - 12") << 60 << -12 << 48;
}

void TrackOperationsTest::transposeFoldsByAnOctave()
{
    QFETCH(int, before);
    QFETCH(int, semitones);
    QFETCH(int, after);
    SequencerTestState state;
    state.setLastStep(15);
    putPairs(2, 6, {{before, 180}});
    setRange(6, 6);
    const QByteArray untouched = state.sequencerBytes();
    // Only step 6's note byte changes. The velocity 180 and every other byte stay, and nothing is
    // sent.
    seq().PS_ApplyTranspose(0, 2, semitones);
    QCOMPARE(pairsOf(2, 6, 1), (QList<Pair> {{after, 180}}));
    QByteArray expected = untouched;
    expected[note(2, 6) - 128] = char(after);
    QCOMPARE(state.sequencerBytes(), expected);
    QVERIFY(state.sent.isEmpty());
}

void TrackOperationsTest::transposeLeavesRestsTiesAndStepsBeyondTheSequence()
{
    SequencerTestState state;
    state.setLastStep(4);
    // A note, a rest, a tied note, a note beyond the sequence.
    putPairs(1, 2, {{60, 100}, {61, 128}, {128 + 62, 100}, {63, 100}});
    setRange(2, 5);
    // Only the plain note moves, from 60 to 62. The rest, the tied note and step 5, past the last
    // step 4, keep their bytes.
    seq().PS_ApplyTranspose(0, 1, 2);
    QCOMPARE(pairsOf(1, 2, 4), (QList<Pair> {{62, 100}, {61, 128}, {128 + 62, 100}, {63, 100}}));
}

void TrackOperationsTest::riffsWriteTheBasePlusOffsets_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<int>("tiedStep"); // -1: none
    QTest::addColumn<QList<int>>("noteBytes");
    // The range's first step sets the base, and the offsets repeat over the untied steps. A tied
    // step keeps its byte and uses no offset, so the major row resumes at 0 after step 3. Results
    // below 0 become 0 and results above 120 become the base, so 110 + 12 = 122 gives 110. An
    // empty list writes the base everywhere.
    QTest::newRow("major over a tie") << 60 << QList<int> {0, 4, 7} << 3
                                      << QList<int> {60, 64, 67, 128 + 50, 60, 64, 67, 60};
    QTest::newRow("down to 0") << 2 << QList<int> {0, -1, -2, -3, -4} << -1 << QList<int> {2, 1, 0, 0, 0, 2, 1, 0};
    QTest::newRow("above 120 gives the base") << 110 << QList<int> {0, 7, 12, 16, 19} << -1
                                              << QList<int> {110, 117, 110, 110, 110, 110, 117, 110};
    QTest::newRow("empty list") << 70 << QList<int> {} << -1 << QList<int> {70, 70, 70, 70, 70, 70, 70, 70};
}

void TrackOperationsTest::riffsWriteTheBasePlusOffsets()
{
    QFETCH(int, base);
    QFETCH(QList<int>, offsets);
    QFETCH(int, tiedStep);
    QFETCH(QList<int>, noteBytes);
    SequencerTestState state;
    state.setLastStep(63);
    for (int i = 0; i < 8; ++i)
        putPairs(3, 10 + i, {{i == 0 ? base : 50 + (i == tiedStep ? 128 : 0), 90}});
    setRange(10, 17);
    seq().PS_ApplyRiffSeqence(0, 3, offsets);
    QCOMPARE(notesOf(3, 10, 8), noteBytes);
    // Steps 9 and 18, just outside the range, must stay zero.
    QCOMPARE(pairsOf(3, 9, 1), (QList<Pair> {{0, 0}}));
    QCOMPARE(pairsOf(3, 18, 1), (QList<Pair> {{0, 0}}));
}

void TrackOperationsTest::riffsTurnRestsIntoNotesAndKeepVelocities()
{
    SequencerTestState state;
    state.setLastStep(10);
    // A rest that sets the base, a note, a rest with a tie flag, a rest holding a velocity beyond the sequence.
    putPairs(5, 8, {{48, 0}, {60, 77}, {128 + 30, 0}, {30, 55}});
    setRange(8, 11);
    // Unlike the riff, PS_ApplySteps writes base plus offset on a tied step and keeps the tie. A
    // step with no velocity gets 128 + 100 = 228. The note keeps its 77, and the rest past the
    // last step 10 keeps 55 and gains bit 7, giving 183.
    seq().PS_ApplySteps(0, 5, {0, 2, 4, 6});
    QCOMPARE(pairsOf(5, 8, 4), (QList<Pair> {{48, 228}, {50, 77}, {128 + 52, 228}, {54, 183}}));
}

void TrackOperationsTest::riffBeyondTheSequenceLengthensTrackZero()
{
    SequencerTestState state;
    state.setLastStep(15);
    setRange(10, 20);
    state.setLastStep(12); // shortened after the range was set
    seq().PS_ApplyRiffSeqence(0, 0, {0});
    // A riff reaching past the last step extends track 0's flags to the range end, 20.
    QCOMPARE(seq().SequencerLen(0, 0), 20);
}

void TrackOperationsTest::shiftsAndCycles_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QList<Pair>>("before"); // from step 2, or step 0 when the range starts there
    QTest::addColumn<QList<Pair>>("after");
    const QList<Pair> xabcdy {X, A, B, C, D, Y};
    // Y with its seven velocity bits cleared, leaving a rest that keeps Y's note and flag.
    const Pair yRest {Y.note, Y.velocity & 0x80};
    const auto untied = [](Pair p) { return Pair {p.note & 0x7F, p.velocity}; };
    // Cycles rotate steps 3 to 6 by one. Shift right moves them one later, so the old end D also
    // lands on step 7 over Y while step 3 takes D. Shift left moves them one earlier and leaves
    // step 6 as a rest with Y's note.
    QTest::newRow("cycle left 3-6") << "cycle left" << 3 << 6 << xabcdy << QList<Pair> {X, B, C, D, A, Y};
    QTest::newRow("cycle right 3-6") << "cycle right" << 3 << 6 << xabcdy << QList<Pair> {X, D, A, B, C, Y};
    QTest::newRow("shift right 3-6") << "shift right" << 3 << 6 << xabcdy << QList<Pair> {X, D, A, B, C, D};
    QTest::newRow("shift left 3-6") << "shift left" << 3 << 6 << xabcdy << QList<Pair> {X, B, C, D, yRest, Y};
    const QList<Pair> abcdy {A, B, C, D, Y};
    QTest::newRow("cycle left 0-3") << "cycle left" << 0 << 3 << abcdy << QList<Pair> {B, C, D, A, Y};
    QTest::newRow("cycle right 0-3 rotates") << "cycle right" << 0 << 3 << abcdy
                                              << QList<Pair> {D, A, B, C, Y};
    // From step 0, the rows expect ties cleared where marked untied. Shift right keeps A on step 0
    // and moves C to step 3 without its tie, and cycling the one-step range at 0 unties A.
    QTest::newRow("shift right 0-3") << "shift right" << 0 << 3 << abcdy
                                     << QList<Pair> {A, A, B, untied(C), D};
    QTest::newRow("cycle left 0-0") << "cycle left" << 0 << 0 << abcdy
                                    << QList<Pair> {untied(A), B, C, D, Y};
    // A one-step range away from step 0 is left unchanged.
    QTest::newRow("cycle right 5-5") << "cycle right" << 5 << 5 << xabcdy << xabcdy;
}

void TrackOperationsTest::shiftsAndCycles()
{
    QFETCH(QString, operation);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QList<Pair>, before);
    QFETCH(QList<Pair>, after);
    SequencerTestState state;
    state.setLastStep(63);
    // Rows whose range starts at 0 place their steps from step 0; the others place them from step
    // 2.
    const int first = start == 0 ? 0 : 2;
    putPairs(4, first, before);
    setRange(start, end);
    // The first 512 bytes of the image hold tracks 0 to 3, which must not change when track 4 is
    // edited.
    const QByteArray other = state.sequencerBytes().left(4 * 128);
    if (operation == QLatin1String("cycle left"))
        seq().PS_ApplyCycle_Left(0, 4);
    else if (operation == QLatin1String("cycle right"))
        seq().PS_ApplyCycle_Right(0, 4);
    else if (operation == QLatin1String("shift right"))
        seq().PS_ApplyShift_Right(0, 4);
    else
        seq().PS_ApplyShift_Left(0, 4);
    QCOMPARE(pairsOf(4, first, before.size()), after);
    QCOMPARE(state.sequencerBytes().left(4 * 128), other);
    QVERIFY(state.sent.isEmpty());
}

void TrackOperationsTest::cycleLeftThenRightRestoresTheTrack()
{
    SequencerTestState state;
    state.setLastStep(63);
    for (int s = 0; s < 64; ++s)
        putPairs(1, s, {{(s * 37) & 0xFF, (s * 53) & 0xFF}});
    const QByteArray before = state.sequencerBytes();
    // The ranges are the whole track after step 0, an inner run, the last two steps and the single
    // last step.
    for (const auto &[start, end] : QList<QPair<int, int>> {{1, 63}, {5, 9}, {62, 63}, {63, 63}}) {
        setRange(start, end);
        seq().PS_ApplyCycle_Left(0, 1);
        seq().PS_ApplyCycle_Right(0, 1);
        QCOMPARE(state.sequencerBytes(), before);
    }
}

void TrackOperationsTest::shiftRightLengthensTrackZero()
{
    SequencerTestState state;
    state.setLastStep(9);
    setRange(4, 9);
    // Shifting 4..9 right moves step 9 to step 10, so track 0's flags are extended and the length
    // becomes 10.
    seq().PS_ApplyShift_Right(0, 0);
    QCOMPARE(seq().SequencerLen(0, 0), 10);
    setRange(63, 63);
    const QByteArray before = state.sequencerBytes();
    // At step 63 there is no later step, so shift right and cycle right change nothing.
    seq().PS_ApplyShift_Right(0, 0);
    seq().PS_ApplyCycle_Right(0, 0);
    QCOMPARE(state.sequencerBytes(), before);
}

void TrackOperationsTest::shiftLeftAtTheLastStepStaysInTheTrack()
{
    SequencerTestState state;
    state.setLastStep(63);
    putPairs(2, 60, {{60, 160}, {61, 161}, {62, 162}, {128 + 63, 163}});
    putPairs(3, 0, {{99, 99}});
    setRange(60, 63);
    seq().PS_ApplyShift_Left(0, 2);
    // Shift left at the track's end reads nothing from track 3's first byte. Step 63 keeps its
    // note byte, and its velocity is cut to the flag, 128.
    QCOMPARE(pairsOf(2, 60, 4), (QList<Pair> {{61, 161}, {62, 162}, {128 + 63, 163}, {128 + 63, 128}}));
    QCOMPARE(pairsOf(3, 0, 1), (QList<Pair> {{99, 99}}));
}

void TrackOperationsTest::anEmptySequenceIsLeftAlone()
{
    SequencerTestState state;
    for (int s = 0; s < 64; ++s)
        putPairs(0, s, {{60 + s % 5, s == 3 ? 0 : 100}});
    putPairs(0, 0, {{60, 100}}); // step 0's length flag clear: no step
    // With no step, the setters pin both ends to 0, and each operation below must leave every byte
    // alone.
    seq().Fun_set_Range_L(0, 0);
    seq().Fun_set_Range_R(0, 63);
    QCOMPARE(seq().SeqFunStart, 0);
    QCOMPARE(seq().SeqFunEnd, 0);
    const QByteArray before = state.sequencerBytes();
    seq().PS_ApplyTranspose(0, 0, 12);
    seq().PS_ApplyRiffSeqence(0, 0, {0, 4, 7});
    seq().PS_ApplySteps(0, 0, {0, 1});
    seq().PS_ApplyCycle_Left(0, 0);
    seq().PS_ApplyCycle_Right(0, 0);
    seq().PS_ApplyShift_Left(0, 0);
    seq().PS_ApplyShift_Right(0, 0);
    seq().PS_ApplyResetTrack(0, 0);
    QCOMPARE(state.sequencerBytes(), before);
}

void TrackOperationsTest::resetOfTheRange()
{
    SequencerTestState state;
    state.setLastStep(10);
    for (int s = 0; s < 64; ++s)
        putPairs(0, s, {{128 + 70, (s <= 10 ? 128 : 0) + 90}});
    setRange(4, 20);
    seq().PS_ApplyResetTrack(0, 0);
    // Steps 4 to 20 get note 60 and a velocity of bit 7 alone: 128 up to the last step 10 and 0
    // beyond. Steps 3 and 21 keep 198/218 and 198/90, and the length stays 10.
    QCOMPARE(pairsOf(0, 3, 1), (QList<Pair> {{198, 218}}));
    QCOMPARE(pairsOf(0, 4, 1), (QList<Pair> {{60, 128}}));
    QCOMPARE(pairsOf(0, 10, 2), (QList<Pair> {{60, 128}, {60, 0}}));
    QCOMPARE(pairsOf(0, 20, 2), (QList<Pair> {{60, 0}, {198, 90}}));
    QCOMPARE(seq().SequencerLen(0, 0), 10);
    QCOMPARE(SequenceViewState::Views->SeqLen_A, 10);
}

void TrackOperationsTest::trackResetIsOneUndoStepAndOneDump()
{
    SequencerTestState state;
    state.setLastStep(20);
    putPairs(0, 5, {{61, 228}});
    putPairs(3, 5, {{128 + 62, 100}});
    const QByteArray before = SharedState::EditBuffer->Data;

    // A full reset of track 3 writes note 64 and velocity 0, as step 5 shows. It sends one
    // 1176-byte message and records one undo step holding the image from before, while track 0
    // keeps its length of 20.
    seq().PS_TrackReset(0, 3, true);
    QCOMPARE(pairsOf(3, 5, 1), (QList<Pair> {{64, 0}}));
    QCOMPARE(seq().SequencerLen(0, 0), 20);
    QCOMPARE(state.sent.size(), 1);
    QCOMPARE(state.sent.first().size(), 1176);
    // The undo text shows the track as number 4, one more than its index 3.
    QCOMPARE(EditBufferUndo::History->UndoText, QStringLiteral("Undo Track 4reset"));
    QCOMPARE(EditBufferUndo::History->UndoCount(), 1);
    QCOMPARE(EditBufferUndo::History->TakeUndoSnapshot(), before);

    // Resetting track 0 drops the length to 0 with step 0 a rest. With false as the last argument,
    // no further message is sent.
    seq().PS_TrackReset(0, 0, false);
    QCOMPARE(seq().SequencerLen(0, 0), 0);
    QVERIFY(!seq().is_Note(0, 0, 0));
    QCOMPARE(state.sent.size(), 1);
}

void TrackOperationsTest::copyAndPasteMoveWholeBytes()
{
    SequencerTestState state;
    for (int s = 0; s < 64; ++s)
        putPairs(2, s, {{(s * 11 + 128) & 0xFF, (s * 29) & 0xFF}});
    const QByteArray before = state.sequencerBytes();
    // A copy is the track's 128-byte block, note bytes then velocity bytes.
    const QByteArray block = seq().PS_CopyFromTrack(0, 2);
    QCOMPARE(block.size(), 128);
    QCOMPARE(block, before.mid(2 * 128, 128));
    seq().PS_TrackReset(0, 2, false);
    // A block one byte short is not pasted, so step 0 still shows the reset values 64 and 0.
    seq().PS_PasteToTrack(0, 2, block.left(127));
    QCOMPARE(pairsOf(2, 0, 1), (QList<Pair> {{64, 0}}));
    seq().PS_PasteToTrack(0, 2, block);
    QCOMPARE(state.sequencerBytes(), before);
}

void TrackOperationsTest::factoryProgramsSurviveCyclesAndStayInTheirTrack()
{
    ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
    const QList<QByteArray> dumps = FactoryDumps::read(path);
    QCOMPARE(dumps.size(), FactoryDumps::Count);
    SequencerTestState state;
    // Every seventh program, unpacked from its dump, is loaded and tested.
    for (int i = 0; i < dumps.size(); i += 7) {
        state.loadProgram(SysexPacking::UnPackData(dumps[i]));
        const QByteArray program = SharedState::EditBuffer->Data;
        const int last = seq().SequencerLen(0, 0);
        for (int track = 0; track < 6; ++track) {
            seq().Fun_set_Range_L(0, 1);
            seq().Fun_set_Range_R(0, 63);
            // With at least two steps, a cycle left then right over 1..63 must restore the program
            // exactly.
            if (last >= 1) {
                seq().PS_ApplyCycle_Left(0, track);
                seq().PS_ApplyCycle_Right(0, track);
                QVERIFY2(SharedState::EditBuffer->Data == program, qPrintable(QString::number(i)));
            }
            // After a transpose and a shift left, only this track's 128 bytes among the first 1024
            // may differ, and no note value may exceed 127.
            seq().PS_ApplyTranspose(0, track, 12);
            seq().PS_ApplyShift_Left(0, track);
            const QByteArray changed = SharedState::EditBuffer->Data;
            for (int b = 0; b < 1024; ++b) {
                const bool inTrack = b >= 128 + 128 * track && b < 256 + 128 * track;
                if (!inTrack && changed[b] != program[b])
                    QFAIL(qPrintable(QStringLiteral("program %1 track %2: byte %3 changed").arg(i).arg(track).arg(b)));
            }
            for (int s = 0; s < 64; ++s)
                QVERIFY(seq().get_Value_Note(0, track, s) <= 127);
            // Reloading before the next track keeps each track's check against the original
            // program.
            state.loadProgram(program);
        }
        // After all six tracks and their reloads, the length matches the loaded program.
        QCOMPARE(seq().SequencerLen(0, 0), last);
    }
}

QTEST_GUILESS_MAIN(TrackOperationsTest)
#include "tst_track_operations.moc"
