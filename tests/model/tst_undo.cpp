/*
 * Checks the undo history that edits of the shared edit buffer record into, used the way the
 * program uses it: record before each change, then apply whatever snapshot Undo or Redo hands
 * back. Each test starts from a fresh history and a zeroed edit buffer. The tests pin down when
 * consecutive records merge into one step, how the captions follow the position in the list, how
 * the list is trimmed, and what the two reset calls clear.
 */
#include "app/core/SharedState.h"
#include "core/CoreHooks.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"

#include <QTest>

namespace {

// Dereferences the pointer that init replaces before every test, so a reference must not be kept
// from one test to the next.
Program &edit() { return *SharedState::EditBuffer; }

// What a control does: record, then change the edit buffer.
void turn(int byte, int value)
{
    // Recording first makes the snapshot hold the value before the change; swapping the two lines
    // would make Undo return to the new value.
    EditBufferUndo::History->Add_Param(byte);
    edit().setByte(byte, value);
}

// What Send_UNDO does with the snapshot Undo or Redo hands back.
bool apply(const QByteArray &snapshot)
{
    // An empty snapshot means there is nothing to undo or redo, so the buffer is left untouched
    // and the caller sees false.
    if (snapshot.isEmpty())
        return false;
    edit().Data = snapshot;
    return true;
}

bool undo() { return apply(EditBufferUndo::History->TakeUndoSnapshot()); }
bool redo() { return apply(EditBufferUndo::History->TakeRedoSnapshot()); }

}

class UndoTest : public QObject {
    Q_OBJECT
private:
    UndoHistory &history() { return *EditBufferUndo::History; }

private slots:
    void initTestCase()
    {
        CoreHooks::install();
        ParameterTable::Load_Parameters();
    }

    void init()
    {
        // Both are replaced rather than cleared, so no step, caption or remembered parameter
        // carries over from one test to the next.
        EditBufferUndo::History = std::make_unique<UndoHistory>();
        SharedState::EditBuffer = std::make_shared<Program>();
        edit().SetData(QByteArray(Program::Size, '\0'));
    }

    void startsEmpty()
    {
        QCOMPARE(history().UndoCount(), 0);
        QCOMPARE(history().RedoCount(), 0);
        // -1 in both means that no parameter byte and no once-key has been recorded yet.
        QCOMPARE(history().previous_ParNo, -1);
        QCOMPARE(history().previous_Desc, -1);
        QVERIFY(!undo());
        QVERIFY(!redo());
        QCOMPARE(history().UndoText, QStringLiteral("Undo"));
    }

    void aDragIsOneStepThatReturnsToTheValueBeforeIt()
    {
        edit().setByte(20, 10);
        // The 49 turns of byte 20 in a row, 11 to 59, merge into one step whose snapshot holds 10,
        // the value before the first turn.
        for (int value = 11; value < 60; ++value)
            turn(20, value);
        QCOMPARE(history().UndoCount(), 1);
        QCOMPARE(history().UndoText, QStringLiteral("Undo RESONANCE"));
        QVERIFY(undo());
        QCOMPARE(edit().byteAt(20), 10);
        // The caption names the snapshot before the one just restored; with none left it is the
        // bare "Undo ".
        QCOMPARE(history().UndoText, QStringLiteral("Undo "));
        QCOMPARE(history().RedoText, QStringLiteral("Redo RESONANCE"));
    }

    void sameParameterAfterAnUndoRecordsAgain()
    {
        turn(20, 1);
        turn(24, 1);
        QVERIFY(undo());
        // The undo ends the run of byte 24, so turning it again records a new step: 1 left after
        // the undo plus this one gives 2.
        turn(24, 2);
        QCOMPARE(history().UndoCount(), 2);
        QCOMPARE(history().UndoText, QStringLiteral("Undo RESONANCE ")); // byte 24's own caption
    }

