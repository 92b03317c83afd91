/*
 * Implements PadModel. Preset choice and storage go to PadPresets. The gestures run in order:
 * mouseDown adds one undo entry; drag clamps the position and either evaluates at once or, with
 * timedReset, starts pacing; tick evaluates at most once per TimerPeriod; mouseUp ends pacing with
 * a final evaluation. Pad_Drag turns a position into parameter values and sends an axis only when
 * its A value changed.
 */
#include "performance/core/PadModel.h"

#include "app/core/SharedState.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterControl.h"

#include <algorithm>

namespace {

// Value units per pixel, held in single precision; -1 for no parameter.
float scaleOf(int byte)
{
    if (byte < 0)
        return -1.0f;
    // Example: a Max of 127 gives 127 / 170, about 0.747 value units per pixel.
    return static_cast<float>(static_cast<double>(ParameterTable::ParV(byte).Max) / PadModel::PadSize);
}

int valueAt(int position, float scale)
{
    const float product = static_cast<float>(position) * scale;
    // Truncation toward zero: position 85 at about 0.747 gives 63.5, which becomes 63.
    return static_cast<int>(product);
}

void send(int byte, int value)
{
    // A byte without its own NRPN never travels alone.
    if (byte < 0 || !ParameterTable::hasNrpn(byte))
        return;
    ParameterTable::ParameterObject(byte).setValueWS(value);
}

}

bool PadModel::Set_Preset(int index)
{
    if (!PadPC.isPreset(index))
        return false;
    PadPC.set_CurPad(index);
    return true;
}

void PadModel::LoadPad(const QByteArray &record)
{
    PadPC.Pad_Add(record);
    Set_Preset(PadPC.PST_Factory_Size + 1);
}

QByteArray PadModel::SavePad() const
{
    return PadPC.Pad_Collect();
}

int PadModel::row(Slot slot) const
{
    switch (slot) {
    case XA: return PadPC.get_Pad_XA();
    case XB: return PadPC.get_Pad_XB();
    case YA: return PadPC.get_Pad_YA();
    case YB: return PadPC.get_Pad_YB();
    }
    return PadPresets::NoRow;
}

void PadModel::setRow(Slot slot, int row)
{
    switch (slot) {
    case XA: PadPC.set_Pad_XA(row); break;
    case XB: PadPC.set_Pad_XB(row); break;
    case YA: PadPC.set_Pad_YA(row); break;
    case YB: PadPC.set_Pad_YB(row); break;
    }
}

std::optional<int> PadModel::wheelStep(int current, int deltaY, int high)
{
    if (deltaY == 0)
        return std::nullopt;
    // Example: current 4 becomes 3 for a negative deltaY and 5 for a positive one.
    return SharedState::AssertSize(deltaY < 0 ? current - 1 : current + 1, -1, high);
}

void PadModel::mouseDown()
{
    // With no History, mouseDown records nothing.
    if (EditBufferUndo::History)
        EditBufferUndo::History->Add_Once(UndoKey, QStringLiteral("Pad Changes"));
}

bool PadModel::drag(int x, int y, qint64 now)
{
    // Positions outside the field clamp to its edges, 0..170.
    XXX = std::clamp(x, 0, PadSize);
    YYY = std::clamp(y, 0, PadSize);
    if (!timedReset)
        return Pad_Drag(XXX, YYY);
    if (!m_timerRunning) {
        m_timerRunning = true;
        // The first paced evaluation falls due 100 ms after the first paced drag; later drags only
        // update XXX and YYY.
        m_nextTick = now + TimerPeriod;
    }
    return false;
}

bool PadModel::tick(qint64 now)
{
    // A tick before the due time, or after pacing has ended, evaluates nothing.
    if (!m_timerRunning || now < m_nextTick)
        return false;
    m_nextTick = now + TimerPeriod;
    return Pad_Drag(XXX, YYY);
}

bool PadModel::mouseUp(qint64)
{
    // The last position of a paced drag is evaluated here, so it is never lost.
    if (!m_timerRunning)
        return false;
    m_timerRunning = false;
    return Pad_Drag(XXX, YYY);
}

bool PadModel::Pad_Drag(int x, int y)
{
    Pad_X = x;
    Pad_Y = y;
    const int bXA = PadPC.Par_Pad_XA();
    const int bXB = PadPC.Par_Pad_XB();
    const int bYA = PadPC.Par_Pad_YA();
    const int bYB = PadPC.Par_Pad_YB();
    const int vXA = valueAt(x, scaleOf(bXA));
    const int vXB = valueAt(x, scaleOf(bXB));
    // Y is inverted: the top row (y = 0) gives the full 170, so moving up raises the Y values.
    const int vYA = valueAt(PadSize - y, scaleOf(bYA));
    const int vYB = valueAt(PadSize - y, scaleOf(bYB));
    Pad_ValueX = vXA;
    Pad_ValueY = vYA;
    bool evaluated = false;
    // Change detection compares only the A values; the B value of an axis is sent together with
    // its A value.
    if (m_Pad_ValueX != Pad_ValueX) {
        send(bXA, vXA);
        send(bXB, vXB);
        evaluated = true;
    }
    if (m_Pad_ValueY != Pad_ValueY) {
        send(bYA, vYA);
        send(bYB, vYB);
        evaluated = true;
    }
    if (evaluated) {
        // The previous values are stored only when something was sent.
        m_Pad_ValueX = Pad_ValueX;
        m_Pad_ValueY = Pad_ValueY;
    }
    return evaluated;
}
