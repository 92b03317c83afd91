#pragma once

#include "performance/core/ZEvediPlaying.h"

#include <QWidget>

class LargeKeyboard;
class PerformanceWheel;
class QLabel;
class QSlider;
template <class Window>
class SingleWindow;

// The "Z-Evedi" window: an on-screen keyboard with modulation and pitch
// wheels that plays the instrument, lights its keys for notes played
// elsewhere, and edits the channel, velocity and octave through one shared
// slider. Closing it only hides it.
class ZEvediWindow : public QWidget {
    Q_OBJECT

public:
    static ZEvediWindow *instance();
    static ZEvediWindow *existing();

    ZEvediPlaying piano;

    LargeKeyboard *GrandP = nullptr;
    PerformanceWheel *ModC11 = nullptr;
    PerformanceWheel *WheelC11 = nullptr;
    QLabel *MIDIbox = nullptr;
    QLabel *LabVol = nullptr;
    QWidget *CTrans = nullptr;
    QLabel *LabOct = nullptr;
    QSlider *Slid = nullptr;

    // Absolute note numbers; a note no key shows changes nothing.
    void NoteON(int note);
    void NoteOFF(int note);
    void ResizeMe();
    // A label was clicked: the slider edits what it shows.
    void bindSlider(int adjust);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SingleWindow<ZEvediWindow>;
    ZEvediWindow();
    QLabel *makeLabel(int left, int top, int width, const QString &help);
    void Slid_ValueChanged(int value);
    void refreshLabels();

    bool m_shown = false;
};
