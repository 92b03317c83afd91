#pragma once

#include "arp/ArpStepStrip.h"

// The note grid: one column per step, one row per visible note, the step's
// note lit.
class ArpNoteGrid : public ArpStepStrip {
    Q_OBJECT

public:
    explicit ArpNoteGrid(QWidget *parent);

    int Offset = 36; // note of the bottom row
    int Rows = ArpSteps::VisibleRows;

    int getRow(int y) const;

protected:
    void paintColumn(QPainter &painter, int step) const override;
    // Above or below the grid there is no note.
    bool valueAt(QPoint at, int &value) const override;
};
