/*
 * Tests the arpeggiator's step model, ArpPattern, and the free helpers of ArpSteps, without any
 * window. Each test gets a fresh SequencerTestState and an ArpPattern whose send function goes
 * through ParameterChange::SendParamChange, so every change it sends can be read back from
 * state->sent as NRPN and value pairs. The tests compare those pairs, the edit buffer's bytes and
 * the pattern's shown notes and velocities. The usual order is: write steps into the edit buffer,
 * load them, clear what was sent, then act. The pattern's recentre signal is fed back into
 * sliderChanged, as the window does.
 */
#include "app/core/SharedState.h"
#include "arp/core/ArpPattern.h"
#include "arp/core/ArpSteps.h"
#include "midi/core/ParameterChange.h"
#include "model/Program.h"
#include "support/SequencerTestState.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ArpSteps;
using Slider = ArpSteps::Slider;
using Nrpns = QList<QPair<int, int>>;

// Registered so that Values and Slider can serve as QTest data columns and signal-spy arguments.
Q_DECLARE_METATYPE(ArpSteps::Values)
Q_DECLARE_METATYPE(ArpSteps::Slider)

namespace {

// The listed values fill steps from 0 upward, and every other step gets rest. For example,
// filled({60, 40, 72}, 64) gives 60, 40, 72, and then 64 on every later step.
Values filled(std::initializer_list<int> first, int rest)
{
    Values values;
    values.fill(rest);
    int step = 0;
    for (int value : first)
        values[step++] = value;
    return values;
}

// Each step holds one more than the previous step, so ascending(40) gives 40, 41, 42 and so on.
// Each step can then be told apart after a rotation.
Values ascending(int from)
{
    Values values {};
    for (int step = 0; step < Steps; ++step)
        values[step] = from + step;
    return values;
}

void sendThroughParameterPath(int byte, int nrpn, int value)
{
    // Sends through the application's own parameter path, so the resulting messages reach the test
    // state like any other change.
    ParameterChange::SendParamChange(1, byte, 0, nrpn, value, true);
}

// Writes straight into the edit buffer without sending anything. It sets up steps before load().
void putSteps(const Values &notes, const Values &velocities)
{
    for (int step = 0; step < Steps; ++step) {
        SharedState::EditBuffer->setByte(noteByte(step), notes[step]);
        SharedState::EditBuffer->setByte(velocityByte(step), velocities[step]);
    }
}

// The expected NRPN list for a full note send, in step order. Each NRPN number is the step's note
// byte plus 128.
Nrpns noteNrpns(const Values &notes)
{
    Nrpns expected;
    for (int step = 0; step < Steps; ++step)
        expected << qMakePair(noteByte(step) + 128, notes[step]);
    return expected;
}

Nrpns velocityNrpns(const Values &velocities)
{
    Nrpns expected;
    for (int step = 0; step < Steps; ++step)
        expected << qMakePair(velocityByte(step) + 128, velocities[step]);
    return expected;
}

}

class ArpCoreTest : public QObject {
    Q_OBJECT

private:
    // Created before the pattern in init() and released after it in cleanup(), so the pattern
    // never outlives the state it sends into.
    std::unique_ptr<SequencerTestState> state;
    std::unique_ptr<ArpPattern> pattern;

    // The steps in the edit buffer and loaded, with nothing sent yet.
    void loadSteps(const Values &notes, const Values &velocities)
    {
        putSteps(notes, velocities);
        // Loading happens after the bytes are written, and the sent list is cleared afterwards, so
        // only what the test does next is compared.
        pattern->load(*SharedState::EditBuffer);
        state->sent.clear();
    }

private slots:
    void init()
    {
        state = std::make_unique<SequencerTestState>();
        // The pattern is given the send function above, and it uses that function for every change
        // it sends.
        pattern = std::make_unique<ArpPattern>(&sendThroughParameterPath);
        // A re-centred slider raises its change again, as the window's slider does.
        connect(pattern.get(), &ArpPattern::recentre, pattern.get(),
                [this](Slider slider, int value) { pattern->sliderChanged(slider, value, false); });
    }

