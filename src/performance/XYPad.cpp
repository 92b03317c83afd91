/*
 * Builds the XY pad widget: an XYPadField centred at the top, a preset button, four assignment
 * buttons for the XA, XB, YA and YB slots, and a "Timed reset" check box, all over a PadModel that
 * holds the presets and evaluates positions. The field forwards its gestures to padMouseDown,
 * padMouseDrag and padMouseUp. These pass them to the model with the time from m_now and repaint
 * the field whenever the model reports an evaluation. With timed reset the model paces evaluation,
 * and TimePar ticks every TimerPeriod so the model can evaluate. Clicking a button opens a menu,
 * and the wheel over a button steps through presets or rows.
 */
#include "performance/XYPad.h"

#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "model/AppGlobals.h"
#include "performance/XYPadField.h"
#include "soundtools/GeneratorMenus.h"
#include "ui/AppFont.h"

#include <QCursor>
#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr int ChangedCommand = 9999;
constexpr int ButtonStyle = 202;
constexpr int PadTop = 4;
constexpr int ButtonHeight = 18;
constexpr int AssignLeft = 34;
constexpr int AssignWidth = 140;
constexpr QRgb CaptionColour = 0xF4F4F4;
constexpr QRgb FrameColour = 0x606060;
constexpr QRgb OptionColour = 0xF7F7F7;
constexpr int ChooserDismissed = 1000;

const QString ResetHelp = QStringLiteral(
    "This option should be enabled if P6 causes a drop in USB communication while processing commands, "
    "specially with the clock set to \"Master Out\". The pad may send many parameter changes at once.");

struct AssignPlace {
    PadModel::Slot slot;
    int top;
    const char *caption;
};
// Each entry places one assignment button in the constructor; paintEvent draws its caption at the
// button's y + 12.
constexpr std::array<AssignPlace, 4> AssignPlaces {{
    {PadModel::XA, 234, "A-X:"},
    {PadModel::XB, 258, "B-X:"},
    {PadModel::YA, 288, "A-Y:"},
    {PadModel::YB, 312, "B-Y:"},
}};

}

XYPad::XYPad(QWidget *parent) : QWidget(parent)
{
    resize(DesignWidth, DesignHeight);
    m_clock.start();
    // The default clock counts milliseconds since construction; setClock replaces it.
    m_now = [this] { return m_clock.elapsed(); };

    P_A_D = new XYPadField(this);
    // Centred horizontally: (184 - 170) / 2 = 7 pixels from the left.
    P_A_D->setGeometry((width() - PadModel::PadSize) / 2, PadTop, PadModel::PadSize, PadModel::PadSize);
    Presets = makeButton(14, 201, 160);
    connect(Presets, &PanelButton::Changed, this, &XYPad::choosePreset);
    for (const AssignPlace &place : AssignPlaces) {
        PanelButton *button = makeButton(AssignLeft, place.top, AssignWidth);
        m_assign[place.slot] = button;
        // The slot is captured by value, so each button opens the row menu for its own slot.
        connect(button, &PanelButton::Changed, this, [this, slot = place.slot] { chooseRow(slot); });
    }
    ResetB = new LedCheckBox(this);
    ResetB->setGeometry(34, 342, 121, 13);
    ResetB->setToolTip(ResetHelp);
    // Off where the link keeps up with bursts; the option paces the pad.
    ResetB->Value = !AppGlobals::IsMac;

    TimePar.setInterval(PadModel::TimerPeriod);
    TimePar.setTimerType(Qt::PreciseTimer);
    connect(&TimePar, &QTimer::timeout, this, &XYPad::TimePar_Action);

    // Selects the first factory preset, so the buttons show captions from the start.
    Set_Preset(0);
}

PanelButton *XYPad::makeButton(int left, int top, int width)
{
    auto *button = new PanelButton(this);
    button->setGeometry(left, top, width, ButtonHeight);
    button->SetMe(QString(), ChangedCommand, ButtonStyle);
    button->installEventFilter(this);
    return button;
}

QWidget *XYPad::pad() const
{
    return P_A_D;
}

void XYPad::Set_Preset(int index)
{
    // An index that names no preset, such as -1 from a dismissed preset menu, leaves both the
    // preset and the captions unchanged.
    if (!m_model.Set_Preset(index))
        return;
    // Tag holds the current index, and wheel steps start from it.
    Presets->Tag = index;
    const PadPresets &store = m_model.PadPC;
    SetMousePad(store.get_Pad_Name(), store.get_Pad_XA(), store.get_Pad_XB(), store.get_Pad_YA(),
                store.get_Pad_YB());
}

