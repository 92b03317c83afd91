/*
 * Exercises the send path, reading what MidiTestBench records in bench.sent. Covered here: NRPN
 * encoding on the wire, program selection with and without the NoEcho guard, bank writes,
 * edit-buffer dumps and whole sysex, and SendParamChange's store-and-send with clamping. The tests
 * also cover menu-driven values, the sequencer switch, the drag list's copies and PopMenu's row
 * mapping. Several tests share state through SharedState globals such as EditBuffer and
 * BankPrograms.
 */
#include "app/core/SharedState.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/ParameterChange.h"
#include "midi/core/ProgramSenders.h"
#include "midi/core/SequencerSwitch.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"
#include "support/MidiTestBench.h"

#include <QSignalSpy>
#include <QTest>

using namespace SharedState;

class MidiSendTest : public QObject {
    Q_OBJECT

private slots:
    void nrpnOnTheWire_data();
    void nrpnOnTheWire();
    void programSelectionSendsBankProgramAndRequest();
    void programSelectionUnderGuardSendsNothing();
    void programMinusOneChangesNothing();
    void writeProgramOutsideTheBanksDoesNothing();
    void writeProgramStoresACopyAndSendsTheDump();
    void editProgramWithUpdateReplacesTheEditBuffer();
    void sysexGoesOutWhole();
    void paramChange_data();
    void paramChange();
    void arpeggiatorOnStopsTheSequencerWithoutItsNrpn();
    void valueMenuChoice();
    void sequencerSwitchSendsOnlyWhenAsked();
    void dragListKeepsIndependentCopies();
    void popMenuSkipsEmptyItemsAndMapsTheChoice();
};

void MidiSendTest::nrpnOnTheWire_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("nrpn");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("wire");

    // 320 gives 63 02 (320>>7 = 2) and 62 40 (320 & 0x7F = 64). Value 1 gives 06 00 and 26 01.
    QTest::newRow("320 = 1") << 0 << 320 << 1 << hexBytes("B06302 B06240 B00600 B02601");
    QTest::newRow("1088 = 0") << 0 << 1088 << 0 << hexBytes("B06308 B06240 B00600 B02600");
    // 511 = 3*128+127, so 06 03 and 26 7F.
    QTest::newRow("511") << 0 << 5 << 511 << hexBytes("B06300 B06205 B00603 B0267F");
    // Values outside 0..511, such as 512 and -1, go out as 00/00.
    QTest::newRow("512 goes out as 0/0") << 0 << 5 << 512 << hexBytes("B06300 B06205 B00600 B02600");
    QTest::newRow("-1 goes out as 0/0") << 0 << 5 << -1 << hexBytes("B06300 B06205 B00600 B02600");
    // Channel index 9 gives status B9. NRPN 200 = 1*128+72 (0x48), and value 300 = 2*128+44
    // (0x2C).
    QTest::newRow("channel 10") << 9 << 200 << 300 << hexBytes("B96301 B96248 B90602 B9262C");
}

void MidiSendTest::nrpnOnTheWire()
{
    QFETCH(int, channel);
    QFETCH(int, nrpn);
    QFETCH(int, value);
    QFETCH(QByteArray, wire);
    MidiTestBench bench;
    KeyboardPlaying::MidiChannel = channel;

    Midi::Send_NRPN(nrpn, value);

    // Four separate 3-byte messages, not one joined block.
    QCOMPARE(bench.sent.size(), 4);
    for (const QByteArray &message : bench.sent)
        QCOMPARE(message.size(), 3);
    QCOMPARE(bench.sent.join(), wire);
}

