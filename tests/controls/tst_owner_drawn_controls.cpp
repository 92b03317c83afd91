/*
 * Checks the owner-drawn panel controls by their pixels, geometry and signals: parameter pictures
 * built from shared sprites, arrow and panel buttons, scroll and slider bars, the program chooser,
 * LED check boxes, the lock switch, a single-parameter host and the envelope graph. Most expected
 * pixels are read from the same Pictures sprites the controls draw with, so the checks follow the
 * artwork rather than fixed colours. Slots that change parameter values then read the sent
 * messages and undo history through ControlsFixture and EditBufferUndo. Menus the controls open
 * are answered through the prompts member, which a test sets before the press and clears after it.
 */
#include "support/ControlsFixture.h"
#include "support/ExpectedPrompts.h"
#include "support/WidgetTestMain.h"

#include "app/core/SharedState.h"
#include "controls/ArrowButton.h"
#include "controls/EnvelopeGraph.h"
#include "controls/LedCheckBoxes.h"
#include "controls/LockSwitch.h"
#include "controls/PanelButton.h"
#include "controls/ParameterPicture.h"
#include "controls/ProgramChooser.h"
#include "controls/ScrollBars.h"
#include "controls/SingleParameterControl.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterControl.h"
#include "ui/ControlMenus.h"
#include "ui/Pictures.h"

#include <QSignalSpy>
#include <QtTest>

using namespace ParameterTable;

namespace {

// Converts the whole pixmap to a QImage on each call, only to read one pixel.
QRgb pixel(const QPixmap &picture, int x, int y)
{
    return picture.toImage().pixel(x, y);
}

}

class OwnerDrawnControlsTest : public QObject {
    Q_OBJECT

    // Menus and questions of the whole run; each test says how they are answered.
    ExpectedPrompts prompts;

private slots:
    void initTestCase() { ParameterPicture::install(); }
    // Qt Test runs initTestCase once before all slots and init before each slot, so every slot
    // starts from a freshly reset ControlsFixture.
    void init() { ControlsFixture::reset(); }

    void knobPictureShowsTheFrameOfItsValue()
    {
        ParameterControl &knob = ParameterObject(7); // width 65: the frame stands at x 7
        for (int value : {0, 127}) {
            // The two ends of the range give the first and last film-strip frames, 0 and 54.
            knob.setValueNS(value);
            const QImage *picture = ParameterPicture::image(knob);
            QVERIFY(picture);
            QCOMPARE(picture->size(), QSize(65, 65));
            // Expected image: the panel background under the control, shifted 7 across like the
            // frame, with frame KnobIndex of the strip drawn over it; one frame is 56 pixels wide.
            QImage expected(56, 56, QImage::Format_ARGB32_Premultiplied);
            {
                QPainter g(&expected);
                g.drawPixmap(0, 0, Pictures::ParGBack(), knob.entry().Left + 7, knob.entry().Top, 56, 56);
                g.drawPixmap(0, 0, Pictures::KnobFilmStrip(), 56 * knob.KnobIndex, 0, 56, 56);
            }
            QCOMPARE(knob.KnobIndex, value == 0 ? 0 : 54);
            // Only the top 34 rows are compared, and both sides go to RGB32, so alpha differences
            // do not count.
            QCOMPARE(picture->copy(7, 0, 56, 34).convertToFormat(QImage::Format_RGB32),
                     expected.copy(0, 0, 56, 34).convertToFormat(QImage::Format_RGB32));
        }
    }

    void ledPictureIsLitByItsValue()
    {
        ParameterControl &sync = ParameterObject(61); // on/off, width 40: LED at x 9, y 3
        // (19, 9) is the LED sprite's pixel (10, 6) placed at the LED's offset (9, 3).
        const QPoint inside(9 + 10, 3 + 6);
        sync.setValueNS(1);
        QCOMPARE(ParameterPicture::image(sync)->pixel(inside), pixel(Pictures::LED_Rect1(), 10, 6));
        sync.setValueNS(0);
        QCOMPARE(ParameterPicture::image(sync)->pixel(inside), pixel(Pictures::LED_Rect0(), 10, 6));
    }