    void coalescingByParameter()
    {
        // Only a run on the same byte merges, so byte 0, then byte 3, then byte 0 again make three
        // steps.
        turn(0, 1);
        turn(3, 1);
        turn(0, 2);
        QCOMPARE(history().UndoCount(), 3);

        init();
        turn(0, 1);
        // Both label calls record a step but leave the remembered byte at 0, so the next turn of
        // byte 0 merges: 1 becomes 2 here, and 3 after Add_Data.
        history().Add_mParams(0, QStringLiteral("Delete Note"));
        edit().setByte(300, 5);
        turn(0, 2);
        QCOMPARE(history().UndoCount(), 2);
        history().Add_Data(QStringLiteral("Paste"));
        turn(0, 3);
        QCOMPARE(history().UndoCount(), 3);
    }

    void addOnceRecordsOncePerKey()
    {
        // A repeated key merges into the last step, while a different key in between makes the
        // same key record again: 114, 114, 214, 114 gives 3.
        history().Add_Once(114, QStringLiteral("Envelope"));
        history().Add_Once(114, QStringLiteral("Envelope"));
        QCOMPARE(history().UndoCount(), 1);
        history().Add_Once(214, QStringLiteral("Envelope"));
        history().Add_Once(114, QStringLiteral("Envelope"));
        QCOMPARE(history().UndoCount(), 3);
        // Keys of Add_Once and bytes of Add_Param are counted apart.
        turn(11, 1);
        // Add_Once still matches its last key, 114, although a byte was turned since, and it
        // leaves the remembered byte at 11.
        history().Add_Once(114, QStringLiteral("Envelope"));
        QCOMPARE(history().UndoCount(), 4);
        QCOMPARE(history().previous_ParNo, 11);
    }

    void undoOfTheLastSnapshotForgetsTheOnceKey()
    {
        history().Add_Once(11, QStringLiteral("Pad Changes"));
        history().Add_Once(14, QStringLiteral("Envelope"));
        // The first undo keeps key 14; only undoing the last remaining snapshot resets it to -1.
        QVERIFY(undo());
        QCOMPARE(history().previous_Desc, 14);
        QVERIFY(undo());
        QCOMPARE(history().previous_Desc, -1);
        QCOMPARE(history().UndoText, QStringLiteral("Undo "));
        QCOMPARE(history().RedoText, QStringLiteral("Redo Pad Changes"));
    }

    void labelsFollowUndoAndRedo()
    {
        history().Add_mParams(0, QStringLiteral("Note Tie"));
        edit().setByte(128, 1);
        history().Add_mParams(0, QStringLiteral("Transpose Note"));
        edit().setByte(128, 2);
        history().Add_mParams(0, QStringLiteral("Delete Note"));
        edit().setByte(128, 3);

        // After an undo, Undo shows the label of the snapshot the next undo would restore, and
        // Redo shows the label of the one just restored.
        QVERIFY(undo());
        QCOMPARE(history().UndoText, QStringLiteral("Undo Transpose Note"));
        QCOMPARE(history().RedoText, QStringLiteral("Redo Delete Note"));
        QVERIFY(undo()); // two snapshots before it: no label
        QCOMPARE(history().UndoText, QStringLiteral("Undo "));
        QCOMPARE(history().RedoText, QStringLiteral("Redo Transpose Note"));
        QCOMPARE(edit().byteAt(128), 1);

        // Redo moves forward without rewriting either caption.
        QVERIFY(redo()); // Redo leaves the captions alone
        QCOMPARE(edit().byteAt(128), 2);
        QCOMPARE(history().RedoText, QStringLiteral("Redo Transpose Note"));
        QVERIFY(undo()); // the label of the redone index is still there
        QCOMPARE(history().RedoText, QStringLiteral("Redo Transpose Note"));
        QCOMPARE(edit().byteAt(128), 1);
    }

    void undoRedoUndoLeavesTheFirstUndosState()
    {
        turn(7, 10);
        turn(8, 20);
        QVERIFY(undo());
        const QByteArray afterUndo = edit().Data;
        QVERIFY(redo());
        QCOMPARE(edit().byteAt(8), 20);
        QVERIFY(undo());
        QCOMPARE(edit().Data, afterUndo);
        QCOMPARE(history().UndoCount(), 1);
        QCOMPARE(history().RedoCount(), 1);
    }