void MidiSendTest::programSelectionSendsBankProgramAndRequest()
{
    MidiTestBench bench;
    QSignalSpy echoed(&MidiEvents::instance(), &MidiEvents::programChangeEchoed);
    QSignalSpy selected(&MidiEvents::instance(), &MidiEvents::programSelected);

    // Sends bank select, program change, then request F0 01 2D 05 with bank and program. Only the
    // program change is echoed.
    CurrentProgram::SelectPrg(3, 7);

    const QList<QByteArray> expected {hexBytes("B0 20 03"), hexBytes("C0 07"), hexBytes("F0 01 2D 05 03 07 F7")};
    QCOMPARE(bench.sent, expected);
    QCOMPARE(CurrentProgram::SelectedBank, 3);
    QCOMPARE(CurrentProgram::SelectedProgram, 7);
    QCOMPARE(echoed.size(), 1);
    QCOMPARE(echoed.at(0).at(0).toByteArray(), hexBytes("C0 07"));
    QCOMPARE(selected.size(), 1);
}

void MidiSendTest::programSelectionUnderGuardSendsNothing()
{
    MidiTestBench bench;
    QSignalSpy selected(&MidiEvents::instance(), &MidiEvents::programSelected);
    {
        // While the guard is in scope nothing is sent, yet the selection is stored and
        // programSelected still fires. Leaving the scope clears NoEcho.
        AppGlobals::NoEchoGuard guard;
        CurrentProgram::SelectPrg(3, 0);
    }
    QVERIFY(bench.sent.isEmpty());
    QCOMPARE(CurrentProgram::SelectedBank, 3);
    QCOMPARE(CurrentProgram::SelectedProgram, 0);
    QCOMPARE(selected.size(), 1);
    QVERIFY(!AppGlobals::NoEcho);
}

void MidiSendTest::programMinusOneChangesNothing()
{
    MidiTestBench bench;
    CurrentProgram::SelectedBank = 4;
    CurrentProgram::SelectedProgram = 5;
    // Program -1 sends nothing and keeps the earlier bank and program.
    CurrentProgram::SelectPrg(2, -1);
    QVERIFY(bench.sent.isEmpty());
    QCOMPARE(CurrentProgram::SelectedBank, 4);
    QCOMPARE(CurrentProgram::SelectedProgram, 5);
}

void MidiSendTest::writeProgramOutsideTheBanksDoesNothing()
{
    MidiTestBench bench;
    const QByteArray before = MidiTestBench::bankStoreSnapshot();
    Program program;
    program.Data = MidiTestBench::programData(7);
    // Bank 10, program 100 and bank -1 are all rejected: nothing is stored or sent.
    ProgramSenders::Send_Write_Program(program, 10, 0);
    ProgramSenders::Send_Write_Program(program, 0, 100);
    ProgramSenders::Send_Write_Program(program, -1, 0);
    QVERIFY(bench.sent.isEmpty());
    QCOMPARE(MidiTestBench::bankStoreSnapshot(), before);
}

void MidiSendTest::writeProgramStoresACopyAndSendsTheDump()
{
    MidiTestBench bench;
    QSignalSpy slotChanges(&MidiEvents::instance(), &MidiEvents::bankSlotChanged);
    Program program;
    program.Data = MidiTestBench::programData(4242);

    ProgramSenders::Send_Write_Program(program, 3, 42);

    QCOMPARE(bench.sent.size(), 1);
    QCOMPARE(bench.sent.at(0), ProgramDumps::Format_Program(program, 3, 42));
    // The dump header carries bank 03 and program 0x2A = 42.
    QCOMPARE(bench.sent.at(0).left(6), hexBytes("F0 01 2D 02 03 2A"));
    QCOMPARE(BankPrograms[3][42]->Data, program.Data);
    QVERIFY(BankPrograms[3][42].get() != &program);
    // Changing the caller's program afterwards must not reach the stored copy.
    program.Data[0] = 99;
    QCOMPARE(BankPrograms[3][42]->Data, MidiTestBench::programData(4242));
    QCOMPARE(slotChanges.size(), 1);
}

