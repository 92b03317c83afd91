// Sequencer, arpeggiator and filter copy and paste, and the whole-program sends.
#include "app/core/SharedState.h"
#include "editor/core/GroupClipboards.h"
#include "midi/protocol/ProgramDumps.h"
#include "model/AppGlobals.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"
#include "support/MenusTestState.h"
#include "support/WidgetTestMain.h"

#include <QtTest>

namespace {

// The NRPN messages among the sent ones, as (number, value) pairs.
QList<QPair<int, int>> nrpns(const QList<QByteArray> &sent)
{
    QList<QPair<int, int>> pairs;
    // Takes the sent messages in groups of four and reads the data byte at index 2 of each. The
    // first two give the number as high * 128 + low, and the last two give the value the same way;
    // for example, 1 and 32 give 160. A trailing partial group is dropped.
    for (int i = 0; i + 3 < sent.size(); i += 4)
        pairs << qMakePair(uchar(sent[i][2]) * 128 + uchar(sent[i + 1][2]), uchar(sent[i + 2][2]) * 128 + uchar(sent[i + 3][2]));
    return pairs;
}

// The bytes of the high pass and the low pass filter, in byte order.
const QList<int> FilterBytes = {19, 20, 21, 22, 23, 24, 25, 26, 29, 30};

Program programFrom(int seed)
{
    Program program;
    program.Data = MenusTestState::programData(seed);
    // Values inside every parameter's range, so that none is clamped.
    for (int byte = 0; byte < Program::Size; ++byte)
        program.setByte(byte, ParameterTable::ParV(byte).Min);
    // Byte 91 is the byte that the arpeggiator paste in arpCopyAndPaste reads back as 1.
    program.setByte(91, 0);
    return program;
}

}

class SectionPasteTest : public QObject {
    Q_OBJECT

private slots:
    // A filter paste takes the high pass and the low pass filter's own
    // parameters and nothing else: the arpeggiator, the sequencer switch and
    // the sequencer steps of the edit buffer stay as they are.
    void filterPasteTakesTheTwoFiltersOnly()
    {
        MenusTestState state;
        Program source = programFrom(5);
        // Every byte at its Max, so the pasted filter values can be told apart from the edit
        // buffer's.
        for (int byte = 0; byte < Program::Size; ++byte)
            source.setByte(byte, ParameterTable::ParV(byte).Max);
        const QByteArray before = SharedState::EditBuffer->Data;
        SharedState::EditBuffer->Paste_Filter(source, false, false, false);

        QList<QPair<int, int>> expected;
        for (int byte : FilterBytes) {
            const QString group = ParameterTable::GrpName(ParameterTable::ParV(byte).Group);
            QVERIFY2(group == "HIGH PASS FILTER" || group == "LOW PASS FILTER", qPrintable(group));
            expected << qMakePair(ParameterTable::ParV(byte).NRPN, source.byteAt(byte));
        }
        // One NRPN per filter byte, in byte order, each carrying the source's value.
        QCOMPARE(nrpns(state.sent), expected);
        for (int byte = 0; byte < Program::Size; ++byte) {
            // quint8 makes stored bytes above 127 compare as positive values.
            const int wanted = FilterBytes.contains(byte) ? source.byteAt(byte) : quint8(before[byte]);
            QVERIFY2(SharedState::EditBuffer->byteAt(byte) == wanted, qPrintable(QString::number(byte)));
        }

        state.sent.clear();
        // While the guard lives, the paste still changes the edit buffer but sends nothing; byte
        // 19 takes programFrom(6)'s Min.
        const AppGlobals::NoEchoGuard guard;
        SharedState::EditBuffer->Paste_Filter(programFrom(6), false, false, false);
        QVERIFY(state.sent.isEmpty());
        QCOMPARE(SharedState::EditBuffer->byteAt(19), ParameterTable::ParV(19).Min);
    }

    void arpPasteNeedsSixValues()
    {
        MenusTestState state;
        const QByteArray before = SharedState::EditBuffer->Data;
        // Neither the empty clipboard nor the one left by Copy_Group(19) holds six values, so both
        // pastes change and send nothing.
        SharedState::EditBuffer->Paste_Arp(true, true);
        SharedState::EditBuffer->Copy_Group(19);
        SharedState::EditBuffer->Paste_Arp(true, true);
        QVERIFY(state.sent.isEmpty());
        QCOMPARE(SharedState::EditBuffer->Data, before);
    }

    void arpCopyAndPaste()
    {
        MenusTestState state;
        Program &edit = *SharedState::EditBuffer;
        edit.setByte(281, 2);
        edit.setByte(282, 3);
        edit.setByte(283, 1);
        edit.setByte(284, 4);
        edit.setByte(285, 5);
        edit.setByte(286, 6);
        edit.Copy_Arpeg();
        QCOMPARE(GroupClipboards::Copy_ARP, (QList<int>{2, 3, 1, 4, 5, 6}));
        // Byte 283 is left as it was, while byte 91 is cleared and comes back as 1 after the
        // paste.
        for (int byte : {281, 282, 284, 285, 286, 91})
            edit.setByte(byte, 0);
        edit.Paste_Arp(true, true);
        QCOMPARE(edit.byteAt(91), 1);
        QCOMPARE(edit.byteAt(284), 4);
        // The third pair goes out under NRPN 160 rather than byte 283's own number.
        QCOMPARE(nrpns(state.sent.mid(0, 24)),
                 (QList<QPair<int, int>>{{ParameterTable::ParV(281).NRPN, 2}, {ParameterTable::ParV(282).NRPN, 3},
                                         {160, 1}, {ParameterTable::ParV(284).NRPN, 4},
                                         {ParameterTable::ParV(285).NRPN, 5}, {ParameterTable::ParV(286).NRPN, 6}}));
        // Six NRPNs at four messages each make 24, and the program edit dump compared next makes
        // 25.
        QCOMPARE(state.sent.size(), 25);
        QCOMPARE(state.sent.last(), ProgramDumps::Format_Program_Edit(edit));
    }

