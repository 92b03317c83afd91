#pragma once

#include "performance/core/SplitPoint.h"

#include <QWidget>

class SmallKeyboard;
template <class Window>
class SingleWindow;

// The split-point window: the 128 keys as one strip. Hovering names the key
// under the mouse, a press silences the instrument and sends the key, and a
// second release of the key released last closes the window.
class SplitPointWindow : public QWidget {
    Q_OBJECT

public:
    static SplitPointWindow *instance();
    static SplitPointWindow *existing();

    SplitPoint split;
    int ParamX = 0;
    SmallKeyboard *GrandPiano_Cl1 = nullptr;

    void ShowMe(int parameter);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SingleWindow<SplitPointWindow>;
    SplitPointWindow();
    void GrandPiano_Cl1_KeyOFF(int key);
};