void MidiSendTest::editProgramWithUpdateReplacesTheEditBuffer()
{
    MidiTestBench bench;
    Program program;
    program.Data = MidiTestBench::programData(5);

    // With update false the edit buffer stays as it was, but a dump is still sent, which makes two
    // in total.
    ProgramSenders::Send_Edit_Program(program, false);
    QVERIFY(EditBuffer->Data != program.Data);
    ProgramSenders::Send_Edit_Program(program, true);
    QCOMPARE(EditBuffer->Data, program.Data);

    QCOMPARE(bench.sent.size(), 2);
    // The second message is a single 1176-byte edit dump starting F0 01 2D 03.
    QCOMPARE(bench.sent.at(1).size(), 1176);
    QCOMPARE(bench.sent.at(1).left(4), hexBytes("F0 01 2D 03"));
}

void MidiSendTest::sysexGoesOutWhole()
{
    MidiTestBench bench;
    const QByteArray dump = ProgramDumps::Format_Program_Edit(*EditBuffer);
    Midi::Send_sysex(dump);
    QCOMPARE(bench.sent, QList<QByteArray> {dump});
}

void MidiSendTest::paramChange_data()
{
    QTest::addColumn<bool>("guard");
    QTest::addColumn<bool>("send");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QByteArray>("wire");

    // NRPN 20 gives 63 00 and 62 14, and 77 gives 06 00 and 26 4D.
    QTest::newRow("sent") << false << true << 77 << 77 << hexBytes("B06300 B06214 B00600 B0264D");
    QTest::newRow("send false") << false << false << 77 << 77 << QByteArray();
    QTest::newRow("guard set") << true << true << 77 << 77 << QByteArray();
    // 600 is stored as 255 but sent as 00/00 because it is above 511.
    QTest::newRow("above a byte: clamped in store, 0/0 on the wire")
        << false << true << 600 << 255 << hexBytes("B06300 B06214 B00600 B02600");
    QTest::newRow("negative: clamped in store, 0/0 on the wire")
        << false << true << -3 << 0 << hexBytes("B06300 B06214 B00600 B02600");
    // 300 is stored clamped to 255 but sent unchanged as 02/2C, since the wire takes up to 511.
    QTest::newRow("high value in range") << false << true << 300 << 255 << hexBytes("B06300 B06214 B00602 B0262C");
}

void MidiSendTest::paramChange()
{
    QFETCH(bool, guard);
    QFETCH(bool, send);
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(QByteArray, wire);
    MidiTestBench bench;
    const int byte = 10;
    const int nrpn = 20;

    // The guard covers only the one call.
    if (guard) {
        AppGlobals::NoEchoGuard set;
        ParameterChange::SendParamChange(1, byte, 0, nrpn, value, send);
    } else {
        ParameterChange::SendParamChange(1, byte, 0, nrpn, value, send);
    }

    QCOMPARE(EditBuffer->byteAt(byte), stored);
    QCOMPARE(bench.sent.join(), wire);
}

void MidiSendTest::arpeggiatorOnStopsTheSequencerWithoutItsNrpn()
{
    MidiTestBench bench;
    // Starts the sequencer with state 1 without sending, which sets FollowerRunning.
    SequencerSwitch::Set_Sequencer_OnOff(0, 1, false);
    QVERIFY(Midi::FollowerRunning);

    // Byte 91 set to 1 through NRPN 160 (1*128+32) stops the sequencer. Only NRPN 160 = 1 goes
    // out, with no sequencer-switch NRPN.
    ParameterChange::SendParamChange(1, 91, 0, 160, 1, true);

    QCOMPARE(ParameterTable::SequencerRunValue, 0);
    QCOMPARE(EditBuffer->SequencerState, 0);
    QVERIFY(!Midi::FollowerRunning);
    QCOMPARE(bench.sent.join(), hexBytes("B06301 B06220 B00600 B02601"));
}