    void arpTemplatePasteSwitchesTheSequencerOff()
    {
        MenusTestState state;
        Program source = programFrom(3);
        source.setByte(91, 0);
        SharedState::EditBuffer->SequencerState = 1;
        SharedState::EditBuffer->Paste_Arpegio(source, true, false, false);
        const QList<QPair<int, int>> sent = nrpns(state.sent);
        QCOMPARE(sent.first(), qMakePair(1088, 0));
        QCOMPARE(sent.last(), qMakePair(160, 0));
        QCOMPARE(sent.size(), 7);
        // The sent pairs run from 1088 to 160, and the arpeggiator byte ends at 0.
        QCOMPARE(SharedState::EditBuffer->byteAt(91), 0);
    }

    void sequencerCopyAndPaste()
    {
        MenusTestState state;
        Program &edit = *SharedState::EditBuffer;
        const QByteArray copied = edit.Data;
        // Copy_Sequencer_Data fills SharedState::CopiedSequencer, and that stays intact while
        // other data is loaded into the edit buffer.
        edit.Copy_Sequencer_Data();
        edit.Data = MenusTestState::programData(555);
        const QByteArray loaded = edit.Data;
        edit.Paste_Sequencer(*SharedState::CopiedSequencer, false, true, true);
        // Only bytes 128 to 895 come back, the 768 bytes of six tracks of 128. One program edit
        // dump is sent instead of NRPNs.
        QCOMPARE(edit.Data.mid(128, 768), copied.mid(128, 768));
        QCOMPARE(edit.Data.left(128), loaded.left(128));
        QCOMPARE(edit.Data.mid(896), loaded.mid(896));
        QCOMPARE(state.sent, QList<QByteArray>{ProgramDumps::Format_Program_Edit(edit)});
    }

    void initializeVoiceKeepsNameCategoryAndSequencer()
    {
        MenusTestState state;
        Program init;
        init.INITIALIZE();
        Program program;
        program.Data = MenusTestState::programData(9);
        const QByteArray before = program.Data;
        program.Initialize_Voice();
        // Initialize_Voice resets bytes 0 to 105 from the init program and keeps the category, the
        // name, the sequencer and everything after.
        QCOMPARE(program.Data.left(106), init.Data.left(106));
        QCOMPARE(program.Data.mid(106), before.mid(106));
        program.Data = before;
        program.Initialize_Seq();
        // Initialize_Seq resets only the sequencer bytes, and neither initializer sends anything.
        QCOMPARE(program.Data.mid(128, 768), init.Data.mid(128, 768));
        QCOMPARE(program.Data.left(128), before.left(128));
        QVERIFY(state.sent.isEmpty());
    }

    void wholeProgramSends()
    {
        MenusTestState state;
        Program program;
        program.Data = MenusTestState::programData(3);
        const QByteArray dump = program.Format_Program_ROM(3, 42);
        QCOMPARE(dump.size(), 1178);
        // F0 and F7 frame the MIDI system exclusive message; 03 and 2A in the header are the bank
        // 3 and program 42 passed in.
        QCOMPARE(dump.left(6), hexBytes("F0 01 2D 02 03 2A"));
        QCOMPARE(dump.right(1), hexBytes("F7"));

        EditBufferUndo::History->Add_Param(3);
        const QByteArray edit = SharedState::EditBuffer->Data;
        // Sending without the flag leaves the edit buffer as it was but leaves the undo history
        // empty. It sends a 1176-byte edit dump, while passing true copies the program into the
        // edit buffer.
        program.Send_Edit_Program(program, false);
        QCOMPARE(SharedState::EditBuffer->Data, edit);
        QCOMPARE(EditBufferUndo::History->UndoCount(), 0);
        QCOMPARE(state.sent.last().left(4), hexBytes("F0 01 2D 03"));
        QCOMPARE(state.sent.last().size(), 1176);
        program.Send_Edit_Program(program, true);
        QCOMPARE(SharedState::EditBuffer->Data, program.Data);

        // An empty text adds no undo step, while "Randomize" becomes the undo label.
        SharedState::EditBuffer->Send_Edit(QString());
        QCOMPARE(EditBufferUndo::History->UndoCount(), 0);
        SharedState::EditBuffer->Send_Edit(QStringLiteral("Randomize"));
        QCOMPARE(EditBufferUndo::History->UndoText, QStringLiteral("Undo Randomize"));
        QCOMPARE(state.sent.size(), 4);
    }
};

ZV_WIDGET_TEST_MAIN(SectionPasteTest)
#include "tst_section_paste.moc"
