#pragma once

#include <QDialog>
#include <QRect>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// What the bank receive and transmit windows share: a job title, a progress
// bar, a status line, a speed slider with its caption, Close and Start. The
// window is modal, of fixed size, and is discarded when it closes.
class TransferWindow : public QDialog {
    Q_OBJECT

public:
    struct Layout {
        QString title;
        QSize size;
        QRect type, bar, status, slider, caption, close, start;
        int sliderMinimum;
        int sliderPageStep;
    };

    QLabel *SType = nullptr;
    QProgressBar *PBar = nullptr;
    QLabel *StatusText = nullptr;
    QSlider *speedSlider = nullptr;
    QLabel *speedCaption = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *StartCom = nullptr;

    // True once the window has closed (it is then about to be discarded).
    bool closed() const { return m_closed; }
    // Shows the window modally; returns when it has closed.
    void runModal();

protected:
    explicit TransferWindow(const Layout &layout);

    virtual void Event_Activate() = 0;
    virtual void Event_Close() = 0;
    // Shows the pause of speed v (v·10 ms) and answers the timer period.
    int applySpeed(int v);

    bool event(QEvent *event) override;
    void done(int result) override;

private:
    bool m_closed = false;
};
