// The performance controls without their windows: the XY pad's presets,
// record and evaluation, the keyboards' hit tests and press protocol, the
// wheels, the Z-Evedi's messages and the split-point choice.
#include "app/core/SharedState.h"
#include "midi/core/KeyboardPlaying.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"
#include "performance/core/PadModel.h"
#include "performance/core/PianoKeys.h"
#include "performance/core/SplitPoint.h"
#include "performance/core/WheelModel.h"
#include "performance/core/ZEvediPlaying.h"
#include "support/ControlsFixture.h"
#include "support/MidiTestBench.h"

#include <QtTest>

#include <memory>

namespace {

using Change = LargeKeyboardKeys::Change;

constexpr int Osc1LevelRow = 11; // byte 7, 0-127, NRPN 2
constexpr int Osc2LevelRow = 12; // byte 8, 0-127, NRPN 7
constexpr int Osc1SubRow = 13;   // byte 9, 0-127, NRPN 27
constexpr int Osc1LevelByte = 7;
constexpr int Osc2LevelByte = 8;
constexpr int Osc1SubByte = 9;

using ControlsFixture::nrpn;

// The cast reads the byte as 0-255, so values above 127 don't come back negative from QByteArray's
// char.
int editByte(int byte)
{
    return static_cast<unsigned char>(SharedState::EditBuffer->Data.at(byte));
}

// A pad record with a name and four row fields written as given (XA, YA, XB, YB order).
QByteArray record(const QByteArray &name, const QByteArray &xa, const QByteArray &ya, const QByteArray &xb,
                  const QByteArray &yb, int size = PadPresets::RecordSize)
{
    // The record is zero-filled. The name starts at byte 0 and each row is a two-byte big-endian
    // field at 60, 70, 80 and 90. The field order in the record is XA, YA, XB, YB, which differs
    // from the argument order of assign.
    QByteArray bytes(size, '\0');
    bytes.replace(0, name.size(), name);
    bytes.replace(60, 2, xa);
    bytes.replace(70, 2, ya);
    bytes.replace(80, 2, xb);
    bytes.replace(90, 2, yb);
    return bytes;
}

// A pad whose current preset drives exactly these rows.
void assign(PadModel &pad, int xa, int xb, int ya, int yb)
{
    // A row of -1 leaves that slot unassigned, and an unassigned slot sends nothing when the pad
    // moves.
    pad.setRow(PadModel::XA, xa);
    pad.setRow(PadModel::XB, xb);
    pad.setRow(PadModel::YA, ya);
    pad.setRow(PadModel::YB, yb);
}

}

class PerformanceCoreTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The Z-Evedi tests change these globals, so each test starts again from channel 0 and
        // velocity 100.
        KeyboardPlaying::MidiChannel = 0;
        KeyboardPlaying::NoteVelocity = 100;
    }

    // --- presets and the pad record ---

    void freshStoreCollectsTheFirstFactoryPreset()
    {
        PadPresets store;
        // A new store reports nine factory presets, yet index 9 ("Arp") can still be selected.
        QCOMPARE(store.Size(), 9);
        QCOMPARE(store.PST_Factory_Size, 9);
        QCOMPARE(store.get_Pad_Name(), QStringLiteral("Osc 1 Shaping"));
        const QByteArray expected = record("Osc 1 Shaping", hexBytes("00 03"), hexBytes("00 04"),
                                           hexBytes("00 05"), hexBytes("00 06"));
        // Pad_Collect writes the current preset back as a 100-byte record, with each row as two
        // big-endian bytes (row 3 becomes 00 03).
        QCOMPARE(store.Pad_Collect(), expected);
        store.set_CurPad(9);
        // Arp's unused YA and XB slots come back as FF FF.
        QCOMPARE(store.Pad_Collect(),
                 record("Arp", hexBytes("00 52"), hexBytes("FF FF"), hexBytes("FF FF"), hexBytes("00 51")));
        // The text form is empty while the store holds only factory presets.
        QCOMPARE(store.CollectXYPresets(), QString());
    }

    void factoryPresets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // rows are parameter-table rows and bytes are the edit-buffer offsets those rows map to.
        // For example, Oscillator Mix drives rows 11, 12 and 13, which land on bytes 7, 8 and 9,
        // and -1 in both columns marks an unassigned slot.
        QTest::addColumn<QList<int>>("rows"); // XA, XB, YA, YB
        QTest::addColumn<QList<int>>("bytes");
        QTest::newRow("0") << 0 << "Osc 1 Shaping" << QList<int>{3, 5, 4, 6} << QList<int>{3, 5, 4, 6};
        QTest::newRow("1") << 1 << "Osc 1-2 Shaping" << QList<int>{5, 6, 21, 10} << QList<int>{5, 6, 23, 18};
        QTest::newRow("2") << 2 << "Oscillator Mix" << QList<int>{11, 12, 13, -1} << QList<int>{7, 8, 9, -1};
        QTest::newRow("3") << 3 << "LP Cutoff / Resonance" << QList<int>{26, 27, 30, -1}
                           << QList<int>{19, 20, 29, -1};
        QTest::newRow("5") << 5 << "Low Pass  / High Pass" << QList<int>{26, 27, 21, 22}
                           << QList<int>{19, 20, 23, 24};
        QTest::newRow("6") << 6 << "Osc1 Lev + Filter Att" << QList<int>{11, 31, -1, -1}
                           << QList<int>{7, 35, -1, -1};
        QTest::newRow("7") << 7 << "FX Mix" << QList<int>{35, 38, 36, 39} << QList<int>{44, 48, 45, 49};
        QTest::newRow("8") << 8 << "FX Parameters" << QList<int>{40, 42, 41, 43} << QList<int>{50, 52, 51, 53};
        QTest::newRow("9") << 9 << "Arp" << QList<int>{82, -1, -1, 81} << QList<int>{89, -1, -1, 92};
    }

    void factoryPresets()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, bytes);
        PadPresets store;
        store.set_CurPad(index);
        QCOMPARE(store.get_Pad_Name(), name);
        QCOMPARE((QList<int>{store.get_Pad_XA(), store.get_Pad_XB(), store.get_Pad_YA(), store.get_Pad_YB()}),
                 rows);
        QCOMPARE((QList<int>{store.Par_Pad_XA(), store.Par_Pad_XB(), store.Par_Pad_YA(), store.Par_Pad_YB()}),
                 bytes);
    }

    void readingRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QList<int>>("rows"); // XA, XB, YA, YB
        const QByteArray zero = hexBytes("00 00");
        // An all-zero record is accepted: the name is empty and every slot points at row 0, not at
        // none.
        QTest::newRow("zeros: empty name, row 0 everywhere")
            << QByteArray(100, '\0') << true << QByteArray() << QList<int>{0, 0, 0, 0};
        QTest::newRow("FF FF everywhere drives nothing")
            << record("X", hexBytes("FF FF"), hexBytes("FF FF"), hexBytes("FF FF"), hexBytes("FF FF")) << true
            << QByteArray("X") << QList<int>{-1, -1, -1, -1};
        // Fields are read big-endian. 27 10 is 10000 and is kept as a row, while 27 11 (10001) is
        // beyond the accepted range and reads as -1.
        QTest::newRow("27 10 is 10000, 27 11 is none")
            << record("Y", hexBytes("27 10"), hexBytes("27 11"), hexBytes("00 56"), zero) << true
            << QByteArray("Y") << QList<int>{10000, 86, -1, 0};
        QTest::newRow("fields in the order XA, YA, XB, YB")
            << record("Order", hexBytes("00 01"), hexBytes("00 02"), hexBytes("00 03"), hexBytes("00 04")) << true
            << QByteArray("Order") << QList<int>{1, 3, 2, 4};
        // The name is read as raw bytes, so zeros inside it are kept instead of ending it.
        QTest::newRow("zero bytes inside the name stay")
            << record(hexBytes("41 42 00 00 43"), zero, zero, zero, zero) << true << hexBytes("41 42 00 00 43")
            << QList<int>{0, 0, 0, 0};
        // A record longer than 100 bytes is read from its first 100 bytes. A 99-byte record is
        // rejected, and the store keeps its size and current preset.
        QTest::newRow("120 bytes read from the first 100")
            << record("Long", hexBytes("00 07"), zero, zero, zero, 120) << true << QByteArray("Long")
            << QList<int>{7, 0, 0, 0};
        QTest::newRow("99 bytes ignored")
            << record("Short", zero, zero, zero, zero).left(99) << false << QByteArray() << QList<int>{};
    }

    void readingRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, added);
        QFETCH(QByteArray, name);
        QFETCH(QList<int>, rows);
        PadPresets store;
        store.set_CurPad(3);
        // A record that is accepted is appended and made current, so Size goes from 9 to 10 and
        // Cur_Pad from 3 to 10.
        store.Pad_Add(bytes);
        if (!added) {
            QCOMPARE(store.Size(), 9);
            QCOMPARE(store.Cur_Pad, 3);
            return;
        }
        QCOMPARE(store.Size(), 10);
        QCOMPARE(store.Cur_Pad, 10);
        QCOMPARE(store.get_Pad_Name().toLatin1(), name);
        QCOMPARE((QList<int>{store.get_Pad_XA(), store.get_Pad_XB(), store.get_Pad_YA(), store.get_Pad_YB()}),
                 rows);
        // Reserved bytes 0 and rows within 0-10000 or FF FF: the record comes back whole.
        const QByteArray back = store.Pad_Collect();
        // Only the out-of-range 27 11 field is rewritten, as FF FF; every other case must
        // round-trip the first 100 bytes exactly.
        if (bytes.mid(70, 2) == hexBytes("27 11"))
            QCOMPARE(back.mid(70, 2), hexBytes("FF FF"));
        else
            QCOMPARE(back, bytes.left(100));
    }

    void namesLongerThanSixtyBytesAreCut()
    {
        PadPresets store;
        // The 70-character name keeps only its first 60 bytes in the record, so the XA field at
        // offset 60 still reads 00 01.
        store.AddPreset(QString(70, QLatin1Char('n')), 1, 2, 3, 4);
        store.set_CurPad(10);
        const QByteArray bytes = store.Pad_Collect();
        QCOMPARE(bytes.size(), 100);
        QCOMPARE(bytes.left(60), QByteArray(60, 'n'));
        QCOMPARE(bytes.mid(60, 2), hexBytes("00 01"));
        const QString text = store.CollectXYPresets();
        // One user preset gives 300 characters of text, and its four rows appear as four hex
        // digits each starting at character 100.
        QCOMPARE(text.size(), 300);
        QCOMPARE(text.mid(100, 16), QStringLiteral("0001000200030004"));
    }

    void rowsPastTheTableAndPresetsPastTheListSelectNothing()
    {
        PadModel pad;
        // Row 107 (00 6B) and row 10000 map to no byte (-1). Row 106 still maps to byte 126 and
        // row 13 to byte 9.
        pad.LoadPad(record("Far", hexBytes("00 6B"), hexBytes("27 10"), hexBytes("00 6A"), hexBytes("00 0D")));
        QCOMPARE(pad.PadPC.Cur_Pad, 10);
        QCOMPARE(pad.PadPC.Par_Pad_XA(), -1); // row 107
        QCOMPARE(pad.PadPC.Par_Pad_YA(), -1); // row 10000
        QCOMPARE(pad.PadPC.Par_Pad_XB(), 126); // row 106, the last name character
        QCOMPARE(pad.PadPC.Par_Pad_YB(), 9);
        QCOMPARE(pad.PadPC.rowDescription(107), QStringLiteral("NONE"));
        QCOMPARE(pad.PadPC.rowDescription(-1), QStringLiteral("NONE"));
        QCOMPARE(pad.PadPC.rowDescription(Osc1LevelRow), QStringLiteral("Osc 1 Level"));
        // Indices outside the list are refused with false and leave preset 10 current.
        QVERIFY(!pad.Set_Preset(11));
        QVERIFY(!pad.Set_Preset(-1));
        QCOMPARE(pad.PadPC.Cur_Pad, 10);

        // A short record before any other selects nothing past the list.
        PadModel fresh;
        // The 99-byte record is dropped, so preset 4 stays current and the store keeps nine
        // entries.
        fresh.Set_Preset(4);
        fresh.LoadPad(QByteArray(99, '\0'));
        QCOMPARE(fresh.PadPC.Cur_Pad, 4);
        QCOMPARE(fresh.PadPC.Size(), 9);
    }

    void loadingTwiceSelectsTheFirstLoadedPreset()
    {
        PadModel pad;
        // Each load appends a preset, but only the first load moves the selection to index 10.
        // After the second load "One" is still current.
        pad.LoadPad(record("One", hexBytes("00 01"), hexBytes("00 01"), hexBytes("00 01"), hexBytes("00 01")));
        pad.LoadPad(record("Two", hexBytes("00 02"), hexBytes("00 02"), hexBytes("00 02"), hexBytes("00 02")));
        QCOMPARE(pad.PadPC.Size(), 11);
        QCOMPARE(pad.PadPC.Cur_Pad, 10);
        QCOMPARE(pad.PadPC.get_Pad_Name(), QStringLiteral("One"));
    }

    void assignmentsEditThePresetInPlace()
    {
        MidiTestBench bench;
        PadModel pad;
        pad.Set_Preset(2);
        // Row changes go into the preset itself: leaving for preset 5 and coming back keeps XA at
        // 40, while XB keeps its factory row. Changing an assignment sends nothing.
        pad.setRow(PadModel::XA, 40);
        pad.Set_Preset(5);
        pad.Set_Preset(2);
        QCOMPARE(pad.row(PadModel::XA), 40);
        QCOMPARE(pad.row(PadModel::XB), Osc2LevelRow);
        QVERIFY(bench.sent.isEmpty());
    }

    void presetMenu()
    {
        ExpectedPrompts prompts;
        PadPresets store;
        store.set_CurPad(2);
        // ExpectedPrompts scripts the menu's answers. Choosing "Arp" returns its index 9, and an
        // empty answer returns -1 with Cur_Pad left at 2.
        prompts.expectMenu(QStringLiteral("Arp"));
        QCOMPARE(store.Select_Preset(0, 0), 9);
        prompts.expectMenu(QString());
        QCOMPARE(store.Select_Preset(0, 0), -1);
        QCOMPARE(store.Cur_Pad, 2);
    }

    void wheelSteps_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected"); // -2: no change
        // wheelStep moves one row per event however large the delta is. It never goes below -1 or
        // past the maximum passed in (86 here), and a zero delta returns no value, which value_or
        // turns into -2.
        QTest::newRow("up") << 10 << 120 << 11;
        QTest::newRow("down, one step whatever the delta") << 10 << -480 << 9;
        QTest::newRow("below none keeps none") << -1 << -1 << -1;
        QTest::newRow("above the last row keeps it") << 86 << 1 << 86;
        QTest::newRow("sideways changes nothing") << 10 << 0 << -2;
    }

    void wheelSteps()
    {
        QFETCH(int, current);
        QFETCH(int, delta);
        QFETCH(int, expected);
        QCOMPARE(PadModel::wheelStep(current, delta, 86).value_or(-2), expected);
    }

    // --- evaluating the pad ---

    void padValues_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("expected");
        // The expected values match the position times maximum/170, computed in float and
        // truncated. For example, 127 at x 85 is 63.5, giving 63, and 217/170 in single precision
        // times 170 comes out just under 217, giving 216. Positions are clamped to 0-170.
        QTest::newRow("127 at x 1") << 127 << false << 1 << 0;
        QTest::newRow("127 at x 2") << 127 << false << 2 << 1;
        QTest::newRow("127 at x 85") << 127 << false << 85 << 63;
        QTest::newRow("127 at x 170") << 127 << false << 170 << 127;
        QTest::newRow("127 beyond the right edge") << 127 << false << 400 << 127;
        QTest::newRow("255 at x 1") << 255 << false << 1 << 1;
        QTest::newRow("255 at x 85") << 255 << false << 85 << 127;
        QTest::newRow("255 at x 170") << 255 << false << 170 << 255;
        QTest::newRow("1 at x 169") << 1 << false << 169 << 0;
        QTest::newRow("1 at x 170") << 1 << false << 170 << 1;
        QTest::newRow("217 at x 170 in single precision") << 217 << false << 170 << 216;
        // The vertical axis counts from the bottom: y 170 gives 0 and y 0 gives the maximum, so y
        // 85 gives 63.
        QTest::newRow("127 at y 0") << 127 << true << 0 << 127;
        QTest::newRow("127 at y 85") << 127 << true << 85 << 63;
        QTest::newRow("127 above the top") << 127 << true << -30 << 127;
        QTest::newRow("127 at y 170") << 127 << true << 170 << 0;
    }

    void padValues()
    {
        QFETCH(int, maximum);
        QFETCH(bool, vertical);
        QFETCH(int, position);
        QFETCH(int, expected);
        MidiTestBench bench;
        // The parameter table's maximum for byte 7 is set before the pad is built, so each data
        // row evaluates against its own maximum.
        ParameterTable::ParV(Osc1LevelByte).Max = maximum;
        PadModel pad;
        if (vertical)
            assign(pad, -1, -1, Osc1LevelRow, -1);
        else
            assign(pad, Osc1LevelRow, -1, -1, -1);
        const int before = editByte(Osc1LevelByte);
        // The other axis stays where an unassigned pair sends nothing.
        pad.drag(vertical ? 0 : position, vertical ? position : 170, 0);
        // Where the expected value is 0, the test requires no message and an unchanged byte, not a
        // 0 being sent.
        if (expected == 0) {
            QVERIFY(bench.sent.isEmpty());
            QCOMPARE(editByte(Osc1LevelByte), before);
            return;
        }
        // The message is a single NRPN for parameter 2 carrying the computed value, and the edit
        // buffer is updated to the same value.
        QCOMPARE(bench.sent, nrpn(2, expected));
        QCOMPARE(editByte(Osc1LevelByte), expected);
    }

    void onlyTheMovedAxisIsSent()
    {
        MidiTestBench bench;
        PadModel pad;
        pad.Set_Preset(2); // X: bytes 7 and 8, Y: byte 9
        // The first drag sends all three assigned rows. XA and XB both ride on x, so 85 gives 63
        // on NRPN 2 and 7, and YA on y gives 63 on NRPN 27.
        pad.drag(85, 85, 0);
        QCOMPARE(bench.sent, nrpn(2, 63) + nrpn(7, 63) + nrpn(27, 63));
        bench.sent.clear();
        // Only y moved, to 0 (top), so only the Y row goes out, with 127.
        pad.drag(85, 0, 0);
        QCOMPARE(bench.sent, nrpn(27, 127));
        bench.sent.clear();
        // Only x moved, to 170, so both X rows go out with 127.
        pad.drag(170, 0, 0);
        QCOMPARE(bench.sent, nrpn(2, 127) + nrpn(7, 127));
        QCOMPARE(editByte(Osc2LevelByte), 127);
        QCOMPARE(editByte(Osc1SubByte), 127);
        bench.sent.clear();
        pad.drag(171, -5, 0); // clamped to the same position
        QVERIFY(bench.sent.isEmpty());
    }

    void theBSlotFollowsItsASlot()
    {
        MidiTestBench bench;
        ParameterTable::ParV(Osc1LevelByte).Max = 1;
        PadModel pad;
        // With byte 7's maximum set to 1, A stays 0 for x 0 to 169, and B is held back with it. At
        // x 170 A turns 1 and both go out, B with 127 because Osc 2 Level keeps a maximum of 127.
        assign(pad, Osc1LevelRow, Osc2LevelRow, -1, -1);
        for (int x = 0; x < 170; ++x)
            pad.drag(x, 170, 0);
        QVERIFY(bench.sent.isEmpty());
        pad.drag(170, 170, 0);
        QCOMPARE(bench.sent, nrpn(2, 1) + nrpn(7, 127));

        // With A unassigned every pixel sends B.
        bench.sent.clear();
        assign(pad, -1, Osc2LevelRow, -1, -1);
        // B alone follows every pixel: 169*127/170 = 126.3 gives 126, and 168 gives 125.5, so 125.
        pad.drag(169, 170, 0);
        pad.drag(168, 170, 0);
        QCOMPARE(bench.sent, nrpn(7, 126) + nrpn(7, 125));
    }

    void aRowPastTheTableDrivesNothingButTheOthersStillWork()
    {
        MidiTestBench bench;
        PadModel pad;
        // XA row 107 drives nothing, while XB row 12 still follows x: x 85 gives 63 on NRPN 7.
        pad.LoadPad(record("Far", hexBytes("00 6B"), hexBytes("FF FF"), hexBytes("00 0C"), hexBytes("FF FF")));
        pad.drag(85, 170, 0);
        QCOMPARE(bench.sent, nrpn(7, 63));
    }

    void aClickAloneSendsNothingAndRecordsOneUndoStep()
    {
        MidiTestBench bench;
        // A private history makes the count start at zero, and the swap at the end puts the shared
        // one back.
        auto undo = std::make_unique<UndoHistory>();
        std::swap(undo, EditBufferUndo::History);
        PadModel pad;
        pad.Set_Preset(2);
        // Two clicks with no drag send nothing and mouseUp returns false each time. Together they
        // leave a single undo entry, keyed by UndoKey and described as "Pad Changes".
        pad.mouseDown();
        QVERIFY(!pad.mouseUp(0));
        pad.mouseDown();
        QVERIFY(!pad.mouseUp(0));
        QVERIFY(bench.sent.isEmpty());
        QCOMPARE(EditBufferUndo::History->UndoCount(), 1);
        QCOMPARE(EditBufferUndo::History->previous_Desc, PadModel::UndoKey);
        QCOMPARE(EditBufferUndo::History->Description[0], QStringLiteral("Pad Changes"));
        std::swap(undo, EditBufferUndo::History);
    }

    void timedResetPacesTheDragAndSendsTheLastPositionAtMouseUp()
    {
        MidiTestBench bench;
        PadModel pad;
        // With timedReset set, drag only records the position and starts a timer, returning false.
        // tick sends once 100 ms have passed since the timer started, so 1099 sends nothing and
        // 1100 sends the value for x 85, which is 63.
        pad.timedReset = true;
        assign(pad, Osc1LevelRow, -1, -1, -1);
        pad.mouseDown();
        QVERIFY(!pad.drag(40, 170, 1000));
        QVERIFY(pad.timerRunning());
        pad.drag(85, 170, 1050);
        QVERIFY(!pad.tick(1099));
        QVERIFY(bench.sent.isEmpty());
        QVERIFY(pad.tick(1100));
        QCOMPARE(bench.sent, nrpn(2, 63));
        QVERIFY(!pad.tick(1200)); // held still: nothing new
        pad.drag(170, 170, 1230);
        // mouseUp sends the last recorded position (x 170 gives 127) and stops the timer, so later
        // ticks send nothing.
        QVERIFY(pad.mouseUp(1250)); // within 100 ms of the movement
        QCOMPARE(bench.sent, nrpn(2, 63) + nrpn(2, 127));
        QVERIFY(!pad.timerRunning());
        QVERIFY(!pad.tick(5000));
    }

    // --- keyboards ---

    void largeHitTest_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("key");
        // Octaves are 126 pixels wide, so key 12 starts at x 126 and key 127 (10 octaves plus 7)
        // lies at 10 * 126 + 72. C#'s zone is x 10-21.
        QTest::newRow("C") << 9 << 30 << 0;
        QTest::newRow("C# from its zone's first pixel") << 10 << 30 << 1;
        QTest::newRow("C# at 11") << 11 << 30 << 1;
        QTest::newRow("C# at 21") << 21 << 30 << 1;
        QTest::newRow("D at 22") << 22 << 30 << 2;
        // Black keys win only down to y 62. From y 63 down, the white key under them is hit.
        QTest::newRow("C# on the black row's last line") << 11 << 62 << 1;
        QTest::newRow("C below the black keys") << 11 << 63 << 0;
        QTest::newRow("D#") << 42 << 10 << 3;
        QTest::newRow("E after D#") << 43 << 10 << 4;
        QTest::newRow("F#") << 65 << 0 << 6;
        QTest::newRow("G#") << 94 << 0 << 8;
        QTest::newRow("A#") << 104 << 0 << 10;
        QTest::newRow("B") << 125 << 80 << 11;
        QTest::newRow("next octave") << 126 << 80 << 12;
        QTest::newRow("key 127") << 10 * 126 + 72 << 80 << 127;
    }

    void largeHitTest()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, key);
        QCOMPARE(PianoKeys::PianoZone(x, y), key);
    }

    void smallHitTest_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("key");
        // The small keyboard's octaves are 63 pixels wide and its black row ends at y 28. x 676
        // still maps, to 129, while 677 and negative positions give -1.
        QTest::newRow("C") << 9 << 40 << 0;
        QTest::newRow("D on the shared border") << 10 << 40 << 2;
        QTest::newRow("A") << 54 << 40 << 9;
        QTest::newRow("B") << 55 << 40 << 11;
        QTest::newRow("next octave") << 63 << 40 << 12;
        QTest::newRow("C# on the black row") << 6 << 28 << 1;
        QTest::newRow("C below it") << 6 << 29 << 0;
        QTest::newRow("key 127") << 675 << 40 << 127;
        QTest::newRow("x 676 gives key 129") << 676 << 40 << 129;
        QTest::newRow("x 677 nothing") << 677 << 40 << -1;
        QTest::newRow("x -1 nothing") << -1 << 40 << -1;
    }

    void smallHitTest()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, key);
        QCOMPARE(PianoKeys::smallZone(x, y).key, key);
    }

    void slidesPressEachKeyAndMouseUpReleasesAll_data()
    {
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QList<int>>("pressed");
        QTest::addColumn<QList<int>>("released");
        QTest::newRow("C, D, E") << QList<int>{5, 25, 45} << QList<int>{0, 2, 4} << QList<int>{0, 2, 4};
        QTest::newRow("C, D, back to C") << QList<int>{5, 25, 6} << QList<int>{0, 2, 0} << QList<int>{0, 2};
        QTest::newRow("within one key") << QList<int>{5, 6, 7} << QList<int>{0} << QList<int>{0};
    }

    void slidesPressEachKeyAndMouseUpReleasesAll()
    {
        QFETCH(QList<int>, xs);
        QFETCH(QList<int>, pressed);
        QFETCH(QList<int>, released);
        LargeKeyboardKeys keys;
        // With DragMe set, each new key the drag enters is pressed. Moving within a key adds
        // nothing, and coming back to an earlier key presses it again, yet mouseUp releases each
        // distinct key once and resets xqx to -1.
        keys.DragMe = true;
        QList<Change> changes;
        // The arguments are x, y, the control width (744), a flag and the list that collects the
        // press and release changes.
        QVERIFY(keys.mouseDown(xs.first(), 80, 744, false, changes));
        for (int x : xs.mid(1))
            keys.mouseDrag(x, 80, 744, changes);
        QList<Change> on;
        for (int key : pressed)
            on.append({true, key});
        QCOMPARE(changes, on);
        QList<Change> off;
        for (int key : released)
            off.append({false, key});
        QCOMPARE(keys.mouseUp(), off);
        QCOMPARE(keys.xqx, -1);
    }

    void pressesTheKeyboardDoesNotTake()
    {
        LargeKeyboardKeys keys;
        QList<Change> changes;
        // Presses are refused at y 96 below the keys, when the fourth argument is true, and on a
        // key that lies beyond the 744-pixel width.
        QVERIFY(!keys.mouseDown(10, 96, 744, false, changes));
        QVERIFY(!keys.mouseDown(10, 10, 744, true, changes));
        QVERIFY(!keys.mouseDown(744, 80, 744, false, changes)); // key 72 lies past a 744-pixel control
        QVERIFY(changes.isEmpty());
        // Without DragMe, and for a vertical movement, a slide presses nothing more.
        QVERIFY(keys.mouseDown(15, 80, 744, false, changes));
        keys.mouseDrag(40, 80, 744, changes);
        keys.DragMe = true;
        keys.mouseDrag(15, 20, 744, changes);
        // Only the initial press of key 0 is recorded.
        QCOMPARE(changes, (QList<Change>{{true, 0}}));
    }

    void keysLitByTheHostAreReleasedByTheMouseUp()
    {
        LargeKeyboardKeys keys;
        QList<Change> changes;
        // PaintKeyDN marks keys lit from outside the mouse, and key 200, outside 0-127, is
        // ignored. A mouseDown on a lit key emits no press, but mouseUp still releases it.
        keys.PaintKeyDN(40);
        keys.PaintKeyDN(200); // outside the keyboard: nothing
        QVERIFY(keys.mouseDown(PianoKeys::keyLeft(40) + 5, 80, 1000, false, changes));
        QVERIFY(changes.isEmpty());
        QCOMPARE(keys.mouseUp(), (QList<Change>{{false, 40}}));

        keys.PaintKeyDN(40);
        QVERIFY(keys.mouseDown(PianoKeys::keyLeft(50) + 5, 80, 1000, false, changes));
        QCOMPARE(changes, (QList<Change>{{true, 50}}));
        // mouseUp releases the lit key and the clicked one, in the order 40, then 50.
        QCOMPARE(keys.mouseUp(), (QList<Change>{{false, 40}, {false, 50}}));

        // After any release the last key presses again.
        keys.PaintKeyDN(7);
        keys.PaintKeyUP(3);
        changes.clear();
        keys.mouseDown(PianoKeys::keyLeft(7) + 5, 80, 1000, false, changes);
        QCOMPARE(changes, (QList<Change>{{true, 7}}));
    }

    void smallKeyboardProtocol()
    {
        SmallKeyboardKeys keys;
        // mouseMove reports a key only when the hover lands on a different key: x 20 gives key 4,
        // and x 21 then reports nothing.
        QCOMPARE(keys.mouseMove(3, 40), std::nullopt); // key 0 is the key shown at creation
        QCOMPARE(keys.mouseMove(20, 40), std::optional<int>(4));
        QCOMPARE(keys.mouseMove(21, 40), std::nullopt);
        // mouseDown reports a key once per x until a release, and ignores x 677, which lies past
        // the keyboard.
        QCOMPARE(keys.mouseDown(0, 40), std::optional<int>(0));
        QCOMPARE(keys.mouseDown(0, 40), std::nullopt); // same x again without a release
        QCOMPARE(keys.mouseDown(677, 40), std::nullopt);
        QCOMPARE(keys.mouseDown(64, 10), std::optional<int>(12));
        // CurX holds the left edge of the pressed key, which is 63 for key 12.
        QCOMPARE(keys.CurX, 63);
        // mouseUp returns every key pressed so far, then nothing on the next call.
        QCOMPARE(keys.mouseUp(), (QList<int>{0, 12}));
        QCOMPARE(keys.mouseUp(), QList<int>{});
        // Key 61 is octave 5, position 1, so CurX becomes 5*63+6 = 321 and the key is marked
        // black.
        keys.SetValue(61);
        QCOMPARE(keys.CurX, 5 * 63 + 6);
        QCOMPARE(keys.CurK, int(PianoKeys::Black));
    }

    // --- wheels ---

    void wheelDrags_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("value");
        // open(90, 20) fits a track from y 10 (value 127) to y 80 (value 0): 70 pixels, so each
        // pixel is 127/70. y 45 gives 64 and y 11 gives 126, and values clamp beyond the track.
        QTest::newRow("grab point") << 10 << 127;
        QTest::newRow("above the track") << -20 << 127;
        QTest::newRow("y 11") << 11 << 126;
        QTest::newRow("y 45") << 45 << 64;
        QTest::newRow("y 80") << 80 << 0;
        QTest::newRow("below the track") << 300 << 0;
    }

    void wheelDrags()
    {
        QFETCH(int, y);
        QFETCH(int, value);
        WheelModel wheel;
        wheel.CntType = WheelModel::ModulationWheel;
        wheel.open(90, 20);
        QCOMPARE(wheel.Range, 127.0f / 70.0f);
        QCOMPARE(wheel.Value, 0);
        // mValue starts at -99, a value no drag can produce.
        QCOMPARE(wheel.mValue, -99);
        // The first drag always reports, even at 0; the same value again does not.
        QVERIFY(wheel.drag(y));
        QCOMPARE(wheel.Value, value);
        QVERIFY(!wheel.drag(y));
    }

    void pitchWheelStartsAtTheCentre()
    {
        WheelModel wheel;
        wheel.CntType = WheelModel::PitchWheel;
        wheel.open(90, 22);
        // The pitch wheel opens centred at 64, and SetValue returns whether the value changed, so
        // 64 gives false at first.
        QCOMPARE(wheel.Value, 64);
        QCOMPARE(wheel.mValue, 64);
        QVERIFY(!wheel.SetValue(64));
        // The thumb top matches (127 - Value) * (90 - 22) / 127, truncated: 64 gives 33.7, so 33;
        // 127 gives 0; 0 gives 68.
        QCOMPARE(wheel.thumbTop(), 33);
        QVERIFY(wheel.drag(10));
        QCOMPARE(wheel.thumbTop(), 0);
        QVERIFY(wheel.SetValue(64));
        QCOMPARE(wheel.Value, 64);
        wheel.SetValue(0);
        QCOMPARE(wheel.thumbTop(), 68);
    }

    // --- the Z-Evedi's messages ---

    void zEvediNotes()
    {
        MidiTestBench bench;
        KeyboardPlaying::NoteVelocity = 100;
        ZEvediPlaying piano;
        // Key 24 plus the default transposition of 36 is note 60 (3C), sent as a note-on with
        // velocity 100 (64 hex) and then a note-off with velocity 0.
        QCOMPARE(piano.keyOn(24), QStringLiteral("Play Chn: 1 Key: C5 Vel: 100"));
        piano.keyOff(24);
        QCOMPARE(bench.sent, (QList<QByteArray>{hexBytes("90 3C 64"), hexBytes("80 3C 00")}));

        bench.sent.clear();
        piano.sliderMoved(6); // Adj 0: the slider edits nothing
        QCOMPARE(piano.Transp, 36);
        piano.Adj = ZEvediPlaying::Octave;
        // The octave slider sets Transp to 12 per step, so 6 gives 72. Key 56 then gives 128, past
        // MIDI's 127, so nothing is shown or sent, while 55 gives 127 (7F).
        piano.sliderMoved(6);
        QCOMPARE(piano.Transp, 72);
        QCOMPARE(piano.octaveText(), QStringLiteral(" Oct + 6"));
        QCOMPARE(piano.keyOn(56), QString());
        piano.keyOff(56);
        QVERIFY(bench.sent.isEmpty());
        piano.keyOn(55);
        QCOMPARE(bench.sent, QList<QByteArray>{hexBytes("90 7F 64")});

        bench.sent.clear();
        piano.Adj = ZEvediPlaying::Channel;
        // Slider value 15 selects the sixteenth channel, so the status bytes become 9F and 8F. Key
        // 0 plus 72 is note 72 (48 hex).
        piano.sliderMoved(15);
        QCOMPARE(ZEvediPlaying::channelText(), QStringLiteral("Chn. 16"));
        piano.keyOn(0);
        piano.keyOff(0);
        QCOMPARE(bench.sent, (QList<QByteArray>{hexBytes("9F 48 64"), hexBytes("8F 48 00")}));
    }

    void zEvediWheels()
    {
        MidiTestBench bench;
        KeyboardPlaying::MidiChannel = 2;
        // On channel 2 the pitch value goes into the high data byte (127), with the low byte 00.
        // Release recentres it at 64 (40), and modulation is controller 1 with 33 (21 hex).
        QCOMPARE(ZEvediPlaying::pitch(127), QStringLiteral("Pitch: 127"));
        ZEvediPlaying::pitchReleased();
        QCOMPARE(ZEvediPlaying::modulation(33), QStringLiteral("Modul: 33"));
        QCOMPARE(bench.sent,
                 (QList<QByteArray>{hexBytes("E2 00 7F"), hexBytes("E2 00 40"), hexBytes("B2 01 21")}));
    }

    void zEvediSliderBindings()
    {
        ZEvediPlaying piano;
        KeyboardPlaying::MidiChannel = 4;
        KeyboardPlaying::NoteVelocity = 90;
        // sliderFor reports each mode's range and current value: channel 0-15, velocity 0-127, and
        // octave 0-6 at 3, which matches Transp 36.
        QCOMPARE(piano.sliderFor(ZEvediPlaying::Channel).maximum, 15);
        QCOMPARE(piano.sliderFor(ZEvediPlaying::Channel).value, 4);
        QCOMPARE(piano.sliderFor(ZEvediPlaying::Velocity).maximum, 127);
        QCOMPARE(piano.sliderFor(ZEvediPlaying::Velocity).value, 90);
        QCOMPARE(piano.sliderFor(ZEvediPlaying::Octave).maximum, 6);
        QCOMPARE(piano.sliderFor(ZEvediPlaying::Octave).value, 3);
        piano.Adj = ZEvediPlaying::Velocity;
        // A velocity move changes velocity only; the channel set before stays at 4.
        piano.sliderMoved(77);
        QCOMPARE(KeyboardPlaying::MidiChannel, 4);
        QCOMPARE(ZEvediPlaying::velocityText(), QStringLiteral("Vel.77"));
        // keyOfNote undoes the transposition of 36: note 36 gives key 0 and 163 gives key 127, and
        // notes outside that span give -1.
        QCOMPARE(piano.keyOfNote(30), -1);
        QCOMPARE(piano.keyOfNote(36), 0);
        QCOMPARE(piano.keyOfNote(163), 127);
        QCOMPARE(piano.keyOfNote(164), -1);
    }

    // --- the split point ---

    void splitPointSendsOneParameter()
    {
        MidiTestBench bench;
        const int byte = ParameterTable::PAMP(SplitPoint::SplitNrpn);
        QCOMPARE(ParameterTable::ParV(byte).NRPN, SplitPoint::SplitNrpn);
        // The key triggers 16 messages, the first being controller 123 (all notes off) on channel
        // 1. One NRPN follows that sets the split parameter to 60, and the byte PAMP maps
        // SplitNrpn to is updated as well.
        SplitPoint::keyOn(60);
        QCOMPARE(bench.sent.size(), 16 + 4);
        QCOMPARE(bench.sent.first(), hexBytes("B0 7B 00"));
        QCOMPARE(bench.sent.mid(16), nrpn(SplitPoint::SplitNrpn, 60));
        QCOMPARE(editByte(byte), 60);
    }

    void splitPointCloses_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<bool>>("closes");
        // keyOff(key, true) returns true when the same key is released twice in a row, and when
        // key 0 is released first. mValue ends at the last key in every case.
        QTest::newRow("60 then 62") << QList<int>{60, 62} << QList<bool>{false, false};
        QTest::newRow("60 twice") << QList<int>{60, 60} << QList<bool>{false, true};
        QTest::newRow("key 0 first") << QList<int>{0} << QList<bool>{true};
    }

    void splitPointCloses()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<bool>, closes);
        SplitPoint split;
        QList<bool> result;
        for (int key : keys)
            result.append(split.keyOff(key, true));
        QCOMPARE(result, closes);
        QCOMPARE(split.mValue, keys.last());
    }
};

// These models need no windows, so the test runs with a core application only.
QTEST_GUILESS_MAIN(PerformanceCoreTest)
#include "tst_performance_core.moc"
