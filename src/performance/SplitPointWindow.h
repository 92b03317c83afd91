#pragma once

#include "performance/core/SplitPoint.h"

#include <QWidget>

class GrandPiano_Cl;
template <class Window>
class SingleWindow;

// The split-point window: the 128 keys as one strip. Hovering names the key
// under the mouse, a press silences the instrument and sends the key, and a
// second release of the key released last closes the window.
class SplitW : public QWidget {
    Q_OBJECT

public:
    static SplitW *instance();
    static SplitW *existing();

    SplitPoint split;
    int ParamX = 0;
    GrandPiano_Cl *GrandPiano_Cl1 = nullptr;

    void ShowMe(int parameter);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SingleWindow<SplitW>;
    SplitW();
    void GrandPiano_Cl1_KeyOFF(int key);
};
