#pragma once

#include <QWidget>

#include <array>

// The envelope graph of the amplifier or filter envelope: attack, decay,
// sustain level and release drawn as one line.
class EnvelopeGraph : public QWidget {
public:
    EnvelopeGraph(int group, QWidget *parent);

    // Point 1 attack length, 2 decay length, 4 release length.
    void SetValueX(int point, int value);
    // Point 2 sustain level.
    void SetValueY(int point, int value);
    void PaintMeP();
    void setBounds(int left, int top, int width, int height);

    int attack() const { return m_values[0]; }
    int decay() const { return m_values[1]; }
    int sustain() const { return m_values[2]; }
    int release() const { return m_values[3]; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<int, 4> m_values {};
};
