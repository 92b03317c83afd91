#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The "Global Settings" window: one control for each of the instrument's
// eighteen global parameters. It asks for the global dump every time it
// becomes active; what the controls send and show is GlobalParameters's.
class GlobalSettingsWindow : public QDialog {
    Q_OBJECT

public:
    // The open window, or a new one, shown at once.
    static GlobalSettingsWindow *instance();
    // The window when it is open, else null; never creates it.
    static GlobalSettingsWindow *openWindow();

    QSlider *gTranspose = nullptr;
    QLabel *gTranspose_cap = nullptr;
    QSlider *gFineTune = nullptr;
    QLabel *gFineTune_Cap = nullptr;
    QComboBox *gMIDIchannel = nullptr;
    QComboBox *gMIDIClockMode = nullptr;
    QComboBox *gMIDIClockCable = nullptr;
    QComboBox *gMIDIParamSend = nullptr;
    QComboBox *gMIDIParamRec = nullptr;
    QCheckBox *gMIDIContEnable = nullptr;
    QComboBox *gMIDISysexEna = nullptr;
    QComboBox *gMIDIOutSelect = nullptr;
    QCheckBox *gLocalControl = nullptr;
    QComboBox *gSeqJack = nullptr;
    QComboBox *gPotMode = nullptr;
    QComboBox *gSustainPolarity = nullptr;
    QComboBox *gVelocityResp = nullptr;
    QComboBox *AfterTouchResp = nullptr;
    QComboBox *gMonoStereo = nullptr;
    QComboBox *gAltTuning = nullptr;
    QPushButton *PushButton1 = nullptr;

    // Shows one stored value (index of the global values) in its control.
    void ShowValue(int index, int value);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    GlobalSettingsWindow();
    void Event_Open();
    void Event_Activate();
    void Event_Close();
    void sliderMoved(int index, int value);
    void popUpChanged(int index, int row);
    void boxClicked(int index, bool checked);

    // The control of each global value, by index.
    std::array<QWidget *, 18> m_controls {};
    bool m_closed = false;
};
