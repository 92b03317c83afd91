#pragma once

#include "patchmaker/core/PatchMakerModel.h"

#include <QTimer>
#include <QWidget>

#include <array>

class GroupPrgClass;
class KwlBut;
class OLEDClass;
class PM_lock_Class;
class QLabel;
class Single_Class;
template <class Window> class SingleWindow;

// The "Patch Maker" window: twenty source selectors, the three knobs with
// their locks, the display, the hint line and three buttons over the rules
// of PatchMakerModel. Closing it destroys it.
class PatchMaker : public QWidget {
    Q_OBJECT

public:
    // The window, created (and opened) when none exists.
    static PatchMaker *instance();
    // The window, or nullptr.
    static PatchMaker *current();
    void ShowMe();

    PatchMakerModel model;
    std::array<GroupPrgClass *, PatchMakerModel::SelectorCount> GroupPrgA {};
    QLabel *StatH = nullptr;
    std::array<KwlBut *, 3> ButF {};
    OLEDClass *OLED = nullptr;
    Single_Class *VOLX = nullptr;
    Single_Class *BPMX = nullptr;
    Single_Class *ARPX = nullptr;
    PM_lock_Class *VOLX_L = nullptr;
    PM_lock_Class *BPMX_L = nullptr;
    PM_lock_Class *ARPX_L = nullptr;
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
    friend class SingleWindow<PatchMaker>;
    PatchMaker();

    void CreateControls();
    void Event_Open();
    void Event_Activate();
    void showSelector(int index);
};
