#pragma once

#include "model/ParameterTable.h"

#include <QString>

#include <functional>
#include <memory>

// The parameter object of one program byte: it keeps the byte's shown value
// inside its range, turns mouse gestures handed on by its host into value
// changes (undo step, edit buffer, NRPN) and keeps the effect captions in
// step. It has no window: a host finds it under the mouse, forwards events in
// the object's own coordinates and shows the picture the object draws.
//
// Its data (caption, range, kind, format, NRPN, rectangle, value) is a
// parameter-table entry: the table's own entry for the objects of the table,
// an entry of its own for objects that hosts make outside the table.
class ParameterControl {
public:
    using Entry = ParameterTable::ParameterEntry;

    // The off-screen picture. The window layer supplies it; without one (a
    // headless run, a reserved byte) drawing does nothing.
    class Picture {
    public:
        virtual ~Picture() = default;
        virtual void PaintCnt(const ParameterControl &object) = 0;
        virtual void PaintCap(const ParameterControl &object) = 0;
    };
    using PictureMaker = std::function<std::unique_ptr<Picture>(const ParameterControl &object)>;
    static void setPictureMaker(PictureMaker maker);

    // The one parameter-change path (kind, byte, menu, NRPN, value, send),
    // installed from above at set-up; without it a change goes nowhere.
    using ParameterSender = std::function<void(int kind, int byte, int menu, int nrpn, int value, bool send)>;
    static void setParameterSender(ParameterSender sender);

    // The user's mouse settings, read at each gesture: the wheel step and the
    // knob drag mode (0 circular, 1 vertical, 2 vertical and horizontal).
    struct MouseSettings {
        int wheelStep = 0;
        int dragMode = 0;
    };
    static void setMouseSettings(std::function<MouseSettings()> settings);

    // Without an entry the object owns a fresh one.
    explicit ParameterControl(Entry *entry = nullptr);
    ParameterControl(const ParameterControl &) = delete;
    ParameterControl &operator=(const ParameterControl &) = delete;

    Entry &entry() { return *m_entry; }
    const Entry &entry() const { return *m_entry; }

    int KnobIndex = 0;
    int Y_onMouseDown = 0;
    int X_onMouseDown = 0;
    int LedType = 0;
    bool DragOn = false;
    bool DownOn = false;
    QString xCaption;
    int CallType = 0;
    int chValue = 0;
    int bValue = 0;
    // The rectangle as set up; ScaleMe rebuilds the rectangle from them and
    // texts are centred on mWidth. Negative until set up.
    float mLeft = -1, mTop = -1, mWidth = -1, mHeight = -1;
    int ParentTop = 0;
    int ParentLeft = 0;
    std::unique_ptr<Picture> ImageX;

    int Range() const { return entry().Max - entry().Min; }
    // The width on which captions and value texts are centred.
    float centringWidth() const { return mWidth >= 0 ? mWidth : static_cast<float>(entry().Width); }

    void InitializeMe(int byte, int group, const QString &caption, int left, int top, int width, int height,
                      int min, int max, int kind, int format, int nrpn);
    void Reserved(int byte, int group, const QString &caption, int min, int max);

    int GetValueK(int value) const;

    void setValueNS(int value);
    void setValue_p(int value, bool send);
    void setValueWS(int value);
    void Send_Change();
    void ValueChanged(int value, const QString &text);
    void ValueChanging(int value, const QString &text);
    void SetCaption(const QString &text);
    void SetVisible(bool flag);

    void Dynamic_Captions(int value);
    void setFX_1(int type);
    void setFX_2(int type);
    void setFX_1_Sync(int sync);
    void setFX_2_Sync(int sync);

    bool MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    bool MouseWheel(int delta);
    void MouseEnter() { CallType = 2; }
    void MouseExit() { CallType = 3; }
    int KnobImg_Turn(int x, int y, int centre) const;

    void Paint();
    void PaintCnt();
    void PaintCap();
    void ScaleMe();

private:
    int clamped(int value) const;
    void showValue(int value);
    void passThroughPath(bool send, int value);
    bool hasPicture();
    void circularDrag(int x, int y);

    std::unique_ptr<Entry> m_ownEntry;
    Entry *m_entry;
};
