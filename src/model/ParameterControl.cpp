/*
 * Drives one owner-drawn control bound to a parameter table entry. Mouse gestures compute a
 * requested value in chValue. Send_Change clamps it, records undo and hands it to the installed
 * sender, without changing the shown value itself. Showing a value (setValueNS) sets xValue, the
 * knob frame and the caption, and paints through a picture built lazily by the installed maker.
 * The effect type and sync bytes also recaption or show and hide their sibling bytes.
 * ParameterObject creates one control per table byte on first use.
 */
#include "model/ParameterControl.h"

#include "model/EditBufferUndo.h"

#include <array>
#include <cmath>

namespace {

constexpr int ValueBox = 0;
constexpr int Knob = 3;
constexpr int OnOffLed = 101;
constexpr int HalfFullLeds = 102;
constexpr int SmallLed = 103;
constexpr int NotDrawn = -1;

constexpr int KnobFrames = 55;
constexpr float KnobSweep = 290;
constexpr float DegreesPerFrame = 5.3f;
constexpr int ValueBoxPressRows = 18;
constexpr int FineDragLimit = 15; // knobs with fewer values move one step per 15 pixels

constexpr int EffectATypeByte = 44;
constexpr int EffectBTypeByte = 45;
constexpr int EffectAFirstByte = 50;
constexpr int EffectBFirstByte = 51;
constexpr int EffectASecondByte = 52;
constexpr int EffectBSecondByte = 53;
constexpr int EffectASyncByte = 54;
constexpr int EffectBSyncByte = 55;
constexpr int EffectASyncRateByte = 56;
constexpr int EffectBSyncRateByte = 57;
constexpr int LfoFrequencyByte = 59;
constexpr int LfoSyncByte = 61;

// Installed from outside; when a hook is unset, sends do nothing, mouse settings take their
// defaults and painting is skipped.
ParameterControl::PictureMaker pictureMaker;
ParameterControl::ParameterSender parameterSender;
std::function<ParameterControl::MouseSettings()> mouseSettings;

void sendParameter(int kind, int byte, int menu, int nrpn, int value, bool send)
{
    if (parameterSender)
        parameterSender(kind, byte, menu, nrpn, value, send);
}

ParameterControl::MouseSettings currentMouseSettings()
{
    return mouseSettings ? mouseSettings() : ParameterControl::MouseSettings();
}

void recordUndo(int byte)
{
    if (EditBufferUndo::History)
        EditBufferUndo::History->Add_Param(byte);
}

// Recaptions both parameter knobs of one effect. SetCaption passes through the sender with send
// false, so both redraw without going out.
void captionPair(int type, int firstByte, int secondByte)
{
    const auto captions = ParameterTable::EffectCaptions(type);
    ParameterTable::ParameterObject(firstByte).SetCaption(captions.first);
    ParameterTable::ParameterObject(secondByte).SetCaption(captions.second);
}

// Exactly one of the effect's first parameter and its sync rate is visible.
void syncRateOrFirst(int typeByte, int sync, int firstByte, int rateByte)
{
    // Uses the type byte's current value. Effect A at type 1 with sync 1 shows 56 and hides 50; at
    // type 3 it shows 50 and hides 56.
    const bool rate = ParameterTable::EffectShowsSyncRate(ParameterTable::ParV(typeByte).xValue, sync);
    const int shown = rate ? rateByte : firstByte;
    const int hidden = rate ? firstByte : rateByte;
    ParameterTable::ParameterObject(shown).SetVisible(true);
    // The shown byte goes through SetVisible so it redraws; the hidden one only has its flag
    // cleared.
    ParameterTable::ParV(hidden).Visible = false;
}

}

void ParameterControl::setPictureMaker(PictureMaker maker)
{
    pictureMaker = std::move(maker);
}

void ParameterControl::setParameterSender(ParameterSender sender)
{
    parameterSender = std::move(sender);
}

void ParameterControl::setMouseSettings(std::function<MouseSettings()> settings)
{
    mouseSettings = std::move(settings);
}

// A null entry makes the control own a fresh Entry; otherwise it uses the given table entry
// without owning it.
ParameterControl::ParameterControl(Entry *entry)
    : m_ownEntry(entry ? nullptr : std::make_unique<Entry>()), m_entry(entry ? entry : m_ownEntry.get())
{
}

