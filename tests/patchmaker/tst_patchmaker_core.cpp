/*
 * Tests the Patch Maker model without its window. Picking a stored program for a group copies only
 * that group's bytes into the edit buffer and records an undo step. The result goes out as one
 * edit dump once the send delay has passed since the last pick, with time driven by the test's
 * tick calls. Volume, tempo and arpeggiator locks put back the values the editor last showed, in
 * the edit buffer and as NRPN messages after the dump. MidiTestBench collects everything that is
 * sent.
 */
#include "app/core/SharedState.h"
#include "files/core/ProgramLibrary.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"
#include "model/UndoHistory.h"
#include "patchmaker/core/PatchMakerModel.h"
#include "support/ControlsFixture.h"
#include "support/MidiTestBench.h"

#include <QSignalSpy>
#include <QTest>

using SharedState::EditBuffer;
using SharedState::BankPrograms;

namespace {

// An edit dump is recognised by its total length of 1176 bytes and a fixed four-byte header.
bool isEditDump(const QByteArray &message)
{
    return message.size() == 1176 && message.startsWith(hexBytes("F0 01 2D 03"));
}

QList<QByteArray> editDumps(const QList<QByteArray> &sent)
{
    QList<QByteArray> dumps;
    for (const QByteArray &message : sent)
        if (isEditDump(message))
            dumps << message;
    return dumps;
}

// Lists the indices where the arrays differ; after must be at least as long as before, which holds
// for the edit buffer before and after a pick.
QList<int> changedBytes(const QByteArray &before, const QByteArray &after)
{
    QList<int> changed;
    for (int i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            changed << i;
    return changed;
}

// The edit program as the editor last showed it, with known knob values.
void showEdit(int volume, int tempo, int arp)
{
    EditBuffer->setByte(PatchMakerModel::VolumeByte, volume);
    EditBuffer->setByte(PatchMakerModel::TempoByte, tempo);
    EditBuffer->setByte(PatchMakerModel::ArpByte, arp);
    // Showing the edit makes these the values the locks remember, as the lock test's expected
    // values show.
    EditBuffer->Display_Sound();
}

}

// Building the edit program from groups of stored programs, the delayed send
// and the locks, without the window.
class PatchMakerCoreTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a fresh history and an empty library.
        EditBufferUndo::History = std::make_unique<UndoHistory>();
        ProgramLibrary::LibraryCounts.fill(0);
        for (auto &category : ProgramLibrary::LibraryPrograms)
            category.clear();
    }

    void groupPickCopiesOnlyItsBytes_data()
    {
        QTest::addColumn<int>("selector");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QString>("group");
        QTest::newRow("oscillator 1") << 1 << QList<int> {0, 3, 5, 11, 18} << "oscillator 1";
        QTest::newRow("mixer") << 3 << QList<int> {7, 8, 9, 10} << "mixer";
        QTest::newRow("clock") << 16 << QList<int> {87, 92} << "clock";
        QTest::newRow("arpeggiator") << 17 << QList<int> {89, 90, 91} << "arpeggiator";
        QTest::newRow("sequencer copies nothing") << 18 << QList<int> {} << "sequencer";
    }

    void groupPickCopiesOnlyItsBytes()
    {
        QFETCH(int, selector);
        QFETCH(QList<int>, bytes);
        QFETCH(QString, group);
        MidiTestBench bench;
        PatchMakerModel model;
        const QByteArray before = EditBuffer->Data;
        QSignalSpy moved(&model, &PatchMakerModel::selectorMoved);

        // The last argument is the time of the pick: the dump is due at 1200, so tick(1199) sends
        // nothing and tick(1200) sends one.
        model.GroupPrgA_Changed(selector, 7, 42, 0, 1000);

        // Only the group's bytes change, each to the picked program's value; the sequencer group
        // changes no byte at all.
        QCOMPARE(changedBytes(before, EditBuffer->Data), bytes);
        for (int byte : bytes)
            QCOMPARE(EditBuffer->byteAt(byte), BankPrograms[7][42]->byteAt(byte));
        QCOMPARE(moved.count(), 0);
        // Bank 7 shows as F7, and its program 42 shows as 742.
        QCOMPARE(model.StatusCaption, QStringLiteral("Replace ") + group +
                                         QStringLiteral(" group  with parameters from  F7 742 ") +
                                         BankPrograms[7][42]->Name());
        QVERIFY(bench.sent.isEmpty());
        model.tick(1199);
        QVERIFY(bench.sent.isEmpty());
        model.tick(1200);
        QCOMPARE(editDumps(bench.sent).size(), 1);
        QVERIFY(!model.hintVisible);
    }

    void voicePickCopiesAllButNameAndCategory()
    {
        MidiTestBench bench;
        PatchMakerModel model;
        const QByteArray before = EditBuffer->Data;
        const Program &source = *BankPrograms[2][15];

        model.GroupPrgA_Changed(PatchMakerModel::VoiceSelector, 2, 15, 0, 0);

        for (int i = 0; i < Program::Size; ++i) {
            // Bytes 106 to 126, 21 in all, keep their earlier values; every other byte comes from
            // the source.
            const bool kept = i >= 106 && i <= 126;
            QCOMPARE(EditBuffer->byteAt(i), kept ? static_cast<unsigned char>(before[i]) : source.byteAt(i));
        }
        // A voice pick moves every other selector to the same bank and program.
        for (int k = 1; k < PatchMakerModel::SelectorCount; ++k) {
            QCOMPARE(model.selectors[k].gBank, 2);
            QCOMPARE(model.selectors[k].gProg, 15);
        }
        QCOMPARE(model.StatusCaption, QStringLiteral("Replace with Voice  form: U2 215 ") + source.Name());
        model.tick(PatchMakerModel::SendDelay);
        const QList<QByteArray> dumps = editDumps(bench.sent);
        QCOMPARE(dumps.size(), 1);
        // The dump is the only message, because no lock is on.
        QCOMPARE(bench.sent.size(), 1);
    }

    void aBurstOfPicksGivesOneDumpOfTheLastProgram()
    {
        MidiTestBench bench;
        PatchMakerModel model;
        const int undoBefore = EditBufferUndo::History->UndoCount();
        // Each pick pushes the send back: the delay counts from the last pick at 190, so the dump
        // is due at 390 and carries program 3. The whole burst is a single undo step.
        model.GroupPrgA_Changed(1, 0, 1, 0, 0);
        model.GroupPrgA_Changed(1, 0, 2, 0, 80);
        model.tick(150);
        model.GroupPrgA_Changed(1, 0, 3, 0, 190);
        model.tick(389);
        QVERIFY(bench.sent.isEmpty());
        model.tick(390);
        model.tick(1000);

        const QList<QByteArray> dumps = editDumps(bench.sent);
        QCOMPARE(dumps.size(), 1);
        for (int byte : {0, 3, 5, 11, 18})
            QCOMPARE(EditBuffer->byteAt(byte), BankPrograms[0][3]->byteAt(byte));
        QCOMPARE(EditBufferUndo::History->UndoCount(), undoBefore + 1);

        // The next burst is a step of its own.
        model.GroupPrgA_Changed(2, 0, 4, 0, 2000);
        QCOMPARE(EditBufferUndo::History->UndoCount(), undoBefore + 2);
    }

    void locksRestoreTheirValueInTheSoundAndOnTheInstrument_data()
    {
        QTest::addColumn<int>("lock");   // 0 volume, 1 tempo, 2 arpeggiator
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("nrpn");
        QTest::addColumn<int>("remembered");
        QTest::newRow("volume") << 0 << 27 << 62 << 100;
        QTest::newRow("tempo") << 1 << 87 << 167 << 120;
        QTest::newRow("arpeggiator") << 2 << 91 << 160 << 1;
    }

    void locksRestoreTheirValueInTheSoundAndOnTheInstrument()
    {
        QFETCH(int, lock);
        QFETCH(int, byte);
        QFETCH(int, nrpn);
        QFETCH(int, remembered);
        MidiTestBench bench;
        showEdit(100, 120, 1);
        BankPrograms[2][15]->setByte(27, 50);
        BankPrograms[2][15]->setByte(87, 60);
        BankPrograms[2][15]->setByte(91, 0);
        PatchMakerModel model;
        model.VOLX_L = lock == 0;
        model.BPMX_L = lock == 1;
        model.ARPX_L = lock == 2;

        // Oscillator 1 does not touch the locked byte: the lock still acts.
        model.GroupPrgA_Changed(lock == 2 ? 1 : 0, 2, 15, 0, 0);
        model.tick(PatchMakerModel::SendDelay);

        // The dump is followed by four messages, the NRPN that sets the locked parameter back to
        // its remembered value.
        QCOMPARE(bench.sent.size(), 5);
        QVERIFY(isEditDump(bench.sent.first()));
        QCOMPARE(bench.sent.mid(1), ControlsFixture::nrpn(nrpn, remembered));
        QCOMPARE(EditBuffer->byteAt(byte), remembered);
        // The remembered value is restored in both the edit buffer and the parameter table.
        QCOMPARE(ParameterTable::ParV(byte).xValue, remembered);
    }

    void withoutLocksThePickedValuesStay()
    {
        MidiTestBench bench;
        showEdit(100, 120, 1);
        BankPrograms[2][15]->setByte(27, 50);
        BankPrograms[2][15]->setByte(87, 60);
        BankPrograms[2][15]->setByte(91, 0);
        PatchMakerModel model;
        model.GroupPrgA_Changed(0, 2, 15, 0, 0);
        model.tick(PatchMakerModel::SendDelay);
        // Without locks only the dump is sent, and the table keeps the source's 50, 60 and 0.
        QCOMPARE(bench.sent.size(), 1);
        QCOMPARE(ParameterTable::ParV(27).xValue, 50);
        QCOMPARE(ParameterTable::ParV(87).xValue, 60);
        QCOMPARE(ParameterTable::ParV(91).xValue, 0);
    }

    void hoverTexts()
    {
        MidiTestBench bench;
        PatchMakerModel model;
        model.selectors[0].gBank = 5;
        model.selectors[0].gProg = 3;
        // Hovering describes what a pick of the selector's current bank and program would do;
        // selector 11 with layer 1 names voice B, and bank 0 program 0 reads U0 000.
        model.GroupPrgA_MouseEnter(0);
        QCOMPARE(model.StatusCaption,
                 QStringLiteral("Replace current Voice with the Voice form: F5 503 ") + BankPrograms[5][3]->Name());
        model.selectors[11].gLayer = 1;
        model.GroupPrgA_MouseEnter(11);
        QCOMPARE(model.StatusCaption,
                 QStringLiteral("Replace low frequency oscillators group with paramers from voice B U0 000 ") +
                     BankPrograms[0][0]->Name());
        model.GroupPrgA_MouseExit();
        QCOMPARE(model.StatusCaption, QString());
        QVERIFY(bench.sent.isEmpty());
    }

    void addToLibraryAddsACopyUnderItsCategory()
    {
        MidiTestBench bench;
        EditBuffer->setByte(Program::CategoryByte, 7);
        PatchMakerModel model;
        // Each call adds its own copy: two calls give 2 entries, equal in data to the edit buffer
        // but separate objects.
        model.addToLibrary();
        model.addToLibrary();
        QCOMPARE(ProgramLibrary::LibraryCounts[7], 2);
        QCOMPARE(ProgramLibrary::LibraryPrograms[7][0]->Data, EditBuffer->Data);
        QVERIFY(ProgramLibrary::LibraryPrograms[7][0].get() != EditBuffer.get());
    }
};

QTEST_GUILESS_MAIN(PatchMakerCoreTest)
#include "tst_patchmaker_core.moc"
