/*
 * Exercises ParameterControl from the outside: the value-to-frame and angle-to-value conversions,
 * mouse drags, LED clicks, wheel and menu input on knobs. It also checks the NRPN messages, undo
 * records and caption or visibility changes that follow from these. Most tests go through
 * ParameterObject(n), the shared control for parameter byte n, with its table entry ParV(n). These
 * are cleared by ControlsFixture::reset() in init() before every test, so each test starts from
 * the fixture's state. ownObject builds a separate control for the pure conversions, and
 * ControlsFixture::sent() collects every outgoing message in order.
 */
#include "support/ControlsFixture.h"

#include "app/core/SharedState.h"
#include "midi/core/KeyboardPlaying.h"
#include "model/AppGlobals.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterControl.h"
#include "model/ParameterTable.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QtTest>

using namespace ParameterTable;

namespace {

constexpr int Osc1Byte = 7; // "OSC 1", knob 0-127, NRPN 2

// Builds a control for the OSC 1 byte that the caller owns, apart from the shared one, so
// conversion tests neither read nor change shared state; only min, max, kind and width vary
// between callers.
std::unique_ptr<ParameterControl> ownObject(int min, int max, int kind, int width = 65)
{
    auto object = std::make_unique<ParameterControl>();
    object->InitializeMe(Osc1Byte, 4, QStringLiteral("TEST"), 0, 16, width, 65, min, max, kind, 0, 2);
    return object;
}

}

class ParameterObjectTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ControlsFixture::reset(); }

    // The frames run from 0 to 54. 63 of 0-127 gives 63*54/127 = 26.8, expected as 27, and 5 of
    // 0-10 also lands on the middle frame 27. A range with min equal to max expects frame 0 rather
    // than a division by zero.
    void knobFrames_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("frame");
        QTest::newRow("0-127 at 0") << 0 << 127 << 0 << 0;
        QTest::newRow("0-127 at 63") << 0 << 127 << 63 << 27;
        QTest::newRow("0-127 at 127") << 0 << 127 << 127 << 54;
        QTest::newRow("0-10 at 5") << 0 << 10 << 5 << 27;
        QTest::newRow("0-10 at 10") << 0 << 10 << 10 << 54;
        QTest::newRow("no range") << 5 << 5 << 5 << 0;
    }
    void knobFrames()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, frame);
        QCOMPARE(ownObject(min, max, 3)->GetValueK(value), frame);
    }

    // With the centre at (32,32) and radius 32, the expected values grow clockwise from straight
    // down: 0 below, 24 left, 63 above, 102 right and 122 below right. The steps are not even,
    // with 24 for the first quarter and 39 for each of the next two.
    void circularPositions_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("offset");
        QTest::newRow("below") << 32 << 60 << 0;
        QTest::newRow("left") << 4 << 32 << 24;
        QTest::newRow("above") << 32 << 4 << 63;
        QTest::newRow("right") << 60 << 32 << 102;
        QTest::newRow("below right") << 52 << 52 << 122;
    }
    void circularPositions()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, offset);
        QCOMPARE(ownObject(0, 127, 3)->KnobImg_Turn(x, y, 32), offset);
    }

    // setValueNS clamps the stored 300 to the 0-255 range and draws the last frame 54, while the
    // caption is built from the unclamped 300.
    void setValueClampsButShowsTheGivenText()
    {
        ParameterControl &frequency = ParameterObject(59); // 0-255
        frequency.setValueNS(300);
        QCOMPARE(ParV(59).xValue, 255);
        QCOMPARE(frequency.KnobIndex, 54);
        QCOMPARE(frequency.xCaption, SndValDes(ParV(59).Param, 300));
        frequency.setValueNS(-4);
        QCOMPARE(ParV(59).xValue, 0);
    }

    // Each drag starts from the value the fixture reset leaves. A range of 0-127 or 0-15 moves one
    // step per pixel. Ranges of 12 or 14 expect 0 steps after 10 pixels, 1 after 15 and 2 after
    // 30.
    void verticalDragSteps_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("change");
        QTest::newRow("0-127, 10 up") << 127 << 10 << 10;
        QTest::newRow("max 12, 10 up") << 12 << 10 << 0;
        QTest::newRow("max 12, 15 up") << 12 << 15 << 1;
        QTest::newRow("max 14, 30 up") << 14 << 30 << 2;
        QTest::newRow("max 15, 3 up") << 15 << 3 << 3;
    }
    void verticalDragSteps()
    {
        QFETCH(int, max);
        QFETCH(int, pixels);
        QFETCH(int, change);
        // The table entry's Max is changed before the control is fetched and pressed, so the drag
        // uses the range of this row.
        ParV(Osc1Byte).Max = max;
        ParameterControl &knob = ParameterObject(Osc1Byte);
        QVERIFY(knob.MouseDown(30, 40));
        knob.MouseDrag(30, 40 - pixels);
        knob.MouseUp(30, 40 - pixels);
        QCOMPARE(ParV(Osc1Byte).xValue, change);
    }

    void verticalAndHorizontalDrag()
    {
        // After reset(2), moving 5 pixels right and 10 up from (30,40) expects 15, so both
        // directions add to the change.
        ControlsFixture::reset(2);
        ParameterControl &knob = ParameterObject(Osc1Byte);
        knob.MouseDown(30, 40);
        knob.MouseDrag(35, 30);
        QCOMPARE(ParV(Osc1Byte).xValue, 15);
    }

    // After reset(0), a drag turns the knob to the pointer's angle around (32,32), but it does not
    // wrap across the gap at the bottom.
    void circularDragStaysAtTheEnds()
    {
        ControlsFixture::reset(0);
        ParameterControl &knob = ParameterObject(Osc1Byte);
        knob.MouseDown(32, 32);
        // From 0, a move into the lower right, near the top of the range, is expected to leave the
        // value at 0 instead of jumping to the far end.
        knob.MouseDrag(60, 52); // right of straight down: the far end
        QCOMPARE(ParV(Osc1Byte).xValue, 0);
        knob.MouseDrag(4, 32);
        QCOMPARE(ParV(Osc1Byte).xValue, 24);
        knob.MouseDrag(40, 60); // just right of straight down
        QCOMPARE(ParV(Osc1Byte).xValue, 127);
        // Once at 127, a move across the bottom gap into the lower left keeps 127 instead of
        // wrapping to the low end.
        knob.MouseDrag(20, 60); // across the gap into the lower left
        QCOMPARE(ParV(Osc1Byte).xValue, 127);
    }

    // The first circular drag of a knob compares with the value it shows,
    // so a press on the upper half turns it from there.
    void firstCircularDragStartsFromTheShownValue()
    {
        ControlsFixture::reset(0);
        ParameterControl &knob = ParameterObject(Osc1Byte);
        knob.setValueNS(64);
        ControlsFixture::sent().clear();
        // A press and drag on the same point right of the centre should give 102, matching the
        // circularPositions row, and send exactly one NRPN.
        QVERIFY(knob.MouseDown(60, 32));
        knob.MouseDrag(60, 32); // right of the centre: 102
        knob.MouseUp(60, 32);
        QCOMPARE(ParV(Osc1Byte).xValue, 102);
        QCOMPARE(ControlsFixture::sent(), ControlsFixture::nrpn(2, 102));
    }

    // What the editor sends is inside the range; what the instrument sends
    // is stored as it came and shown clamped.
    void sentValuesStayInRangeReceivedOnesAreKept()
    {
        ParameterControl &knob = ParameterObject(Osc1Byte); // 0-127
        // 200 is clamped to 127 both in the edit buffer and in the NRPN, and -5 becomes 0.
        knob.setValueWS(200);
        QCOMPARE(SharedState::EditBuffer->byteAt(Osc1Byte), 127);
        QCOMPARE(ControlsFixture::sent(), ControlsFixture::nrpn(2, 127));
        ControlsFixture::sent().clear();
        knob.setValue_p(-5, true);
        QCOMPARE(SharedState::EditBuffer->byteAt(Osc1Byte), 0);
        QCOMPARE(ControlsFixture::sent(), ControlsFixture::nrpn(2, 0));

        ControlsFixture::sent().clear();
        // A change coming from the instrument is stored raw as 200, while the entry shows 127 at
        // frame 54 and nothing is echoed back.
        SharedState::EditBuffer->SetParamChange(Osc1Byte, 200);
        QCOMPARE(SharedState::EditBuffer->byteAt(Osc1Byte), 200);
        QCOMPARE(ParV(Osc1Byte).xValue, 127);
        QCOMPARE(knob.KnobIndex, 54);
        QVERIFY(ControlsFixture::sent().isEmpty());
    }

    // Kind 101 toggles only for x 23 to 42, and a press outside leaves the value. For kind 102, x
    // 20 turns 0 into 1, 1 into 0 and 2 into 1, while x 40 turns 1 into 2 and 2 into 0. Kind 103
    // toggles anywhere. MouseDown returning false means no drag begins.
    void ledZones_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("result");
        QTest::newRow("on/off left of the LED") << 101 << 0 << 22 << 0;
        QTest::newRow("on/off first column") << 101 << 0 << 23 << 1;
        QTest::newRow("on/off last column") << 101 << 0 << 42 << 1;
        QTest::newRow("on/off right of the LED") << 101 << 1 << 43 << 1;
        QTest::newRow("on/off turns off") << 101 << 1 << 30 << 0;
        QTest::newRow("half on") << 102 << 0 << 20 << 1;
        QTest::newRow("half off") << 102 << 1 << 20 << 0;
        QTest::newRow("full from half") << 102 << 1 << 40 << 2;
        QTest::newRow("full off") << 102 << 2 << 40 << 0;
        QTest::newRow("half from full") << 102 << 2 << 20 << 1;
        QTest::newRow("small LED anywhere") << 103 << 0 << 60 << 1;
    }
    void ledZones()
    {
        QFETCH(int, kind);
        QFETCH(int, start);
        QFETCH(int, x);
        QFETCH(int, result);
        ParameterEntry &entry = ParV(Osc1Byte);
        entry.CntType = kind;
        entry.Max = 2;
        entry.Width = 65;
        ParameterObject(Osc1Byte).setValueNS(start);
        QVERIFY(!ParameterObject(Osc1Byte).MouseDown(x, 10));
        QCOMPARE(entry.xValue, result);
    }

    // Ten one-pixel drag steps from 50 are expected to send ten NRPNs, 51 to 60, yet to leave a
    // single undo record named after the caption.
    void knobDragSendsNrpnsAndUndoesInOneStep()
    {
        ParameterControl &knob = ParameterObject(Osc1Byte);
        SharedState::EditBuffer->setByte(Osc1Byte, 50);
        knob.setValueNS(50);
        const QByteArray before = SharedState::EditBuffer->Data;
        knob.MouseDown(30, 40);
        for (int step = 1; step <= 10; ++step)
            knob.MouseDrag(30, 40 - step);
        knob.MouseUp(30, 30);

        QList<QByteArray> expected;
        for (int v = 51; v <= 60; ++v)
            expected += ControlsFixture::nrpn(2, v);
        QCOMPARE(ControlsFixture::sent(), expected);
        UndoHistory &undo = *EditBufferUndo::History;
        QCOMPARE(undo.UndoCount(), 1);
        QCOMPARE(undo.Description[0], QStringLiteral("OSC 1"));
        QCOMPARE(undo.UndoText, QStringLiteral("Undo OSC 1"));
        const QByteArray after = SharedState::EditBuffer->Data;

        ControlsFixture::sent().clear();
        // Undo and redo each restore the whole edit buffer and send it as one 1176-byte message,
        // not as single NRPNs.
        undo.Function_Undo();
        QCOMPARE(SharedState::EditBuffer->Data, before);
        QCOMPARE(ParV(Osc1Byte).xValue, 50);
        QCOMPARE(ControlsFixture::sent().size(), 1);
        QCOMPARE(ControlsFixture::sent()[0].size(), 1176);
        QCOMPARE(ControlsFixture::sent()[0].left(4), QByteArray::fromHex("F0012D03"));

        ControlsFixture::sent().clear();
        undo.Function_Redo();
        QCOMPARE(SharedState::EditBuffer->Data, after);
        QCOMPARE(ParV(Osc1Byte).xValue, 60);
        QCOMPARE(ControlsFixture::sent().size(), 1);
        QCOMPARE(ControlsFixture::sent()[0].size(), 1176);
    }

    // The channel of a knob's NRPN is the global channel of the main settings
    // file (line 29, 0 = channel 1), whatever the control.
    void knobSendsOnTheChannelOfTheSettings()
    {
        // The settings file is written into a temporary home folder, with 29 empty lines followed
        // by 6, then read back with ReadWriteIni("R").
        TestEnvironment::TemporaryHome home;
        AppGlobals::ApplicationFolder = home.path() + QLatin1Char('/');
        QFile file(AppGlobals::ApplicationFolder + QStringLiteral("zo6pro.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\n").repeated(29) + "6\n");
        file.close();
        SharedState::ReadWriteIni(QStringLiteral("R"));
        ParameterControl &knob = ParameterObject(Osc1Byte);
        knob.chValue = 9;
        knob.Send_Change();
        KeyboardPlaying::MidiChannel = 0;
        // The four control changes follow the standard NRPN order: 0x63 parameter MSB 0, 0x62
        // parameter LSB 2, 0x06 data MSB 0 and 0x26 data LSB 9. All of them use status 0xB6, a
        // control change on zero-based channel 6 taken from the file.
        QCOMPARE(ControlsFixture::sent(),
                 (QList<QByteArray> {QByteArray::fromHex("B66300"), QByteArray::fromHex("B66202"),
                                     QByteArray::fromHex("B60600"), QByteArray::fromHex("B62609")}));
        QCOMPARE(SharedState::EditBuffer->byteAt(Osc1Byte), 9);
    }

    void changeToTheSameValueRecordsAndSendsNothing()
    {
        ParameterControl &knob = ParameterObject(Osc1Byte);
        // The first change records one undo step. Setting the value it already holds sends nothing
        // and leaves the undo count at 1.
        knob.chValue = 500; // clamps to 127
        knob.Send_Change();
        QCOMPARE(ParV(Osc1Byte).xValue, 127);
        ControlsFixture::sent().clear();
        knob.chValue = 127;
        knob.Send_Change();
        QVERIFY(ControlsFixture::sent().isEmpty());
        QCOMPARE(EditBufferUndo::History->UndoCount(), 1);
    }

    void wheelFollowsTheStep()
    {
        // With this fixture setting, a positive wheel delta of 120 lowers the value by one and a
        // negative one raises it. In both cases MouseWheel returns false.
        ControlsFixture::reset(1, -1);
        ParameterControl &knob = ParameterObject(Osc1Byte);
        knob.setValueNS(10);
        QVERIFY(!knob.MouseWheel(120));
        QCOMPARE(ParV(Osc1Byte).xValue, 9);
        QVERIFY(!knob.MouseWheel(-120));
        QCOMPARE(ParV(Osc1Byte).xValue, 10);
    }

    void valueBoxOpensTheMenuOnlyInItsTopRows()
    {
        int popUps = 0;
        // The stub counts pop-ups and picks the fourth item. It captures popUps by reference, so
        // it is cleared at the end of the test before that local goes out of scope.
        setMenuPopUp([&](const MenuNode &root, int) {
            ++popUps;
            return root.items.at(3).value;
        });
        ParameterControl &box = ParameterObject(86); // "KEY MODE"
        // A press at y 18 is refused and one at 17 is accepted. The menu opens only when the
        // release also falls at 17, and the chosen 3 is sent as NRPN 158.
        QVERIFY(!box.MouseDown(10, 18));
        QVERIFY(box.MouseDown(10, 17));
        box.MouseUp(10, 18);
        QCOMPARE(popUps, 0);
        QVERIFY(box.MouseDown(10, 17));
        box.MouseUp(10, 17);
        QCOMPARE(popUps, 1);
        QCOMPARE(ParV(86).xValue, 3);
        QCOMPARE(ControlsFixture::sent(), ControlsFixture::nrpn(158, 3));
        setMenuPopUp({});
    }

    // Each Add_Data follows setByte, so the snapshot holds k. After 102 records only the newest 62
    // remain, steps 41 to 102.
    void undoTrimsToSixtyTwoSnapshots()
    {
        UndoHistory &undo = *EditBufferUndo::History;
        for (int k = 1; k <= 102; ++k) {
            SharedState::EditBuffer->setByte(0, k);
            undo.Add_Data(QStringLiteral("step %1").arg(k));
        }
        QCOMPARE(undo.UndoCount(), 62);
        QCOMPARE(undo.Description[0], QStringLiteral("step 41"));
        QCOMPARE(undo.Description[61], QStringLiteral("step 102"));
        // Undoing restores the snapshot of step 102 and moves the texts back one record, so undo
        // names 101 and redo names 102.
        undo.Function_Undo();
        QCOMPARE(SharedState::EditBuffer->byteAt(0), 102); // the snapshot of the last record
        QCOMPARE(undo.UndoText, QStringLiteral("Undo step 101"));
        QCOMPARE(undo.RedoText, QStringLiteral("Redo step 102"));
    }

    // Setting the type byte, 44 for effect A or 45 for effect B, renames the entries 6 and 8 bytes
    // after it. Out-of-range types fall back to RATE/DEPTH for A and to the spring texts for B,
    // type 0 of B shows PARAM 1/2, and setValueNS sends nothing.
    void effectCaptions_data()
    {
        QTest::addColumn<int>("typeByte");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("A delay") << 44 << 1 << "DELAY TIME" << "FEEDBACK";
        QTest::newRow("A ring mod") << 44 << 7 << "FREQ" << "PITCH T.";
        QTest::newRow("A out of range") << 44 << 12 << "RATE" << "DEPTH";
        QTest::newRow("B hall") << 45 << 12 << "REV. TIME" << "EARLY REFL";
        QTest::newRow("B spring") << 45 << 13 << "DELAY" << "TONE";
        QTest::newRow("B out of range") << 45 << 20 << "DELAY" << "TONE";
        QTest::newRow("B off") << 45 << 0 << "PARAM 1" << "PARAM 2";
    }
    void effectCaptions()
    {
        QFETCH(int, typeByte);
        QFETCH(int, type);
        QFETCH(QString, first);
        QFETCH(QString, second);
        ParameterObject(typeByte).setValueNS(type);
        QCOMPARE(ParV(typeByte + 6).Caption, first);
        QCOMPARE(ParV(typeByte + 8).Caption, second);
        QCOMPARE(ParameterObject(typeByte).xCaption, SndValDes(ParV(typeByte).Param, type));
        QVERIFY(ControlsFixture::sent().isEmpty());
    }

    // With effect A set to type 7, the ring modulator row, byte 52 is shown as ON or OFF instead
    // of a number.
    void ringModulatorSwitchTexts()
    {
        ParameterObject(44).setValueNS(7);
        ParameterObject(52).setValueNS(1);
        QCOMPARE(ParameterObject(52).xCaption, QStringLiteral("ON"));
        ParameterObject(52).setValueNS(0);
        QCOMPARE(ParameterObject(52).xCaption, QStringLiteral("OFF"));
    }

    // For effect A type 1, byte 54 at 1 shows byte 56 and hides byte 50, and at 0 it swaps them
    // back. For type 3, byte 50 stays visible as RATE even with byte 54 at 1.
    void delaySyncShowsTheSyncRate()
    {
        ParameterObject(44).setValueNS(1);
        ParameterObject(54).setValueNS(1);
        QVERIFY(ParV(56).Visible);
        QVERIFY(!ParV(50).Visible);
        ParameterObject(54).setValueNS(0);
        QVERIFY(ParV(50).Visible);
        QVERIFY(!ParV(56).Visible);
        QCOMPARE(ParV(50).Caption, QStringLiteral("DELAY TIME"));
        ParameterObject(44).setValueNS(3);
        ParameterObject(54).setValueNS(1);
        QVERIFY(ParV(50).Visible);
        QCOMPARE(ParV(50).Caption, QStringLiteral("RATE"));
    }

    // A press on the byte 61 switch sets it to 1 and changes the caption of byte 59. Only NRPN 91
    // for the switch is sent, not the frequency.
    void lfoSyncRedrawsTheFrequencyWithoutSendingIt()
    {
        ParameterObject(59).setValueNS(100);
        const QString free = ParameterObject(59).xCaption;
        ParameterObject(61).MouseDown(20, 10);
        QCOMPARE(ParV(61).xValue, 1);
        QVERIFY(ParameterObject(59).xCaption != free);
        QCOMPARE(ControlsFixture::sent(), ControlsFixture::nrpn(91, 1));
    }

    // Checks the menu sizes per parameter: byte 1 has no menu, byte 7 has 14 destination entries
    // whose last group ends at value 142, and byte 17 has 19 source entries. Menu values are
    // parameter values, not positions, as VCA at index 4 carries 39.
    void valueMenus()
    {
        QCOMPARE(valueMenu(40).items.size(), size_t(10));
        QCOMPARE(valueMenu(41).items.size(), size_t(14));
        QCOMPARE(valueMenu(0).items.size(), size_t(101));
        QVERIFY(valueMenu(1).items.empty());
        const MenuNode destinations = valueMenu(7);
        QCOMPARE(destinations.items.size(), size_t(14));
        QCOMPARE(destinations.items[4].text, QStringLiteral("VCA"));
        QCOMPARE(destinations.items[4].value, 39);
        QCOMPARE(destinations.items[13].items.back().value, 142);
        const MenuNode sources = valueMenu(17);
        QCOMPARE(sources.items.size(), size_t(19));
        QCOMPARE(sources.items[16].text, QStringLiteral("Peak hold"));
        QCOMPARE(sources.items[16].value, 31);
        QCOMPARE(Menu_Parameter(40, 0, 0), -1); // nothing pops up without a window layer
    }
};

QTEST_GUILESS_MAIN(ParameterObjectTest)
#include "tst_parameter_object.moc"
