#pragma once

#include "patchmaker/core/PatchMakerModel.h"

#include <QTimer>
#include <QWidget>

#include <array>

class ProgramChooser;
class PanelButton;
class InstrumentDisplay;
class LockSwitch;
class QLabel;
class SingleParameterControl;
template <class Window> class SingleWindow;

// The "Patch Maker" window: twenty source selectors, the three knobs with
// their locks, the display, the hint line and three buttons over the rules
// of PatchMakerModel. Closing it destroys it.
class PatchMakerWindow : public QWidget {
    Q_OBJECT

public:
    // The window, created (and opened) when none exists.
    static PatchMakerWindow *instance();
    // The window, or nullptr.
    static PatchMakerWindow *current();
    void ShowMe();

    PatchMakerModel model;
    std::array<ProgramChooser *, PatchMakerModel::SelectorCount> GroupPrgA {};
    QLabel *StatH = nullptr;
    std::array<PanelButton *, 3> ButF {};
    InstrumentDisplay *OLED = nullptr;
    SingleParameterControl *VOLX = nullptr;
    SingleParameterControl *BPMX = nullptr;
    SingleParameterControl *ARPX = nullptr;
    LockSwitch *VOLX_L = nullptr;
    LockSwitch *BPMX_L = nullptr;
    LockSwitch *ARPX_L = nullptr;
    QTimer TimerSend;

    void GroupPrgA_Changed(int index);
    void TimerSend_Action();
    void ButF_OpenMe(int index);
    void ButF_Changed(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SingleWindow<PatchMakerWindow>;
    PatchMakerWindow();

    void CreateControls();
    void Event_Open();
    void Event_Activate();
    void showSelector(int index);
};