void MidiSendTest::valueMenuChoice()
{
    MidiTestBench bench;
    const int before = EditBuffer->byteAt(86);
    // Type 99 with no menu pop-up installed changes nothing and sends nothing.
    ParameterChange::SendParamChange(99, 86, 32, 158, 0, true);
    QCOMPARE(EditBuffer->byteAt(86), before);
    QVERIFY(bench.sent.isEmpty());

    QStringList offered;
    int offset = -1;
    // Records the offered rows and the x offset, then picks row 4.
    ParameterTable::setMenuPopUp([&](const ParameterTable::MenuNode &root, int xOffset) {
        for (const auto &item : root.items)
            offered << item.text;
        offset = xOffset;
        return 4;
    });
    ParameterChange::SendParamChange(99, 86, 32, 158, 0, true);
    QCOMPARE(offset, 0);
    QCOMPARE(offered.size(), int(ParameterTable::valueMenu(32).items.size()));
    QCOMPARE(offered.value(4), ParameterTable::SndValDes(32, 4));
    QCOMPARE(EditBuffer->byteAt(86), 4);
    // The choice is stored in byte 86 and sent as NRPN 158 (1*128+30) with value 4.
    QCOMPARE(bench.sent.join(), hexBytes("B06301 B0621E B00600 B02604"));
}

void MidiSendTest::sequencerSwitchSendsOnlyWhenAsked()
{
    MidiTestBench bench;
    QSignalSpy switched(&MidiEvents::instance(), &MidiEvents::sequencerSwitchChanged);
    // With send false, state 5 is set without output.
    SequencerSwitch::Set_Sequencer_OnOff(0, 5, false);
    QVERIFY(bench.sent.isEmpty());
    QCOMPARE(EditBuffer->SequencerState, 5);
    QVERIFY(Midi::FollowerRunning);

    // Two identical calls each send NRPN 1088 (8*128+64) with value 0, so repeats are not
    // suppressed. The signal fires for all three calls.
    SequencerSwitch::Set_Sequencer_OnOff(0, 0, true);
    SequencerSwitch::Set_Sequencer_OnOff(0, 0, true);
    QCOMPARE(bench.sent.join(), hexBytes("B06308 B06240 B00600 B02600").repeated(2));
    QCOMPARE(switched.size(), 3);
    QVERIFY(!Midi::FollowerRunning);
}

void MidiSendTest::dragListKeepsIndependentCopies()
{
    MidiTestBench bench;
    CurrentProgram::DraggedProgramCount = 0;
    for (int i = 0; i < 3; ++i)
        QVERIFY(CurrentProgram::DragProgram(BankPrograms[0][i].get()));
    // nullptr is refused and not counted.
    QVERIFY(!CurrentProgram::DragProgram(nullptr));
    QCOMPARE(CurrentProgram::DraggedProgramCount, 3);
    // Changing the bank original must not reach the dragged copy.
    BankPrograms[0][1]->Data[0] = 1;
    QCOMPARE(DraggedPrograms[1]->Data, MidiTestBench::programData(1));

    // A full list refuses new entries. The count is reset to 0 afterwards so the shared list is
    // left empty.
    CurrentProgram::DraggedProgramCount = CurrentProgram::DragCapacity;
    QVERIFY(!CurrentProgram::DragProgram(BankPrograms[0][0].get()));
    CurrentProgram::DraggedProgramCount = 0;
}

void MidiSendTest::popMenuSkipsEmptyItemsAndMapsTheChoice()
{
    MidiTestBench bench;
    // An empty row is a separator.
    QStringList shown;
    QPoint at;
    bench.prompts.onMenu = [&](const UserInteraction::MenuRequest &request) {
        shown = request.rows;
        at = request.at;
        // Always picks the last shown row.
        return int(request.rows.size()) - 1;
    };
    // "-" is shown as an empty separator row and the input's own empty item is left out. Shown row
    // 2, "Paste", maps back to input index 3.
    QCOMPARE(CurrentProgram::PopMenu({"Copy", "-", "", "Paste"}, 10, 20), 3);
    QCOMPARE(shown, QStringList({"Copy", "", "Paste"}));
    QCOMPARE(at, QPoint(10, 20));

    bench.prompts.onMenu = {};
    bench.prompts.expectMenu(QString());
    // With no menu handler set, PopMenu returns -1.
    QCOMPARE(CurrentProgram::PopMenu({"Copy"}, 0, 0), -1);
}

QTEST_GUILESS_MAIN(MidiSendTest)
#include "tst_midi_send.moc"
