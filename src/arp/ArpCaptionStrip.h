#pragma once

#include "arp/ArpStrip.h"

#include <QString>

#include <array>

// A caption strip: one text per step, the number (velocities) or, in note
// mode, the note's name over its octave. A click reports the step.
class ArpCaptionStrip : public ArpStrip {
    Q_OBJECT

public:
    ArpCaptionStrip(bool showNotes, QWidget *parent);

    const bool ShowNotes;
    std::array<QString, 33> Cap;
    std::array<QString, 33> CapNu;

    // Sets and draws one column's caption.
    void setCaption(int step, int value);

signals:
    void ValueChanged(int step);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintColumn(QPainter &painter, int step) const override;

private:
    // The columns, made on first use at the strip's size.
    void openColumns();

    // Note mode: the step has no note, so only the star shows.
    std::array<bool, 33> m_starOnly {};
};
