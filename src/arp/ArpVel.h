#pragma once

#include "arp/ArpStepStrip.h"

// The velocity strip: one bar per step, 0 to 127 pixels high.
class ArpVel : public ArpStepStrip {
    Q_OBJECT

public:
    explicit ArpVel(QWidget *parent);

    void PaintColumn(int step, int velocity) override;
    int getValue(int y) const;

protected:
    bool valueAt(QPoint at, int &value) const override;
};
