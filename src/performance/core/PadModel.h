#pragma once

#include "performance/core/PadPresets.h"

#include <QtGlobal>

#include <optional>

// What an XY pad does, without its window: the four slots of the current
// preset, the evaluation of a pad position into up to four parameter
// values with change detection per axis, and "Timed reset", which paces
// the evaluation with a 100 ms tick. Time comes from outside: the pad's
// window hands in the current time in milliseconds with each drag and tick.
class PadModel {
public:
    enum Slot { XA, XB, YA, YB };

    static constexpr int PadSize = 170;
    static constexpr int TimerPeriod = 100;
    static constexpr int UndoKey = 11;

    PadPresets PadPC;

    int Pad_X = 0;
    int Pad_ValueY = 0;
    int m_Pad_ValueX = 0;
    int m_Pad_ValueY = 0;
    int Pad_Y = 0;
    int Pad_ValueX = 0;
    int XXX = 0;
    int YYY = 0;
    bool timedReset = false; // the "Timed reset" option

    // Makes a preset current; false (nothing changes) for an index that
    // names no preset.
    bool Set_Preset(int index);
    // Adds a record as a preset and selects the first preset after the
    // factory ones.
    void LoadPad(const QByteArray &record);
    QByteArray SavePad() const;

    int row(Slot slot) const;
    // Stores a row into the current preset's slot; nothing is sent.
    void setRow(Slot slot, int row);
    // One wheel step from a row: up for a positive delta, down for a
    // negative one, held within -1..high; nothing for a sideways movement.
    static std::optional<int> wheelStep(int current, int deltaY, int high);
    int lastAssignableRow() const { return PadPC.GPC.GenUsablePar_Count; }

    // A gesture on the pad. Each answers whether the pad was evaluated and
    // must be redrawn.
    void mouseDown();
    bool drag(int x, int y, qint64 now);
    bool tick(qint64 now);
    bool mouseUp(qint64 now);
    bool timerRunning() const { return m_timerRunning; }

    // Evaluates a position (0-170 on both axes) and sends what changed.
    bool Pad_Drag(int x, int y);

private:
    bool m_timerRunning = false;
    qint64 m_nextTick = 0;
};