    void aNewChangeEmptiesTheRedoList()
    {
        turn(7, 10);
        QVERIFY(undo());
        // A new record after an undo drops the step that could have been redone, so redo fails and
        // the new value stays.
        turn(9, 1);
        QCOMPARE(history().RedoCount(), 0);
        QCOMPARE(history().RedoText, QStringLiteral("Can't Redo"));
        QVERIFY(!redo());
        QCOMPARE(edit().byteAt(9), 1);
    }

    void moreThanAHundredSnapshotsDropTheOldestForty()
    {
        // Each record stores the step number in byte 900, labelled with it.
        for (int step = 0; step < 102; ++step) {
            // Recording comes before the set, so the snapshot labelled Step k holds the k written
            // one step earlier; Step 0's snapshot holds the initial 0.
            history().Add_Data(QStringLiteral("Step %1").arg(step));
            edit().setByte(900, step + 1);
            // At step 100 all 101 records are still kept; the trim comes with the 102nd record.
            if (step == 100)
                QCOMPARE(history().UndoCount(), 101);
        }
        // 102 records less the 40 oldest leave 62.
        QCOMPARE(history().UndoCount(), 62);
        QCOMPARE(history().UndoText, QStringLiteral("Undo Step 101"));
        // The 40 oldest (steps 0-39) went; every Undo shows the label of the
        // snapshot that the next Undo restores.
        for (int step = 101; step >= 40; --step) {
            QVERIFY(undo());
            QCOMPARE(edit().byteAt(900), step);
            if (step >= 42)
                QCOMPARE(history().UndoText, QStringLiteral("Undo Step %1").arg(step - 1));
            QCOMPARE(history().RedoText, QStringLiteral("Redo Step %1").arg(step));
        }
        QVERIFY(!undo());
        QCOMPARE(history().RedoCount(), 62);
    }

    void resetTotalEmptiesBothListsSoNothingIsUndone()
    {
        turn(7, 10);
        turn(8, 20);
        QVERIFY(undo());
        // ResetTotal also sets Reseted and switches both captions to their "Can't" form, while
        // byte 7 keeps the 10 left by the earlier undo.
        history().ResetTotal();
        QVERIFY(history().Reseted);
        QCOMPARE(history().UndoText, QStringLiteral("Can't Undo "));
        QCOMPARE(history().RedoText, QStringLiteral("Can't Redo "));
        QVERIFY(!undo());
        QVERIFY(!redo());
        QCOMPARE(edit().byteAt(7), 10);
        // The same knob right after counts as a new step.
        turn(7, 11);
        QCOMPARE(history().UndoCount(), 1);
        QVERIFY(!history().Reseted);
        QCOMPARE(history().UndoText, QStringLiteral("Undo OSC 1"));
    }

    void resetTotalChangesTheCaptionsOnceBetweenRecords()
    {
        int notices = 0;
        // A second ResetTotal with no record in between does not fire the notice again; the next
        // record fires it.
        history().MenuTextsChanged = [&notices] { ++notices; };
        history().ResetTotal();
        history().ResetTotal();
        QCOMPARE(notices, 1);
        turn(7, 1);
        QCOMPARE(notices, 2);
    }

    void resetEmptiesOnlyTheUndoList()
    {
        turn(7, 10);
        turn(8, 20);
        QVERIFY(undo());
        // Reset clears the undo list and the remembered byte, keeps the redo list and restores the
        // plain captions.
        history().Reset();
        QCOMPARE(history().UndoCount(), 0);
        QCOMPARE(history().RedoCount(), 1);
        QCOMPARE(history().UndoText, QStringLiteral("Undo"));
        QCOMPARE(history().RedoText, QStringLiteral("Redo"));
        QCOMPARE(history().previous_ParNo, -1);
    }
};

QTEST_GUILESS_MAIN(UndoTest)
#include "tst_undo.moc"