    // Each kind draws its picture where it belongs: the value box's left end,
    // the lit LED of a half/full pair, a small LED only for 0 and 1.
    void parameterKindPixels_data()
    {
        // Columns: control kind, picture width, value, pixel read, sprite name and the sprite
        // pixel it must match.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("value");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("picture"); // "" = the panel background
        QTest::addColumn<QPoint>("from");
        QTest::newRow("value box left end") << 0 << 65 << 1 << QPoint(1, 8) << "LabelBoxL" << QPoint(1, 8);
        QTest::newRow("value box right end") << 0 << 65 << 1 << QPoint(63, 8) << "LabelBoxR" << QPoint(12, 8);
        // Kind 102 has two LEDs whose sprites start at x 17 and x 37 (27 - 10, 47 - 10): value 1
        // lights the first, 2 lights the second, 3 shows neither.
        QTest::newRow("half lit") << 102 << 65 << 1 << QPoint(27, 6) << "LED_lphp1" << QPoint(10, 6);
        QTest::newRow("full dark at half") << 102 << 65 << 1 << QPoint(47, 6) << "LED_lphp0" << QPoint(10, 6);
        QTest::newRow("half dark at full") << 102 << 65 << 2 << QPoint(27, 6) << "LED_lphp0" << QPoint(10, 6);
        QTest::newRow("full lit") << 102 << 65 << 2 << QPoint(47, 6) << "LED_lphp1" << QPoint(10, 6);
        QTest::newRow("pair without LEDs at 3") << 102 << 65 << 3 << QPoint(27, 6) << "" << QPoint(27, 6);
        QTest::newRow("small LED lit") << 103 << 40 << 1 << QPoint(25, 6) << "LED_lphp1" << QPoint(10, 6);
        QTest::newRow("small LED dark") << 103 << 40 << 0 << QPoint(25, 6) << "LED_lphp0" << QPoint(10, 6);
        QTest::newRow("small LED at 2 shows none") << 103 << 40 << 2 << QPoint(25, 6) << "" << QPoint(25, 6);
        // Kind 101 at value 2, not only at 1, reads as lit.
        QTest::newRow("on/off at 2 is lit") << 101 << 40 << 2 << QPoint(19, 9) << "LED_Rect1" << QPoint(10, 6);
    }
    void parameterKindPixels()
    {
        QFETCH(int, kind);
        QFETCH(int, width);
        QFETCH(int, value);
        QFETCH(QPoint, at);
        QFETCH(QString, picture);
        QFETCH(QPoint, from);
        const QHash<QString, const QPixmap &(*)()> pictures {
            {QStringLiteral("LabelBoxL"), Pictures::LabelBoxL}, {QStringLiteral("LabelBoxR"), Pictures::LabelBoxR},
            {QStringLiteral("LED_lphp0"), Pictures::LED_lphp0}, {QStringLiteral("LED_lphp1"), Pictures::LED_lphp1},
            {QStringLiteral("LED_Rect1"), Pictures::LED_Rect1}};
        // Entry 7 is rewritten for each row so that one control can be drawn as each kind; Max 3
        // makes room for the value-3 row.
        ParameterEntry &entry = ParV(7);
        entry.CntType = kind;
        entry.Max = 3;
        entry.Width = width;
        ParameterControl &object = ParameterObject(7);
        object.setValueNS(value);
        // pictures.value on a missing name returns a null function pointer, so the empty name must
        // take the background branch, read at the entry's place on the panel.
        const QRgb expected = picture.isEmpty()
            ? pixel(Pictures::ParGBack(), entry.Left + from.x(), entry.Top + from.y())
            : pixel(pictures.value(picture)(), from.x(), from.y());
        QCOMPARE(QColor(ParameterPicture::image(object)->pixel(at)), QColor(expected));
    }

