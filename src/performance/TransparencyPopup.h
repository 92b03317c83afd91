#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;
template <class Window>
class SingleWindow;

// The window-transparency pop-up: one slider (10-100 %) that sets another
// window's opacity, remembered per caller for the run in
// SharedState::WindowTransparency. It hides as soon as it loses activation.
class TransparencyPopup : public QWidget {
    Q_OBJECT

public:
    static TransparencyPopup *instance();

    void ShowMe(QWidget *window, int index);

    QSlider *slider() const { return Slider1; }
    QLabel *label() const { return StaticT; }

protected:
    void changeEvent(QEvent *event) override;

private:
    friend class SingleWindow<TransparencyPopup>;
    TransparencyPopup();
    void Slider1_ValueChanged(int value);

    QPointer<QWidget> FFF;
    int PIndex = 0;
    QSlider *Slider1 = nullptr;
    QLabel *StaticT = nullptr;
};