void XYPad::LoadPad(const QByteArray &record)
{
    m_model.LoadPad(record);
    // The model has already selected this preset; calling again here refreshes the buttons. With
    // ten factory presets PST_Factory_Size is 9, so this is index 10.
    Set_Preset(m_model.PadPC.PST_Factory_Size + 1);
}

QByteArray XYPad::SavePad() const
{
    return m_model.SavePad();
}

void XYPad::SetMousePad(const QString &name, int xa, int xb, int ya, int yb)
{
    Presets->SetCaption(name);
    setSlot(PadModel::XA, xa);
    setSlot(PadModel::XB, xb);
    setSlot(PadModel::YA, ya);
    setSlot(PadModel::YB, yb);
}

void XYPad::setSlot(PadModel::Slot slot, int row)
{
    m_model.setRow(slot, row);
    PanelButton *button = m_assign.at(slot);
    // The button's Tag keeps the row, and wheel steps count from it.
    button->Tag = row;
    button->SetCaption(m_model.PadPC.rowDescription(row));
}

void XYPad::chooseRow(PadModel::Slot slot)
{
    const int row = GeneratorMenus::Pad_Pop(m_model.PadPC.GPC, QCursor::pos().x(), QCursor::pos().y());
    // Any Pad_Pop result of 1000 or more counts as no choice and leaves the slot as it was.
    if (row < ChooserDismissed)
        setSlot(slot, row);
}

void XYPad::choosePreset()
{
    Set_Preset(m_model.PadPC.Select_Preset(QCursor::pos().x(), QCursor::pos().y()));
}

bool XYPad::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    // Wheel down steps to the next row, as on the instrument's lists.
    const int deltaY = -static_cast<QWheelEvent *>(event)->angleDelta().y();
    if (watched == Presets) {
        // Example: with Tag 9, wheel down gives a positive deltaY and index 10. A step to -1
        // reaches Set_Preset, which rejects it.
        if (const auto index = PadModel::wheelStep(Presets->Tag, deltaY, m_model.PadPC.Size()))
            Set_Preset(*index);
        // Returning false lets the button still receive the wheel event.
        return false;
    }
    for (const AssignPlace &place : AssignPlaces) {
        PanelButton *button = m_assign.at(place.slot);
        if (watched != button)
            continue;
        // Rows can step down to -1, which rowDescription shows as "NONE".
        if (const auto row = PadModel::wheelStep(button->Tag, deltaY, m_model.lastAssignableRow()))
            setSlot(place.slot, *row);
    }
    return false;
}

void XYPad::padMouseDown()
{
    m_model.mouseDown();
}

void XYPad::padMouseDrag(int x, int y)
{
    // The option is copied into the model on every move, so toggling it mid-gesture takes effect
    // on the next move.
    m_model.timedReset = ResetB->Value;
    if (m_model.drag(x, y, m_now()))
        redrawPad();
    // The timer starts only once the model reports pacing; padMouseUp stops it.
    if (m_model.timerRunning() && !TimePar.isActive())
        TimePar.start();
}

void XYPad::padMouseUp(int x, int y)
{
    emit Event_Pad_Mouse_Up(x, y);
    // The timer stops before mouseUp, so no tick can evaluate after the final position.
    TimePar.stop();
    if (m_model.mouseUp(m_now()))
        redrawPad();
}

void XYPad::TimePar_Action()
{
    if (m_model.tick(m_now()))
        redrawPad();
}

void XYPad::redrawPad()
{
    // repaint paints at once, so the crosshair follows each evaluation during a drag.
    P_A_D->repaint();
}

void XYPad::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    P_A_D->move((width() - PadModel::PadSize) / 2, PadTop);
}

void XYPad::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setPen(QColor::fromRgb(CaptionColour));
    g.drawText(4, Presets->y() - 8, QStringLiteral("Presets:"));
    for (const AssignPlace &place : AssignPlaces)
        g.drawText(4, m_assign.at(place.slot)->y() + 12, QString::fromLatin1(place.caption));
    g.setPen(QColor::fromRgb(FrameColour));
    const QPoint corner = P_A_D->pos();
    // Outlines 178 and 174 pixels wide: the last pixel of a rectangle is at width - 1.
    g.drawRect(corner.x() - 4, corner.y() - 4, 177, 177);
    g.drawRect(corner.x() - 2, corner.y() - 2, 173, 173);
    const QFont font = AppFont::make(QStringLiteral("Helvetica"), 11);
    g.setFont(font);
    g.setPen(QColor::fromRgb(OptionColour));
    g.drawText(ResetB->x() + 26, ResetB->y() + 10, QStringLiteral("Timed reset"));
}