    // Face and frame, then the arrow picture centred as a 28 x 31 picture.
    void arrowButtonShowsItsArrow()
    {
        // Facing 2 draws the face and frame without an arrow, so painting the arrow over that
        // image gives the expected face; (3, 54) centres 28 x 31 in 34 x 140 as (34 - 28) / 2 and
        // (140 - 31) / 2 rounded down.
        for (int facing : {0, 1}) {
            ArrowButton bare;
            bare.resize(34, 140);
            bare.Facing = 2;
            QImage expected = bare.grab().toImage();
            {
                QPainter g(&expected);
                g.drawPixmap(3, 54, facing == 0 ? Pictures::Arrowleft() : Pictures::Arrowright());
            }
            ArrowButton arrow;
            arrow.resize(34, 140);
            arrow.Facing = facing;
            QCOMPARE(arrow.grab().toImage(), expected);
        }
    }

    // The thumb stands at the leading edge the geometry gives (116 for 25 of 100).
    void scrollBarDrawsItsThumbAtItsPlace()
    {
        PictureScrollBar bar;
        bar.resize(16, 474);
        bar.Max = 100;
        bar.SetPosition(25);
        const QImage face = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage thumb = Pictures::Thumb_Ver().toImage();
        // Three points of the thumb sprite must match at the thumb's top, and the 42-pixel band
        // there must differ from the track at y 200.
        for (const QPoint at : {QPoint(8, 3), QPoint(8, 21), QPoint(3, 38)})
            QCOMPARE(QColor(face.pixel(at + QPoint(0, 116))), QColor(thumb.pixel(at)));
        QVERIFY(face.copy(0, 116, 16, 42) != face.copy(0, 200, 16, 42));
    }

    void invisibleObjectIsNotShown()
    {
        // GetImage paints nothing for a hidden control, so the green fill shows through where it
        // sits.
        ParameterControl &rate = ParameterObject(56); // hidden at set-up
        rate.setValueNS(3);
        QImage canvas(400, 200, QImage::Format_ARGB32);
        canvas.fill(Qt::green);
        QPainter g(&canvas);
        ParameterPicture::GetImage(g, rate);
        QCOMPARE(canvas.pixel(rate.entry().Left + 30, rate.entry().Top + 30), QColor(Qt::green).rgb());
    }

    void scrollBarGeometry()
    {
        PictureScrollBar bar;
        bar.resize(16, 474);
        bar.Max = 100;
        bar.Value = 25;
        // 116 = 16 + 25 x 4.
        QCOMPARE(bar.CalculateTop(), 116);
        // The thumb takes presses through y 158 and returns true; y 159 is track and pages down by
        // 10, and y 115 pages up by 10.
        QVERIFY(bar.Mouse_Down(8, 158));
        QVERIFY(!bar.Mouse_Down(8, 159));
        QCOMPARE(bar.Value, 35);
        bar.Value = 25;
        QVERIFY(!bar.Mouse_Down(8, 115));
        QCOMPARE(bar.Value, 15);
        bar.Mouse_Drag(8, 237);
        QCOMPARE(bar.Value, 50);
        bar.resize(16, 400);
        // 3.26 matches (400 - 32 - 42) / 100, the same sum that gives 4 pixels a step at 474.
        QCOMPARE(bar.ratio(), 3.26f);
        QCOMPARE(bar.CalculateTop(), 178);
    }

    void sliderBarGeometryAndSilentPositions()
    {
        PictureSliderBar bar;
        bar.Orient = 1;
        bar.resize(492, 15);
        bar.Max = 100;
        bar.Value = 10;
        QCOMPARE(bar.CalculateTop(), 56);
        QSignalSpy changed(&bar, &ScrollBarBase::Changed);
        // A drag to x 246, half of 492, sets 50 and emits Changed once; SetPosition with false
        // then moves the bar without a signal.
        bar.Mouse_Drag(246, 7);
        QCOMPARE(bar.Value, 50);
        QCOMPARE(changed.size(), 1);
        bar.SetPosition(60, false);
        QCOMPARE(bar.Value, 60);
        QCOMPARE(changed.size(), 1);
        bar.SetValue(105);
        QCOMPARE(bar.Value, 105);
    }