void ParameterControl::InitializeMe(int byte, int group, const QString &caption, int left, int top, int width,
                              int height, int min, int max, int kind, int format, int nrpn)
{
    ParameterTable::initializeEntry(entry(), byte, group, caption, left, top, width, height, min, max, kind,
                                      format, nrpn);
    LedType = 1;
    // Drops the cached picture so the next paint builds one for the new place and size.
    ImageX.reset();
    mLeft = static_cast<float>(entry().Left);
    mTop = static_cast<float>(entry().Top);
    mWidth = static_cast<float>(width);
    mHeight = static_cast<float>(height);
    KnobIndex = 0;
}

void ParameterControl::Reserved(int byte, int group, const QString &caption, int min, int max)
{
    ParameterTable::reservedEntry(entry(), byte, group, caption, min, max);
}

// Maps a value to one of the 55 knob frames: y works out to (value - Min) * 290 / Range(), and q =
// y / 5.3, kept within 0 to 54. With Min 0 and Range() 127, value 64 gives y about 146.1 and frame
// 27; Min gives frame 0.
int ParameterControl::GetValueK(int value) const
{
    if (Range() <= 0)
        return 0;
    const float s = KnobSweep / static_cast<float>(Range());
    const float y = KnobSweep - static_cast<float>(Range() - (value - entry().Min)) * s;
    float q = y / DegreesPerFrame;
    if (q > KnobFrames - 1)
        q = KnobFrames - 1;
    if (q < 0)
        q = 0;
    return static_cast<int>(q);
}

int ParameterControl::clamped(int value) const
{
    return entry().clamped(value);
}

void ParameterControl::showValue(int value)
{
    const int c = clamped(value);
    // Runs before xValue is set, so a type or sync byte updates its sibling controls first.
    Dynamic_Captions(c);
    entry().xValue = c;
    // An out-of-range value shows its own text over the clamped knob.
    xCaption = ParameterTable::SndValDes(entry().Param, value);
    if (entry().CntType == Knob)
        KnobIndex = GetValueK(c);
    // Not-drawn entries, such as sequencer steps, change their value but never paint.
    if (entry().CntType != NotDrawn)
        Paint();
}

void ParameterControl::setValueNS(int value)
{
    showValue(value);
}

void ParameterControl::setValue_p(int value, bool send)
{
    showValue(value);
    // What the editor sends stays inside the parameter's range.
    if (send)
        sendParameter(1, entry().xIndex, entry().Param, entry().NRPN, clamped(value), true);
}

void ParameterControl::setValueWS(int value)
{
    setValueNS(entry().xValue);
    recordUndo(entry().xIndex);
    sendParameter(1, entry().xIndex, entry().Param, entry().NRPN, clamped(value), true);
}

// Clamping first makes a request past either end a no-op: at Max 127, a wheel step to 128 clamps
// back to 127, so no undo entry is recorded and nothing is sent.
void ParameterControl::Send_Change()
{
    chValue = clamped(chValue);
    if (chValue == entry().xValue)
        return;
    CallType = 1;
    recordUndo(entry().xIndex);
    sendParameter(1, entry().xIndex, entry().Param, entry().NRPN, chValue, true);
    // After sending, a type change recaptions the effect's knobs at once from the requested type.
    if (entry().xIndex == EffectATypeByte)
        setFX_1(chValue);
    else if (entry().xIndex == EffectBTypeByte)
        setFX_2(chValue);
    else if (entry().xIndex == LfoSyncByte) {
        // The frequency's text follows the sync switch.
        const Entry &frequency = ParameterTable::ParV(LfoFrequencyByte);
        // Passes the frequency's current value with send false, so only its text is shown again
        // under the new sync setting.
        sendParameter(1, LfoFrequencyByte, frequency.Param, frequency.NRPN, frequency.xValue, false);
    }
}

// Repaints only the control, not its caption, and does nothing when the clamped value equals the
// shown one.
void ParameterControl::ValueChanged(int value, const QString &text)
{
    const int c = clamped(value);
    if (c == entry().xValue)
        return;
    ValueChanging(value, text);
    PaintCnt();
}

void ParameterControl::ValueChanging(int value, const QString &text)
{
    entry().xValue = clamped(value);
    if (entry().CntType == Knob)
        KnobIndex = GetValueK(entry().xValue);
    xCaption = text;
}

void ParameterControl::passThroughPath(bool send, int value)
{
    sendParameter(1, entry().xIndex, entry().Param, entry().NRPN, value, send);
}

