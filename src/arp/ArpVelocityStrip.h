#pragma once

#include "arp/ArpStepStrip.h"

// The velocity strip: one bar per step, 0 to 127 pixels high.
class ArpVelocityStrip : public ArpStepStrip {
    Q_OBJECT

public:
    explicit ArpVelocityStrip(QWidget *parent);

    int getValue(int y) const;

protected:
    void paintColumn(QPainter &painter, int step) const override;
    bool valueAt(QPoint at, int &value) const override;
};