    void barsWithoutRoomOrRangeDrawAndStaySafe_data()
    {
        QTest::addColumn<int>("orient");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("max");
        QTest::newRow("no range") << 0 << 16 << 474 << 0;
        QTest::newRow("short vertical") << 0 << 16 << 32 << 100;
        QTest::newRow("short horizontal") << 1 << 20 << 16 << 9;
    }
    void barsWithoutRoomOrRangeDrawAndStaySafe()
    {
        QFETCH(int, orient);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, max);
        // The unique_ptr owns each bar for one pass, so both kinds are deleted even when a failing
        // check returns early.
        for (ScrollBarBase *bar : std::initializer_list<ScrollBarBase *> {new PictureScrollBar, new PictureSliderBar}) {
            std::unique_ptr<ScrollBarBase> owner(bar);
            bar->Orient = orient;
            bar->resize(width, height);
            bar->Max = max;
            // With no range or no room, a drag must leave Value at 0 and painting must still yield
            // an image.
            bar->Mouse_Drag(10, 10);
            QCOMPARE(bar->Value, 0);
            QVERIFY(!bar->grab().isNull());
        }
    }

    void scrollBarClicksAndWheel()
    {
        PictureScrollBar bar;
        bar.resize(16, 474);
        bar.LargeChange = 12;
        bar.Value = 50;
        QSignalSpy changed(&bar, &ScrollBarBase::Changed);
        // y 3 is on the top arrow, which steps by LargeChange here: 50 - 12 = 38.
        bar.Mouse_Down(8, 3);
        QCOMPARE(bar.Value, 38);
        // A wheel delta of -1 raises Value by one and returns false; a delta of 0 changes nothing.
        QVERIFY(!bar.Mouse_Wheel(0, 0, 0, -1));
        QCOMPARE(bar.Value, 39);
        bar.Mouse_Wheel(0, 0, 0, 0);
        // -5 clamps to 0 and the repeat changes nothing, so Changed counts 3: the press, the wheel
        // and the first SetPosition.
        bar.SetPosition(-5);
        bar.SetPosition(-5);
        QCOMPARE(bar.Value, 0);
        QCOMPARE(changed.size(), 3);
        PictureScrollBar horizontal;
        horizontal.Orient = 1;
        horizontal.resize(280, 16);
        horizontal.Value = 50;
        // On a horizontal bar the same end press steps by only one: 50 to 49.
        horizontal.Mouse_Down(3, 8);
        QCOMPARE(horizontal.Value, 49);
    }

    void pickerLabelsAndCarries_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("events");
        // Labels read a letter, the bank digit and bank x 100 + program: U up to bank 4 and F from
        // bank 5 in these rows. 99 + 1 carries into the next bank, there is no wrap past F9 999 or
        // below U0 000, and those presses emit no Changed, while a delta of 0 still emits one.
        QTest::newRow("U2 250 + 250") << 2 << 50 << 250 << "U3 300" << 1;
        QTest::newRow("U0 099 + 1") << 0 << 99 << 1 << "U1 100" << 1;
        QTest::newRow("U1 100 - 1") << 1 << 0 << -1 << "U0 099" << 1;
        QTest::newRow("U4 499 + 1") << 4 << 99 << 1 << "F5 500" << 1;
        QTest::newRow("U3 347") << 3 << 47 << 0 << "U3 347" << 1;
        QTest::newRow("no wrap at 999") << 9 << 99 << 1 << "F9 999" << 0;
        QTest::newRow("no wrap at 000") << 0 << 0 << -1 << "U0 000" << 0;
    }
    void pickerLabelsAndCarries()
    {
        QFETCH(int, bank);
        QFETCH(int, program);
        QFETCH(int, delta);
        QFETCH(QString, label);
        QFETCH(int, events);
        ProgramChooser picker;
        picker.gBank = bank;
        picker.gProg = program;
        QSignalSpy changed(&picker, &ProgramChooser::Changed);
        picker.Increment(delta);
        QCOMPARE(picker.get_BankProg(), label);
        QCOMPARE(changed.size(), events);
    }

    void pickerWheelAndMenu()
    {
        ProgramChooser picker;
        picker.resize(240, 22);
        QSignalSpy changed(&picker, &ProgramChooser::Changed);
        // A wheel at x 220, at the right of the 240-pixel chooser, switches the layer to B and
        // keeps the program; at x 100 it steps the program.
        QVERIFY(picker.Event_MouseWheel(220, 5, 0, 1));
        QCOMPARE(picker.get_LayerName(), QStringLiteral("B"));
        QCOMPARE(picker.get_BankProg(), QStringLiteral("U0 000"));
        picker.Event_MouseWheel(100, 5, 0, 1);
        QCOMPARE(picker.get_BankProg(), QStringLiteral("U0 001"));
        // The eighth menu item holds a submenu whose first entry picks F7 700; onMenu is cleared
        // afterwards so that later menus do not reach this lambda.
        prompts.chooseFromMenu([](QMenu &menu) {
            QMenu *f7 = menu.actions().at(7)->menu();
            return f7->actions().at(0);
        });
        picker.Event_MouseDown(5, 5);
        prompts.onMenu = {};
        QCOMPARE(picker.get_BankProg(), QStringLiteral("F7 700"));
        QCOMPARE(changed.size(), 3);
    }

    void arrowReleaseEdges_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("action");
        // The press is always taken, but Action fires only on a release strictly inside, x 1 to 33
        // and y 1 to 139; Arbdowm is cleared either way.
        QTest::newRow("left column") << 0 << 5 << false;
        QTest::newRow("top row") << 5 << 0 << false;
        QTest::newRow("right edge") << 34 << 5 << false;
        QTest::newRow("bottom edge") << 5 << 140 << false;
        QTest::newRow("first inside") << 1 << 1 << true;
        QTest::newRow("last inside") << 33 << 139 << true;
    }
    void arrowReleaseEdges()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, action);
        ArrowButton arrow;
        arrow.resize(34, 140);
        QSignalSpy spy(&arrow, &ArrowButton::Action);
        QVERIFY(arrow.Event_MouseDown(x, y));
        arrow.Event_MouseUp(x, y);
        QCOMPARE(spy.size(), action ? 1 : 0);
        QVERIFY(!arrow.Arbdowm);
    }

    void buttonReleaseEdges_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("click");
        // A release counts as a click for x 1 through the width 78 and y 0 through the height 15:
        // the left column is out, while the top row and the far edges are in.
        QTest::newRow("x 0") << 0 << 5 << false;
        QTest::newRow("y -1") << 5 << -1 << false;
        QTest::newRow("x W") << 78 << 5 << true;
        QTest::newRow("y H") << 5 << 15 << true;
        QTest::newRow("y 0") << 5 << 0 << true;
        QTest::newRow("beyond") << 79 << 5 << false;
    }
    void buttonReleaseEdges()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, click);
        PanelButton changing;
        changing.resize(78, 15);
        changing.SetMe(QStringLiteral("OK"), 9999, 202);
        QSignalSpy spy(&changing, &PanelButton::Changed);
        QVERIFY(changing.Event_MouseDown(x, y));
        QVERIFY(changing.Down);
        changing.Event_MouseUp(x, y);
        QCOMPARE(spy.size(), click ? 1 : 0);

        QList<int> commands;
        // A button made with index 2 and SetMe's 201 sends its click through the static dispatcher
        // as (index, 1000); the dispatcher is reset afterwards so it reaches no other test.
        PanelButton::setDispatcher([&](int index, int command, int, int) { commands << index << command; });
        PanelButton command(nullptr, 2);
        command.resize(78, 15);
        command.SetMe(QStringLiteral("VOICE"), 1000, 201);
        command.Event_MouseDown(x, y);
        command.Event_MouseUp(x, y);
        PanelButton::setDispatcher({});
        const QList<int> expected = click ? QList<int>({2, 1000}) : QList<int>();
        QCOMPARE(commands, expected);
    }

    void menuButtonReportsThePosition()
    {
        PanelButton button;
        // The bool sets each item's check mark, and "-" becomes a separator; the reported position
        // counts the separator, so Save is 2.
        button.AddMenuItem(QStringLiteral("Load"), true);
        button.AddMenuItem(QStringLiteral("-"), false);
        button.AddMenuItem(QStringLiteral("Save"), false);
        QStringList ticks;
        prompts.chooseFromMenu([&](QMenu &menu) {
            for (QAction *item : menu.actions())
                ticks << (item->isSeparator() ? QStringLiteral("-") : QString::number(item->isChecked()));
            return menu.actions().at(2);
        });
        QSignalSpy pop(&button, &PanelButton::PopMenu);
        // The press returns false, and the button is left up once the menu closes.
        QVERIFY(!button.Event_MouseDown(3, 3));
        prompts.onMenu = {};
        QCOMPARE(pop.size(), 1);
        QCOMPARE(pop[0][0].toInt(), 2);
        QCOMPARE(ticks, QStringList({"1", "-", "0"}));
        QVERIFY(!button.Down);
    }

    void buttonFacePixels()
    {
        PanelButton toggle;
        toggle.resize(28, 14);
        toggle.SetMe(QStringLiteral("1"), 9999, 77);
        // (2, 2) inside the face takes the first colour and (0, 7) on the left edge takes the
        // second.
        toggle.SetValue(true, 0x2D8CBA, 0xFFFFFF);
        const QImage face = toggle.grab().toImage();
        QCOMPARE(face.pixel(2, 2), QColor::fromRgb(0x2D8CBA).rgb());
        QCOMPARE(face.pixel(0, 7), QColor::fromRgb(0xFFFFFF).rgb());
    }

    void ledCheckBoxes()
    {
        LedCheckBox box;
        box.resize(146, 13);
        box.show();
        // The box keeps a height of 12 after show, whatever height it was resized to.
        QCOMPARE(box.height(), 12);
        QSignalSpy clicked(&box, &LedCheckBox::Clicked);
        // A press anywhere on the strip, here x 100, toggles the box and emits Clicked; SetValue
        // changes the LED without Clicked.
        box.Event_MouseDown(100, 5);
        QVERIFY(box.Value);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(pixel(box.grab(), 8, 6), pixel(Pictures::LED_Ch1(), 8, 6));
        box.SetValue(false);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(pixel(box.grab(), 8, 6), pixel(Pictures::LED_Ch0(), 8, 6));

        CaptionedLedCheckBox labelled;
        labelled.resize(120, 16);
        labelled.Caption = QStringLiteral("Play Notes");
        labelled.tSize = 10;
        labelled.SetValue(true);
        const QImage face = labelled.grab().toImage();
        QCOMPARE(face.pixel(118, 1), QColor::fromRgb(0x282828).rgb());
        // The captioned box draws its LED 2 pixels lower.
        QCOMPARE(face.pixel(8, 2 + 6), pixel(Pictures::LED_Ch1(), 8, 6));
    }

    void lockToggles()
    {
        LockSwitch lock;
        lock.resize(12, 12);
        // Each press toggles and returns false; the picture comes from lockBut at x offset 12 when
        // on and 0 when off.
        QVERIFY(!lock.Event_MouseDown(3, 3));
        QVERIFY(lock.ON());
        QCOMPARE(pixel(lock.grab(), 6, 8), pixel(Pictures::lockBut(), 18, 8));
        lock.Event_MouseDown(3, 3);
        QVERIFY(!lock.ON());
        QCOMPARE(pixel(lock.grab(), 6, 8), pixel(Pictures::lockBut(), 6, 8));
    }

    void singleHostDragsLikeThePanelKnob()
    {
        SingleParameterControl host;
        host.resize(80, 90);
        host.InitializeMe(7, 4, QStringLiteral("OSC 1"), 0, 20, 65, 65, 0, 127, 3, 0, 2);
        QSignalSpy changed(&host, &SingleParameterControl::Changed);
        QVERIFY(host.Event_MouseDown(30, 40));
        // Dragging up one pixel per step raises the value one per step, 10 in all, and sends 40
        // messages, four a step, with one undo step for the whole drag.
        for (int step = 1; step <= 10; ++step)
            host.Event_MouseDrag(30, 40 - step);
        host.Event_MouseUp(30, 30);
        QCOMPARE(ParV(7).xValue, 10);
        QCOMPARE(host.XarV->entry().xValue, 10);
        QCOMPARE(ControlsFixture::sent().size(), 40);
        QCOMPARE(EditBufferUndo::History->UndoCount(), 1);
        QCOMPARE(changed.size(), 12);
        // The wheel adds one more without a Changed signal.
        host.Event_MouseWheel(10, 10, 0, 1);
        QCOMPARE(ParV(7).xValue, 11);
        QCOMPARE(changed.size(), 12);
    }

    void envelopeAttackDrag_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("nrpn");
        QTest::newRow("amplifier") << 36 << 67;
        QTest::newRow("filter") << 35 << 78;
    }
    void envelopeAttackDrag()
    {
        QFETCH(int, first);
        QFETCH(int, nrpn);
        EnvelopeGraph graph;
        graph.resize(218, 80);
        graph.Initialize(10, 10, 200, 58, 3, true, true);
        graph.InitializePar(first, first + 2, first + 4, first + 6);
        graph.InitializeNR(nrpn, nrpn + 1, nrpn + 2, nrpn + 3);
        graph.SetValueS(20, 30, 100, 40);
        // XX[1] and YY[1], offset by Eleft and ETop, put the attack handle on screen; each pixel
        // dragged right adds one to its value and sends one NRPN carrying it.
        const int x = graph.XX[1] + graph.Eleft;
        const int y = graph.YY[1] + graph.ETop;
        QVERIFY(graph.Event_MouseDown(x, y));
        QList<QByteArray> expected;
        for (int step = 1; step <= 10; ++step) {
            graph.Event_MouseDrag(x + step, y);
            expected += ControlsFixture::nrpn(nrpn, 20 + step);
        }
        graph.Event_MouseUp(x + 10, y);
        QCOMPARE(graph.ValueX[1], 30);
        QCOMPARE(SharedState::EditBuffer->byteAt(first), 30);
        QCOMPARE(ControlsFixture::sent(), expected);
        QCOMPARE(EditBufferUndo::History->UndoCount(), 1);
        QCOMPARE(EditBufferUndo::History->Description[0], QStringLiteral("Envelope"));
        // 100 pixels right of the handle nothing is caught, so the press returns false.
        QVERIFY(!graph.Event_MouseDown(x + 100, y));
    }

    void lowEnvelopeDrawsNoGrid()
    {
        EnvelopeGraph graph;
        graph.resize(60, 8);
        // At 8 pixels high the graph draws no grid; painting and grabbing must still work.
        graph.Initialize(0, 0, 60, 8, 3, false, true);
        graph.PaintMe();
        QVERIFY(!graph.grab().isNull());
    }
};

ZV_WIDGET_TEST_MAIN(OwnerDrawnControlsTest)
#include "tst_owner_drawn_controls.moc"