void ParameterControl::SetCaption(const QString &text)
{
    entry().Caption = text;
    passThroughPath(false, entry().xValue);
}

void ParameterControl::SetVisible(bool flag)
{
    entry().Visible = flag;
    passThroughPath(false, entry().xValue);
}

void ParameterControl::Dynamic_Captions(int value)
{
    switch (entry().xIndex) {
    case EffectATypeByte: setFX_1(value); break;
    case EffectBTypeByte: setFX_2(value); break;
    case EffectASyncByte: setFX_1_Sync(value); break;
    case EffectBSyncByte: setFX_2_Sync(value); break;
    default: break;
    }
}

void ParameterControl::setFX_1(int type)
{
    captionPair(type, EffectAFirstByte, EffectASecondByte);
}

void ParameterControl::setFX_2(int type)
{
    captionPair(type, EffectBFirstByte, EffectBSecondByte);
}

void ParameterControl::setFX_1_Sync(int sync)
{
    syncRateOrFirst(EffectATypeByte, sync, EffectAFirstByte, EffectASyncRateByte);
}

void ParameterControl::setFX_2_Sync(int sync)
{
    syncRateOrFirst(EffectBTypeByte, sync, EffectBFirstByte, EffectBSyncRateByte);
}

// Returns true only when the gesture continues to a drag or release: a press in the value box's
// top 18 rows, or any press on a knob. LED kinds act at once and return false.
bool ParameterControl::MouseDown(int x, int y)
{
    X_onMouseDown = x;
    Y_onMouseDown = y;
    const int value = entry().xValue;
    const double width = entry().Width;
    switch (entry().CntType) {
    case ValueBox:
        if (y >= ValueBoxPressRows)
            return false;
        DownOn = true;
        return true;
    case Knob:
        DragOn = true;
        bValue = value;
        // The gap guard of a circular drag compares with the value shown now,
        // not with one requested in an earlier gesture.
        chValue = value;
        return true;
    case OnOffLed: {
        // The hit area is 20 pixels wide and centred: for width 65 it spans 22.5 to 42.5.
        const double left = (width - 20) / 2;
        if (x > left && x < left + 20) {
            chValue = value == 0 ? 1 : 0;
            Send_Change();
        }
        return false;
    }
    case SmallLed:
        chValue = value == 0 ? 1 : 0;
        Send_Change();
        return false;
    case HalfFullLeds:
        // For width 65, the left zone (8.5 to 32.5) toggles value 1 and the right zone (32.5 to
        // 56.5) toggles value 2. From 1, a right click gives 2 and a left click gives 0.
        if (x > width / 2 - 24 && x < width / 2) {
            chValue = value == 0 || value == 2 ? 1 : 0;
            Send_Change();
        } else if (x > width / 2 && x < width / 2 + 24) {
            chValue = value == 0 || value == 1 ? 2 : 0;
            Send_Change();
        }
        return false;
    default:
        return false;
    }
}

void ParameterControl::MouseDrag(int x, int y)
{
    if (!DragOn || entry().CntType != Knob)
        return;
    // Controls with Max below 15 need 15 pixels per step; all others move one step per pixel.
    const int p = entry().Max < FineDragLimit ? FineDragLimit : 1;
    switch (currentMouseSettings().dragMode) {
    case 1:
        // Upward drags raise the value. With bValue 5 and p 15, moving up 31 pixels gives -31 / 15
        // = -2 in integer division, so 7.
        chValue = bValue - (y - Y_onMouseDown) / p;
        Send_Change();
        break;
    case 2:
        // The x term works out to adding (x - X_onMouseDown) / p, so dragging right raises the
        // value as dragging up does.
        chValue = bValue - (y - Y_onMouseDown) / p - (-((x - X_onMouseDown) / p));
        Send_Change();
        break;
    default:
        circularDrag(x, y);
        break;
    }
}

void ParameterControl::circularDrag(int x, int y)
{
    const int min = entry().Min;
    const int max = entry().Max;
    const int v = clamped(KnobImg_Turn(x, y, entry().Width / 2) + min);
    if (v == chValue)
        return;
    // No jump across the gap at the bottom of the dial.
    const double middle = (static_cast<double>(max) + min) / 2;
    // With Min 0 and Max 127 the middle is 63.5: from 127, a jump to 5 is refused, and from 0 a
    // jump to 120 is refused.
    if (chValue == max && v < middle)
        return;
    if (chValue == min && v > middle)
        return;
    chValue = v;
    Send_Change();
}