    void cleanup()
    {
        pattern.reset();
        state.reset();
    }

    // Expected mappings. 736 / 32 = 23 pixels per column, so x 22 is step 0 and x 23 is step 1,
    // and x below 0 or past the end is clamped to the first or last step. Velocity is 127 minus y,
    // clamped to 0..127, so y 63 gives 64. Rows count up from the bottom: the top gives row 35 and
    // y 386..400 give row 0. Only y outside 0..400 gives -1.
    void pointerPositions_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("expected");
        // Note grid and strips 736 wide with 32 columns; velocity strip 127
        // high; note grid 400 high with 36 rows.
        QTest::newRow("x 0 is step 0") << "column" << 0 << 0;
        QTest::newRow("x 22 is step 0") << "column" << 22 << 0;
        QTest::newRow("x 23 is step 1") << "column" << 23 << 1;
        QTest::newRow("x 713 is step 31") << "column" << 713 << 31;
        QTest::newRow("x -5 acts on step 0") << "column" << -5 << 0;
        QTest::newRow("x 800 acts on step 31") << "column" << 800 << 31;
        QTest::newRow("velocity y 0") << "velocity" << 0 << 127;
        QTest::newRow("velocity y 63") << "velocity" << 63 << 64;
        QTest::newRow("velocity y 127") << "velocity" << 127 << 0;
        QTest::newRow("velocity above") << "velocity" << -10 << 127;
        QTest::newRow("velocity below") << "velocity" << 140 << 0;
        QTest::newRow("row y 0") << "row" << 0 << 35;
        QTest::newRow("row y 8") << "row" << 8 << 35;
        QTest::newRow("row y 9") << "row" << 9 << 34;
        QTest::newRow("row y 385") << "row" << 385 << 1;
        QTest::newRow("row y 386") << "row" << 386 << 0;
        QTest::newRow("row y 400") << "row" << 400 << 0;
        QTest::newRow("row y -1 is outside") << "row" << -1 << -1;
        QTest::newRow("row y 401 is outside") << "row" << 401 << -1;
    }

    void pointerPositions()
    {
        QFETCH(QString, what);
        QFETCH(int, position);
        QFETCH(int, expected);
        if (what == QLatin1String("column"))
            QCOMPARE(columnAt(position, 736, 32), expected);
        else if (what == QLatin1String("velocity"))
            QCOMPARE(velocityAt(position, 127), expected);
        else
            QCOMPARE(rowAt(position, 400, 36), expected);
    }

    // A note's name is its place within twelve and its octave is note / 12. So 61 is C# in octave
    // 5 (61 = 5 * 12 + 1), and 71 is B in octave 5. The value 128 is no note: it shows "*" with no
    // octave.
    void captionsOfNotes_data()
    {
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("octave");
        QTest::newRow("36") << 36 << "C" << "3";
        QTest::newRow("61") << 61 << "C#" << "5";
        QTest::newRow("71") << 71 << "B" << "5";
        QTest::newRow("no note") << 128 << "*" << "";
    }

    void captionsOfNotes()
    {
        QFETCH(int, note);
        QFETCH(QString, name);
        QFETCH(QString, octave);
        QCOMPARE(noteCaption(note), name);
        QCOMPARE(octaveCaption(note), octave);
    }

    // load() returns the view offset: the lowest note, but never above 92. It is also 92 when no
    // step holds a note (128), as in "one 127, the others none", where 127 is capped to 92.
    void loadingShowsTheStepsAndChoosesTheView_data()
    {
        QTest::addColumn<Values>("notes");
        QTest::addColumn<int>("offset");
        QTest::newRow("lowest note 40") << filled({60, 40, 72}, 64) << 40;
        QTest::newRow("lowest note 100") << filled({100}, 110) << 92;
        QTest::newRow("no notes at all") << filled({}, 128) << 92;
        QTest::newRow("one 127, the others none") << filled({127}, 128) << 92;
        QTest::newRow("lowest note 0") << filled({0}, 128) << 0;
    }

    void loadingShowsTheStepsAndChoosesTheView()
    {
        QFETCH(Values, notes);
        QFETCH(int, offset);
        // Velocities 90, 91, … let each step's velocity be checked apart from its note.
        putSteps(notes, ascending(90));
        const QByteArray before = SharedState::EditBuffer->Data;
        QSignalSpy loaded(pattern.get(), &ArpPattern::loaded);
        // A load emits loaded exactly once, changes no byte and sends nothing.
        QCOMPARE(pattern->load(*SharedState::EditBuffer), offset);
        QCOMPARE(loaded.size(), 1);
        for (int step = 0; step < Steps; ++step) {
            QCOMPARE(pattern->notes()[step], notes[step]);
            QCOMPARE(pattern->velocities()[step], 90 + step);
        }
        QVERIFY(state->sent.isEmpty());
        QCOMPARE(SharedState::EditBuffer->Data, before);
    }

    // The columns are: send, the flag passed to the setter; changes, whether the shown value
    // changes and the shown signal fires; and sends, whether the byte is stored and one NRPN is
    // sent. A value equal to the step's value does nothing. Note 128 is accepted as no note, while
    // velocity 128 and -1 for either are ignored.
    void stepEditsStoreAndSendUnderTheTableNrpn_data()
    {
        QTest::addColumn<bool>("isNote");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<bool>("sends");
        // The steps hold note 60 and velocity 100 before each row.
        QTest::newRow("note sent") << true << 0 << 71 << true << true << true;
        QTest::newRow("last step's note") << true << 31 << 36 << true << true << true;
        QTest::newRow("no note is a value like a note") << true << 5 << 128 << true << true << true;
        QTest::newRow("same note sends nothing") << true << 3 << 60 << true << false << false;
        QTest::newRow("note shown only") << true << 3 << 62 << false << true << false;
        QTest::newRow("note -1 ignored") << true << 3 << -1 << true << false << false;
        QTest::newRow("velocity sent") << false << 7 << 64 << true << true << true;
        QTest::newRow("same velocity sends nothing") << false << 7 << 100 << true << false << false;
        QTest::newRow("velocity shown only") << false << 7 << 20 << false << true << false;
        QTest::newRow("velocity 128 ignored") << false << 7 << 128 << true << false << false;
        QTest::newRow("velocity -1 ignored") << false << 7 << -1 << true << false << false;
    }

    void stepEditsStoreAndSendUnderTheTableNrpn()
    {
        QFETCH(bool, isNote);
        QFETCH(int, step);
        QFETCH(int, value);
        QFETCH(bool, send);
        QFETCH(bool, changes);
        QFETCH(bool, sends);
        loadSteps(filled({}, 60), filled({}, 100));
        const int byte = isNote ? noteByte(step) : velocityByte(step);
        const int before = SharedState::EditBuffer->byteAt(byte);
        // Spies on whichever shown signal belongs to the edited kind of step.
        QSignalSpy shown(pattern.get(), isNote ? &ArpPattern::noteShown : &ArpPattern::velocityShown);
        if (isNote)
            pattern->setNote(step, value, send);
        else
            pattern->setVelocity(step, value, send);
        const int shownValue = isNote ? pattern->notes()[step] : pattern->velocities()[step];
        QCOMPARE(shown.size(), changes ? 1 : 0);
        QCOMPARE(shownValue, changes ? value : before);
        QCOMPARE(SharedState::EditBuffer->byteAt(byte), sends ? value : before);
        // A sending edit produces exactly one pair: the edited byte plus 128, with the new value.
        QCOMPARE(state->sentNrpns(), sends ? (Nrpns() << qMakePair(byte + 128, value)) : Nrpns());
    }

    void clearingANoteSendsNoNote()
    {
        loadSteps(filled({}, 60), filled({}, 100));
        pattern->clearNote(5);
        // Step 5's note byte is 306 + 5, so its NRPN is 306 + 5 + 128, carrying 128 for no note.
        QCOMPARE(state->sentNrpns(), Nrpns() << qMakePair(306 + 5 + 128, 128));
        QCOMPARE(pattern->notes()[5], NoNote);
        state->sent.clear();
        // Clearing a step that already has no note sends nothing.
        pattern->clearNote(5);
        QVERIFY(state->sent.isEmpty());
    }

    // The expected results are as follows. Major (row 1) cycles root, +4, +7 on steps 0..20 and
    // puts the root on later steps. Basic (row 0) alternates root and root+4. Row 3 on 120 cycles
    // 120, 115, 120, 124, 127 on steps 0..24. Basic on 127 alternates 115 and 119, so no note
    // exceeds 127. With no note on step 0, it stays 128 and steps 1..20 cycle from 116. In row 6,
    // a step holding 128 keeps it.
    void chords_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Values>("before");
        QTest::addColumn<Values>("after");
        Values major = filled({}, 60);
        for (int step = 0; step <= 20; ++step)
            major[step] = 60 + QList<int>{0, 4, 7}[step % 3];
        QTest::newRow("Major on 60") << 1 << filled({60}, 50) << major;
        Values basic;
        for (int step = 0; step < Slots; ++step)
            basic[step] = step % 2 ? 64 : 60;
        basic[Steps] = 50;
        QTest::newRow("Basic on 60") << 0 << filled({60}, 50) << basic;
        Values high = filled({}, 120);
        for (int step = 0; step <= 24; ++step)
            high[step] = QList<int>{120, 115, 120, 124, 127}[step % 5];
        QTest::newRow("Major(2) on 120 drops an octave") << 3 << filled({120}, 0) << high;
        Values top;
        for (int step = 0; step < Slots; ++step)
            top[step] = step % 2 ? 119 : 115;
        top[Steps] = 0;
        QTest::newRow("Basic on 127") << 0 << filled({127}, 0) << top;
        Values rootless = filled({128}, 0);
        for (int step = 1; step <= 20; ++step)
            rootless[step] = 116 + QList<int>{0, 4, 7}[step % 3];
        for (int step = 21; step < Steps; ++step)
            rootless[step] = 116;
        QTest::newRow("Major on a step 0 without a note") << 1 << filled({128}, 0) << rootless;
        Values kept = filled({}, 60);
        for (int step = 0; step <= 23; ++step)
            kept[step] = 60 + QList<int>{0, 3, 7, 10}[step % 4];
        kept[2] = 128;
        QTest::newRow("a step without a note keeps it") << 6 << filled({60, 0, 128}, 0) << kept;
    }

    void chords()
    {
        QFETCH(int, row);
        QFETCH(Values, before);
        QFETCH(Values, after);
        loadSteps(before, filled({}, 100));
        pattern->applyChord(row);
        for (int step = 0; step < Steps; ++step)
            QCOMPARE(pattern->notes()[step], after[step]);
        // A chord sends every step's note in step order, including steps whose note did not
        // change.
        QCOMPARE(state->sentNrpns(), noteNrpns(after));
        // The same chord again sends the same notes again.
        state->sent.clear();
        // Unlike single-step edits, reapplying the same chord is not skipped.
        pattern->applyChord(row);
        QCOMPARE(state->sentNrpns(), noteNrpns(after));
    }

    // Slider values are offsets from each slider's neutral value, and only the last move counts.
    // For the note slider, 62 transposes by 12 and 50 by none, and 120+12 or an existing 128 gives
    // 128. For the velocity slider, lower values raise: 80 adds 20 and 150 subtracts 50, clamped
    // to 0..127 (120+20 gives 127, 30-50 gives 0). For position, the last value is the rotation,
    // so 32 comes back to the start.
    void thumbGestures_data()
    {
        QTest::addColumn<Slider>("slider");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<Values>("notes");
        QTest::addColumn<Values>("velocities");
        QTest::addColumn<Values>("shownNotes");
        QTest::addColumn<Values>("shownVelocities");
        const Values notes = filled({120, 128}, 60);
        const Values velocities = filled({120, 30}, 64);
        QTest::newRow("transpose up an octave") << Slider::Note << QList<int>{55, 62} << notes << velocities
                                                << filled({128, 128}, 72) << velocities;
        QTest::newRow("transpose there and back") << Slider::Note << QList<int>{62, 50} << notes << velocities
                                                  << filled({128, 128}, 60) << velocities;
        QTest::newRow("velocities up 20") << Slider::Velocity << QList<int>{80} << notes << velocities << notes
                                          << filled({127, 50}, 84);
        QTest::newRow("velocities down 50") << Slider::Velocity << QList<int>{150} << notes << velocities
                                            << notes << filled({70, 0}, 14);
        Values rotatedNotes = ascending(40);
        Values rotatedVelocities = ascending(80);
        for (int step = 0; step < Steps; ++step) {
            rotatedNotes[step] = 40 + (step + 3) % 32;
            rotatedVelocities[step] = 80 + (step + 3) % 32;
        }
        QTest::newRow("rotate by 3") << Slider::Position << QList<int>{1, 3} << ascending(40) << ascending(80)
                                     << rotatedNotes << rotatedVelocities;
        QTest::newRow("rotate all the way") << Slider::Position << QList<int>{32} << ascending(40)
                                            << ascending(80) << ascending(40) << ascending(80);
        QTest::newRow("press and release unmoved") << Slider::Position << QList<int>{} << ascending(40)
                                                   << ascending(80) << ascending(40) << ascending(80);
    }

    void thumbGestures()
    {
        QFETCH(Slider, slider);
        QFETCH(QList<int>, moves);
        QFETCH(Values, notes);
        QFETCH(Values, velocities);
        QFETCH(Values, shownNotes);
        QFETCH(Values, shownVelocities);
        loadSteps(notes, velocities);
        const QByteArray before = SharedState::EditBuffer->Data;
        pattern->enterSlider(slider);
        // Moves made with the thumb held, passed with true, only change what is shown.
        for (int value : moves)
            pattern->sliderChanged(slider, value, true);
        for (int step = 0; step < Steps; ++step) {
            QCOMPARE(pattern->notes()[step], shownNotes[step]);
            QCOMPARE(pattern->velocities()[step], shownVelocities[step]);
        }
        // While the thumb is held nothing is stored or sent.
        QVERIFY(state->sent.isEmpty());
        QCOMPARE(SharedState::EditBuffer->Data, before);

        QSignalSpy recentred(pattern.get(), &ArpPattern::recentre);
        pattern->releaseSlider(slider);
        Nrpns expected;
        // Releasing sends every step. Notes go first for the note and position sliders, and
        // velocities for the velocity and position sliders.
        if (slider != Slider::Velocity)
            expected << noteNrpns(shownNotes);
        if (slider != Slider::Note)
            expected << velocityNrpns(shownVelocities);
        QCOMPARE(state->sentNrpns(), expected);
        QCOMPARE(recentred.size(), 1);
        // recentre carries the slider's neutral value as its second argument. The connection made
        // in init() feeds it back into sliderChanged without the thumb.
        QCOMPARE(recentred.at(0).at(1).toInt(), neutral(slider));
        // The re-centring change moved nothing.
        QCOMPARE(pattern->notes()[0], shownNotes[0]);
        for (int step = 0; step < Steps; ++step) {
            QCOMPARE(SharedState::EditBuffer->byteAt(noteByte(step)), shownNotes[step]);
            QCOMPARE(SharedState::EditBuffer->byteAt(velocityByte(step)), shownVelocities[step]);
        }
    }

    // A change without the thumb is one arrow step from neutral. Note 51 raises every note by 1
    // and 49 lowers them by 1. Velocity 99 raises velocities by 1, and position 1 rotates by one
    // step. The second click repeats the same step from the stored result, giving 42, 38, 82 and a
    // rotation by 2.
    void changesWithoutTheThumbCommitAtOnce_data()
    {
        QTest::addColumn<Slider>("slider");
        QTest::addColumn<int>("value");
        QTest::addColumn<Values>("afterOne");
        QTest::addColumn<Values>("afterTwo");
        QTest::newRow("note arrow down") << Slider::Note << 51 << ascending(41) << ascending(42);
        QTest::newRow("note arrow up") << Slider::Note << 49 << ascending(39) << ascending(38);
        QTest::newRow("velocity arrow up") << Slider::Velocity << 99 << ascending(81) << ascending(82);
        Values once = ascending(40);
        Values twice = ascending(40);
        for (int step = 0; step < Steps; ++step) {
            once[step] = 40 + (step + 1) % 32;
            twice[step] = 40 + (step + 2) % 32;
        }
        QTest::newRow("rotate arrow") << Slider::Position << 1 << once << twice;
    }

    void changesWithoutTheThumbCommitAtOnce()
    {
        QFETCH(Slider, slider);
        QFETCH(int, value);
        QFETCH(Values, afterOne);
        QFETCH(Values, afterTwo);
        // Velocities start at 80 only for the velocity slider, so afterOne and afterTwo can be
        // read from the shown velocities.
        loadSteps(ascending(40), slider == Slider::Velocity ? ascending(80) : ascending(40));
        QSignalSpy recentred(pattern.get(), &ArpPattern::recentre);
        // No entry first: an arrow click works on the steps as they are shown.
        pattern->sliderChanged(slider, value, false);
        // A reference, so the same values can be checked again after the second click.
        const Values &shown = slider == Slider::Velocity ? pattern->velocities() : pattern->notes();
        for (int step = 0; step < Steps; ++step)
            QCOMPARE(shown[step], afterOne[step]);
        QCOMPARE(recentred.size(), 1);
        // Rotation sends notes and velocities (64 pairs). The other sliders send only their own
        // kind (32 pairs).
        QCOMPARE(state->sentNrpns().size(), slider == Slider::Position ? 64 : 32);
        const int byte = slider == Slider::Velocity ? velocityByte(0) : noteByte(0);
        QCOMPARE(SharedState::EditBuffer->byteAt(byte), afterOne[0]);
        // A second click moves on from the stored steps.
        state->sent.clear();
        pattern->sliderChanged(slider, value, false);
        for (int step = 0; step < Steps; ++step)
            QCOMPARE(shown[step], afterTwo[step]);
        const Nrpns sent = state->sentNrpns();
        // The send starts at step 0, so the first pair shows that the second click built on the
        // stored steps.
        QCOMPARE(sent.first(), qMakePair(byte + 128, afterTwo[0]));
    }

    void aThumbDragAfterACommitStartsFromTheStoredSteps()
    {
        loadSteps(ascending(40), ascending(80));
        pattern->enterSlider(Slider::Note);
        pattern->sliderChanged(Slider::Note, 62, true);
        // Release commits +12 and recentres the slider to neutral through the fed-back signal.
        pattern->releaseSlider(Slider::Note);
        // Still inside the slider: the next drag adds to the stored steps.
        pattern->sliderChanged(Slider::Note, 52, true);
        // A drag to 52 is +2 from neutral, applied to the stored 52, giving 54.
        QCOMPARE(pattern->notes()[0], 40 + 12 + 2);
    }
};

// Runs without a GUI, since only the model and free functions are tested.
QTEST_GUILESS_MAIN(ArpCoreTest)
#include "tst_arp_core.moc"
