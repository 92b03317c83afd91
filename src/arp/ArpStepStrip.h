#pragma once

#include "arp/ArpStrip.h"
#include "arp/core/ArpSteps.h"

// A strip whose columns the mouse edits: the note grid and the velocity
// strip. A press and the drag that follows ask for the value under the
// pointer; in compact mode (EditOn) a click opens or closes the arpeggiator
// editor instead and edits nothing.
class ArpStepStrip : public ArpStrip {
    Q_OBJECT

public:
    ArpSteps::Values Value {};
    bool Initialized = false;
    bool EditOn = false;

    // Every column black; draws nothing.
    void InitializeMe();
    // Every column from Value.
    void PaintMe();
    // Stores and draws one column.
    void PaintColumn(int step, int value);

signals:
    // The mouse asks for a value.
    void edited(int step, int value);

protected:
    explicit ArpStepStrip(QWidget *parent);

    // The value under the pointer; false where the strip takes none.
    virtual bool valueAt(QPoint at, int &value) const = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool edit(QPoint at);

    bool m_pressed = false;
};