int ParameterControl::KnobImg_Turn(int x, int y, int centre) const
{
    const int dx = x - centre;
    const int dy = y - centre;
    // The exact centre has no angle: ask for the value last requested.
    if (dx == 0 && dy == 0)
        return chValue - entry().Min;
    // Angle in degrees (57.295828 per radian). The branches below turn it into 0 straight down, 90
    // left, 180 up and 270 right of the centre.
    float a = dy == 0 ? 0.0f : static_cast<float>(std::atan(static_cast<double>(dx) / dy) * 57.295828);
    if (x > centre)
        a = y < centre ? 180 - a : (y == centre ? 270 : 360 - a);
    else if (x == centre)
        a = y < centre ? 180 : 0;
    else
        a = y > centre ? -a : (y < centre ? 180 - a : 90);
    // Leaves a 35-degree dead zone on each side of the bottom: 35 + 290 + 35 = 360.
    float m = a - 35;
    if (m < 0)
        m = 0;
    if (m > KnobSweep)
        m = KnobSweep;
    // With Max - Min 127, pointing straight up gives m 145 and 145 * 127 / 290 = 63.5, returned as
    // 63.
    const float f = static_cast<float>(entry().Max - entry().Min) / KnobSweep;
    // In single precision, so that the end of the sweep reaches Max.
    const float offset = f * m;
    return static_cast<int>(offset);
}

void ParameterControl::MouseUp(int, int y)
{
    if (entry().CntType == ValueBox && DownOn && y < ValueBoxPressRows) {
        CallType = 99;
        recordUndo(entry().xIndex);
        // Passes Max as the value; ControlLinks::SendParamChange replaces it with the value menu's
        // choice for kind 99.
        sendParameter(99, entry().xIndex, entry().Param, entry().NRPN, entry().Max, true);
    }
    DragOn = false;
    DownOn = false;
}

bool ParameterControl::MouseWheel(int delta)
{
    if (delta == 0)
        return false;
    const int step = currentMouseSettings().wheelStep;
    // The step comes from the installed mouse settings; Send_Change clamps the result.
    chValue = delta < 0 ? entry().xValue - step : entry().xValue + step;
    Send_Change();
    return false;
}

bool ParameterControl::hasPicture()
{
    // Built only once the entry has a positive size, and kept until InitializeMe or ScaleMe drops
    // it.
    if (!ImageX && pictureMaker && entry().Width > 0 && entry().Height > 0)
        ImageX = pictureMaker(*this);
    return static_cast<bool>(ImageX);
}

void ParameterControl::Paint()
{
    if (!entry().Visible)
        return;
    PaintCnt();
    PaintCap();
}

void ParameterControl::PaintCnt()
{
    if (hasPicture())
        ImageX->PaintCnt(*this);
}

void ParameterControl::PaintCap()
{
    if (hasPicture())
        ImageX->PaintCap(*this);
}

void ParameterControl::ScaleMe()
{
    // A negative width leaves the entry's place and size untouched; otherwise the stored floats
    // are truncated into the entry.
    if (mWidth < 0)
        return;
    entry().Left = static_cast<int>(mLeft);
    entry().Top = static_cast<int>(mTop);
    entry().Width = static_cast<int>(mWidth);
    entry().Height = static_cast<int>(mHeight);
    ImageX.reset();
    Paint();
}

namespace ParameterTable {

namespace {
std::array<std::unique_ptr<ParameterControl>, ParameterCount> objects;
}

ParameterControl &ParameterObject(int byte)
{
    if (byte < 0 || byte >= ParameterCount)
        byte = ParameterCount - 1; // a reserved byte: it neither draws nor sends
    auto &object = objects[byte];
    if (!object) {
        // Geometry is copied only for entries with a width, so entries without a place keep zeros
        // in mLeft to mHeight.
        object = std::make_unique<ParameterControl>(&ParV(byte));
        const ParameterEntry &e = object->entry();
        if (e.Width > 0) {
            object->mLeft = static_cast<float>(e.Left);
            object->mTop = static_cast<float>(e.Top);
            object->mWidth = static_cast<float>(e.Width);
            object->mHeight = static_cast<float>(e.Height);
            object->LedType = 1;
        }
    }
    return *object;
}

namespace detail {
// Drops every control, so the next ParameterObject call rebuilds each from the current table
// entry.
void resetParameterObjects()
{
    for (auto &object : objects)
        object.reset();
}
}

}
